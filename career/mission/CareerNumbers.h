#pragma once

// The numbers that the career stores, and that its menus and missions must agree on.

namespace CareerMode {
inline constexpr int kCareer = 0;
inline constexpr int kRacing = 1;
}  // namespace CareerMode

/// A demanded type is also the garage index of an aircraft that fits it.
namespace PlaneType {
inline constexpr int kAny = 0;
inline constexpr int kPassenger = 1;
inline constexpr int kFighter = 2;
}  // namespace PlaneType

/// Build indexes.
namespace CareerScene {
inline constexpr int kMainMenu = 2;
inline constexpr int kCareerBriefing = 3;
inline constexpr int kRacingBriefing = 5;
}  // namespace CareerScene

/// What the readouts show for one unit of an aircraft's speed.
inline constexpr int kKnotsPerSpeed = 3;
/// The coins, or the gems, that a rewarded video earns.
inline constexpr int kVideoBonus = 1000;
