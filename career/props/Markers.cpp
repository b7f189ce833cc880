/*
 * Registers three component types, of which only `TerrainRand` carries fields.
 */
#include "career/props/Markers.h"

REGISTER(InfoShop) {}

REGISTER(btnCoin) {}

REGISTER(TerrainRand) {
    FIELDS(prefab, count, randomRotationX, randomRotationY, randomRotationZ);
}
