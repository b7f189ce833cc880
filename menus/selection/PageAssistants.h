#pragma once

#include "core/Game.h"

namespace engine {
class Widget;
}

namespace QX::Generics {

/// Lays the aircraft selection out for one player or two, and leads on from it by game mode.
class CarSelectionPageAssistant : public Component {
public:
    struct ObjState {
        Ref<SceneObject> Obj;
        /// Whether it shows for one player, and for two.
        std::vector<bool> listStateDependingPlayerNumber{true, true, true};
    };

    /// These two are by game mode.
    std::vector<int> pageIDToDisplayDependingGameMode;
    std::vector<Ref<SceneObject>> btnList;
    /// A panel for each player.
    std::vector<Ref<SceneObject>> objPlayerParamsList;
    Ref<Widget> grpPlayerVehicle;
    /// The height of that widget's pivot with two players.
    float pivotV = 0.6F;
    std::vector<ObjState> listObjState;

    void OpenPageDependingGameMode();
    bool Init();
    void ChooseButtonDependingGameMode();
    void checkData() const override;
};

/// Fits the choice of game mode to the number of players.
class ChooseModePageAssistant : public Component {
public:
    /// Shown for one player only.
    std::vector<Ref<SceneObject>> objsList;
    /// The button to select for one player, and for two.
    std::vector<Ref<SceneObject>> btnList;

    bool SoloOrVersus();
    void ChooseButtonDependingNumberOfPlayer();
};

}  // namespace QX::Generics
