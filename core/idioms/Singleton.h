#pragma once

#include "core/Game.h"

// A singleton declares `static inline Ref<Door> instance;` and calls one of these from `onCreate`.
// Each returns whether `self` is the instance.

/// The first one registers; later ones stay where they are.
template <class T>
bool keepFirst(Ref<T>& instance, T& self) {
    if (!instance || instance->isDoomed()) instance = self;
    return instance.get() == &self;
}

/// The first one registers; a later one destroys its own object.
template <class T>
bool keepOnly(Ref<T>& instance, T& self) {
    if (keepFirst(instance, self)) return true;
    self.object().destroy();
    return false;
}

/// As `keepOnly`, and the first one's object survives scene loads.
template <class T>
bool keepAcrossScenes(Ref<T>& instance, T& self) {
    if (!keepOnly(instance, self)) return false;
    self.object().makePersistent();
    return true;
}
