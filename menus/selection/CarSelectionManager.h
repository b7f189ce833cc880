#pragma once

#include "core/Game.h"

namespace QX::Generics {

class CarSelectionAssistant;

/// The page on which each player chooses an aircraft. Player 1 browses with its controls, player 2 with their keys.
class CarSelectionManager : public Component {
public:
    static constexpr int kPage = 15;

    static inline Ref<CarSelectionManager> instance;

    int QXInputKeyLeft = 3;
    int QXInputKeyRight = 4;
    Ref<CarSelectionAssistant> carSelectionAssistantP1;
    Ref<CarSelectionAssistant> carSelectionAssistantP2;
    /// A player browses only while their panel shows.
    Ref<SceneObject> grpP1;
    Ref<SceneObject> grpP2;
    Ref<SceneObject> grpCamP1;
    Ref<SceneObject> grpCamP2;

    /// The ids of the aircraft that are unlocked, in display order.
    std::vector<int> vehicleAvailableList;

    void EnterCarSelection() { startRoutine(EnterCarSelectionRoutine()); }
    Routine EnterCarSelectionRoutine();
    void ExitCarSelection();
    void PlayerOneLeft() { browse(*grpP1, *carSelectionAssistantP1, -1); }
    void PlayerOneRight() { browse(*grpP1, *carSelectionAssistantP1, 1); }
    void PlayerTwoLeft() { browse(*grpP2, *carSelectionAssistantP2, -1); }
    void PlayerTwoRight() { browse(*grpP2, *carSelectionAssistantP2, 1); }
    void StateGrpCamP1(bool value, bool bDisplayCar);
    void StateGrpCamP2(bool value, bool bDisplayCar);

private:
    void onCreate() override;
    static void browse(const SceneObject& panel, CarSelectionAssistant& browser, int direction);
    void listenToPlayerTwo();
    void listOwnedVehicles();

    bool bInitDone = false;
};

/// The selection's operations as custom events of a page sequence.
class CarPageAssistantOut : public Component {
public:
    void StateGrpCamP1(bool value);
    void StateGrpCamP2(bool value);
    void EnterCarSelection();
};

}  // namespace QX::Generics
