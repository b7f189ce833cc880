/*
 * Writes a level's data and the player's progress into a card, whose parts are found by their
 * position among its children. Only a reference to the card is held, so a LevelEntry can be
 * dropped once the card is filled.
 */
#include "career/menu/LevelEntry.h"

#include "career/mission/CareerNumbers.h"
#include "core/text/CurrentText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

using QX::Generics::CurrentText;
using QX::Generics::TextRef;

namespace {

const Color kLockedTint{0.5F, 0.5F, 0.5F, 1};

}  // namespace

Button& LevelEntry::button() const {
    return *card_.get<Button>();
}

void LevelEntry::describe(int number, const ModeLevelManager::LevelData& level) const {
    card_.name = fmt::format("Level {}", number);
    card_.setActive(true);
    card_.get<Image>()->picture = level.levelSprite;
    card_.child(kPicture).get<Image>()->picture = level.levelSprite;
    card_.child(kTitle).get<CurrentText>()->showText(level.levelTitle);
    card_.child(kNumber).getInChildren<Text>()->text = std::to_string(number);
    showPlaneType(level.requiredType());
}

void LevelEntry::showPlaneType(int planeType) const {
    SceneObject& badge = card_.child(kPlaneType);
    // Type 0 hides the badge, so the passenger name that it gets below is not seen.
    badge.setActive(planeType == PlaneType::kPassenger || planeType == PlaneType::kFighter);
    const TextRef name = TextRef::named(planeType == PlaneType::kFighter ? "menu.fighterJet" : "menu.passengerPlane");
    badge.getInChildren<CurrentText>()->showText(name);
}

void LevelEntry::showProgress(bool isOpen, int stars) const {
    // Sibling indexes start at 0: a count of 2 lights children 0 and 1, and 0 or -1 lights none.
    for (SceneObject* star : card_.child(kStars).children()) star->setActive(star->siblingIndex() < stars);
    button().interactable = isOpen;
    card_.child(kLock).setActive(!isOpen);
    card_.child(kTitle).setActive(isOpen);
    // Nothing here takes the tint off again, so progress is meant for a freshly made card.
    if (!isOpen) card_.child(kPicture).get<Image>()->color = kLockedTint;
}
