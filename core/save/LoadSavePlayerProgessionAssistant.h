#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// The writers and readers of the progression record's sections. Every reader is done at once.
class LoadSavePlayerProgessionAssistant : public Component {
public:
    std::string SaveInfo01() const { return "Info_01"; }
    bool LoadInfo01(const std::string& sData) const;

    std::string SaveVehicleInfo() const;
    bool LoadVehicleInfo(const std::string& sData);
    std::string SaveChampionshipModeInfo() const;
    bool LoadChampionshipModeInfo(const std::string& sData);
    std::string SaveArcadeModeInfo() const;
    bool LoadArcadeModeInfo(const std::string& sData);
    std::string SaveTimeTrialModeInfo() const;
    bool LoadTimeTrialModeInfo(const std::string& sData);
    std::string SaveGlobalModeInfo() const;
    bool LoadGlobalModeInfo(const std::string& sData);
    std::string SaveCoins() const;
    bool LoadCoins(const std::string& sData);

    /// Two further sections, which are written but never applied.
    std::string sCoinsValue() const { return SaveCoins(); }
    bool bUpdateCoinsValue(const std::string& /*sData*/) const { return true; }
    std::string sDayValue() const;
    bool bUpdateMonthValue(const std::string& sData) const;
};

}  // namespace QX::Generics
