/*
 * Splits a signed axis into two pushes of 0 to 1: at -0.7, positive() gives 0 and negative() 0.7.
 */
#include "vehicles/input/TouchAxes.h"

#include "engine/input/Input.h"

namespace QX::Generics {

REGISTER(TouchAxes) {
    METHODS(positive, negative);
}

float TouchAxes::positive(const std::string& axis) const {
    return clamp01(input().axis(axis));
}

float TouchAxes::negative(const std::string& axis) const {
    return clamp01(-input().axis(axis));
}

}  // namespace QX::Generics
