#pragma once

#include "core/Game.h"

/// Asks for the player's consent at every launch until it is given, then goes on. Its first child is the dialog.
class ConsentScript : public Component {
public:
    std::string PrivacyPolicyLink;
    std::string TermConditionsLink;
    int NextSceneIndex = 1;
    Ref<SceneObject> loadingScreen;

    static bool hasAccepted();

    void Yes();
    void No();
    void openPrivacyPolicy();
    void openTermPolicy();
    void SetQualitySettingByDefault();

    void checkData() const override;

private:
    void onFirstRun() override;
    void showDialog(bool visible);
};
