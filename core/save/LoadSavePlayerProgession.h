#pragma once

#include "core/idioms/BoolStep.h"
#include "core/steps/MethodList.h"

namespace QX::Generics {

/// Saves and loads the progression record: one section for each entry of two parallel method lists.
class LoadSavePlayerProgession : public Component {
public:
    static inline Ref<LoadSavePlayerProgession> instance;

    int currentSelectedSlot = 0;
    TextMethodList methodsListSave;
    TextReaderList methodsListLoad;
    std::string SaveName = "PP_";

    /// Builds the record and stores nothing.
    std::string SaveInfoPlayer() const;
    bool B_LoadPlayerProgression();
    /// Saves behind the saving indicator, with the interaction gate closed.
    void SavePlayerProgression();
    /// Builds the record and writes it, with no indicator.
    Routine store() const;

    std::string progressionSaveName() const;
    std::string leaderboardSaveName() const;
    /// For a section reader that could not use all of its text.
    void reportDamage() { isDamaged_ = true; }
    void checkData() const override;

private:
    void onCreate() override;
    bool hasItsSections(const std::vector<std::string>& pieces) const;
    Routine load();
    Routine autoSave();

    StepCounter loadInProgress;
    bool isDamaged_ = false;
};

}  // namespace QX::Generics
