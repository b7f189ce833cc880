#pragma once

#include "core/Game.h"

/// Marks a shop page.
class InfoShop : public Component {};

/// Marks a display of the player's coins.
class btnCoin : public Component {};

/// Notes how an area was strewn with copies of a template.
class TerrainRand : public Component {
public:
    Asset<Template> prefab;
    int count = 1000;
    bool randomRotationX = false;
    bool randomRotationY = false;
    bool randomRotationZ = false;
};
