#pragma once

#include "core/Game.h"

// The notice that tells the player which type of plane a level demands.

std::string planeNoticeText(int planeType);
/// The pictures are children 3 and 4 of the panel's first child. `PlaneType::kAny` hides both.
void showPlanePicture(SceneObject& noticePanel, int planeType);
