#pragma once

#include "core/idioms/BoolStep.h"

namespace QX::Generics {

class TutoManager;
class VehicleInfo;

/// The steps of a race scene's sequences, from the spawn to the result page.
class StepsAssistantModes : public PairStepComponent {
public:
    bool bStep0_TT_InstantiateVehicle();
    /// `sData` gives the roster where the menus left none, as in "3_0_7".
    bool BInitModeSpectator(std::string sData);
    bool bStep1_TT_InitialiseGameModules();
    bool bInitTrackFolder();
    bool bStep2_TT_AllowVehiclesToMoveAllAI();
    bool BStep5CameraPreRace() { return true; }

    bool bStep3_TT_Countdown(int CountdownID);
    bool bStep4_TT_EnablePlayerToMove();
    bool BAllVehicleWithAI();
    bool BPlayerTwoAI();
    bool BStep6EnableLapAndPositionSystem();

    bool BStep7RaceComplete();
    bool BStep7RaceCompleteTimeTrial(float duration);
    bool BStep7RaceCompleteArcade(float duration);
    bool BStep7RaceCompleteChampionship(float duration);

    bool BModeFiveDisableStartLine();
    bool BFlagAllowed();
    /// Answers true only once a timed step of this component has finished.
    bool bInitTVSystem(int targetID);
    bool BDisableInGameCanvas();
    bool ShowCursor();
    bool BInitTuto(int /*ID*/) { return true; }
    static Ref<TutoManager> FindObjTutoManager(int ID);

    /// Runs the init steps of the race's modules, in the order in which they depend on each other.
    static Routine initRaceModules();
    /// Lets the racer move and starts its sounds; scene data may give it none.
    static void letMove(VehicleInfo& racer);
};

}  // namespace QX::Generics
