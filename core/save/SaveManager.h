#pragma once

#include <map>
#include <optional>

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
    /// `afterCopy` is a save that has to be written first.
    bool store(const std::string& text, const std::string& saveName,
               const std::optional<std::string>& afterCopy = std::nullopt);
    /// The copy of the damaged `saveName` while it waits to be written, as on a full disk.
    std::optional<std::string> unwrittenCopyOf(const std::string& saveName);

    /// The copies of damaged saves that could not be written yet, by the names of the saves. Until a copy is written,
    /// its save waits for it, so that the damaged text is never replaced before there is a copy.
    std::map<std::string, std::string> unwrittenCopies_;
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
Routine saveAndWaitOutTheFrame(std::string text, std::string saveName);

}  // namespace QX::Generics
