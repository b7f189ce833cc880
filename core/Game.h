#pragma once

#include "engine/Engine.h"

// Every game header starts from this one. The game is written in the engine's words, so they need no prefix here.
namespace kits {}
using namespace engine;
using namespace kits;
