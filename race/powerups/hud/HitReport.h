#pragma once

#include "core/text/TextRef.h"
#include "race/powerups/PowerUpsSystem.h"

namespace engine {
class Image;
}

namespace QX::Generics {

class CurrentText;

/// A line of the HUD that names the weapon and the other pilot of a player's latest hit, dealt or taken.
class HitReport : public Component {
public:
    bool reportsHitsTaken = false;
    /// Each is followed by the other pilot's name.
    TextRef hitText;
    TextRef fatalText;
    /// For a pilot who meets their own mine.
    TextRef ownGoalText;
    float seconds = 2;

    Ref<SceneObject> line;
    Ref<Image> icon;
    Ref<CurrentText> label;
    SceneEvent<> onHit;
    SceneEvent<> onFatalHit;

    void listenTo(PowerUpsSystem& system);

private:
    void report(WeaponHit hit);
    std::vector<TextEntry> wordsFor(const WeaponHit& hit) const;
    Routine showLine();
};

}  // namespace QX::Generics
