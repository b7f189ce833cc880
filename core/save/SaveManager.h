#pragma once

#include <set>

#include "core/Game.h"

namespace QX::Generics {

/// Keeps one text for each save name, in a file NAME.dat or in the key-value store.
class SaveManager : public Component {
public:
    static constexpr int kInFiles = 0;

    static inline Ref<SaveManager> instance;

    /// Anything but `kInFiles` means the key-value store.
    int WhichDataType = kInFiles;

    void saveDAT(const std::string& s_ObjectsDatas, const std::string& s_fileName);
    /// False when it could not be written; what was stored before is then still there.
    bool saveAndReturnTrueAFterSaveProcess(const std::string& s_ObjectsDatas, const std::string& s_fileName);
    /// Empty when nothing is stored.
    std::string LoadDAT(const std::string& s_fileName) const;
    /// For a reader that found the stored text damaged: keeps a copy of it that no later save replaces.
    void keepDamagedCopy(const std::string& s_fileName);

private:
    void onCreate() override;
    bool store(const std::string& text, const std::string& saveName);
    /// False when the copy could not be written.
    bool copyAside(const std::string& saveName);

    /// Damaged saves of which there is no copy yet, as on a full disk. They are not replaced until there is one.
    std::set<std::string> awaitingCopy_;
};

/// Saves, trying once a frame. It gives up after a few failures, so that a full disk cannot hang the game.
Routine saveWithRetries(std::string text, std::string saveName);

}  // namespace QX::Generics
