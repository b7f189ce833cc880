#pragma once

#include "core/Game.h"

namespace QX::Generics {

class TutoTagID;

/// The two hints of a player's first race: which key fires a power-up, and which one boosts.
class TutoAssistant : public Component {
public:
    int QXInputKeyBooster = 7;
    int QXInputKeyPowerUps = 8;

    void InitPowerUp();
    void InitBooster();
    void NewPowerUpSelected(int selectedPowerUp);
    void BoosterActionAfterCountdown(int whichCountdown);
    void BoosterKeyDown();
    static Ref<TutoTagID> FindObjTutoTag(int ID);

private:
    Ref<TutoTagID> objPowerUpTuto;
    Ref<TutoTagID> objBoosterTuto;
    int PowerUpCounter = 0;
    int BoosterCounter = 0;
};

}  // namespace QX::Generics
