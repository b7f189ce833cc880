#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Hands the axes that the on-screen controls feed to the buttons' mobile method lists.
class TouchAxes : public Component {
public:
    /// How far the axis is pushed that way, 0..1.
    float positive(const std::string& axis) const;
    float negative(const std::string& axis) const;
};

}  // namespace QX::Generics
