#pragma once

// What recurs all through the game's rules. See docs/framework.md.

#include "core/idioms/BoolStep.h"
#include "core/idioms/Formats.h"
#include "core/idioms/Gate.h"
#include "core/idioms/LayerSlots.h"
#include "core/idioms/Selection.h"
#include "core/idioms/Singleton.h"
#include "core/idioms/Sounds.h"
#include "core/idioms/Unpaused.h"
#include "core/steps/MethodList.h"
