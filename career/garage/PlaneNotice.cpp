/*
 * Picks the wording and the picture of the notice from a plane type.
 */
#include "career/garage/PlaneNotice.h"

#include "career/mission/CareerNumbers.h"
#include "core/text/TextRef.h"

namespace {

constexpr int kPassengerPicture = 3;
constexpr int kFighterPicture = 4;

}  // namespace

std::string planeNoticeText(int planeType) {
    // Every type but kPassenger gets the fighter's wording, kAny included, so ask for the text
    // only when a level demands a type.
    const bool isPassenger = planeType == PlaneType::kPassenger;
    return QX::Generics::TextRef::named(isPassenger ? "menu.selectPassenger" : "menu.selectFighter").text();
}

void showPlanePicture(SceneObject& noticePanel, int planeType) {
    noticePanel.child(0).child(kPassengerPicture).setActive(planeType == PlaneType::kPassenger);
    noticePanel.child(0).child(kFighterPicture).setActive(planeType == PlaneType::kFighter);
}
