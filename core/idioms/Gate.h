#pragma once

#include "core/Game.h"

/// The interaction gate, which buttons and menu actions ask before they act.
bool isGateOpen();

/// A page that raises a custom event begins a custom part and waits; the event's handler ends it.
void beginPageCustomPart();
void endPageCustomPart();
bool isInPageCustomPart();

/// Cleared while a save or a transition must not be disturbed.
void setPlayerAvailable(bool available);
