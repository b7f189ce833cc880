#include "career/garage/PlaneNotice.h"

#include "career/mission/CareerNumbers.h"
#include "core/text/TextRef.h"
#include "engine/ui/graphics/Text.h"

namespace {

constexpr int kPassengerPicture = 3;
constexpr int kFighterPicture = 4;

}  // namespace

void showPlaneNotice(SceneObject& panel, Text& text, int planeType) {
    const bool isPassenger = planeType == PlaneType::kPassenger;
    text.text = QX::Generics::TextRef::named(isPassenger ? "menu.selectPassenger" : "menu.selectFighter").text();
    panel.setActive(true);
    panel.child(0).child(kPassengerPicture).setActive(isPassenger);
    panel.child(0).child(kFighterPicture).setActive(!isPassenger);
}
