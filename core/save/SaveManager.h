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
    /// False when it could not be written; what was stored before is then still there. A text that the disk refused is
    /// written again later.
    bool saveAndReturnTrueAFterSaveProcess(const std::string& s_ObjectsDatas, const std::string& s_fileName);
    /// Empty when nothing is stored. Throws `StorageError` when the file cannot be read, which is no damage.
    std::string LoadDAT(const std::string& s_fileName) const;

private:
    friend class SaveReading;

    void onCreate() override;
    /// Keeps a copy of the stored text that no later save replaces.
    void keepDamagedCopy(const std::string& s_fileName);
    bool store(const std::string& text, const std::string& saveName);
    /// False when the copy could not be written.
    bool copyAside(const std::string& saveName);

    /// Damaged saves of which there is no copy yet, as on a full disk. They are not replaced until there is one.
    std::set<std::string> awaitingCopy_;
};

/// One reading of a save. Its reader tells whether it could use the whole text; a copy of a damaged one is kept.
/// A save that an older or newer version wrote is no damage: its reader takes what it holds and ignores the rest.
class SaveReading {
public:
    explicit SaveReading(std::string saveName);

    const std::string& text() const { return text_; }
    bool isEmpty() const { return text_.empty(); }
    /// Nothing stored is no damage.
    void finish(bool wasSound) const;

private:
    std::string saveName_;
    std::string text_;
};

/// Saves, and waits out the frame. A write that fails is not waited for, so that a full disk cannot hang the game: the
/// engine writes the latest text again until it works.
Routine saveWithRetries(std::string text, std::string saveName);

}  // namespace QX::Generics
