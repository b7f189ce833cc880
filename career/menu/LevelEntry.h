#pragma once

#include "career/menu/ModeLevelManager.h"

/// Fills in one card of the level list.
class LevelEntry {
public:
    explicit LevelEntry(SceneObject& card) : card_(card) {}

    /// Also shows the card, and names it "Level `number`".
    void describe(int number, const ModeLevelManager::LevelData& level) const;
    void showProgress(bool isOpen, int stars) const;
    Button& button() const;
    SceneObject& marker() const { return card_.child(kMarker); }

private:
    /// The card's children.
    enum Child { kMarker, kPicture, kTitle, kStars, kPlaneType, kLock, kNumber };

    void showPlaneType(int planeType) const;

    SceneObject& card_;
};
