#pragma once

#include <gtest/gtest.h>

#include "engine/math/Math.h"

/// EXPECT_TRUE(isNear(a, b)) for vectors, with both in the message.
inline testing::AssertionResult isNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3F) {
    return testing::AssertionResult(glm::distance(actual, expected) <= tolerance)
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") against (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}
