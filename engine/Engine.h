#pragma once

// What nearly every component needs. Physics, input, sound, picture and interface have headers of their own.

#include "engine/base/Event.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/reflect/Asset.h"
#include "engine/reflect/Call.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
