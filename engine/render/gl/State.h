#pragma once

#include <optional>

#include "engine/math/Color.h"

namespace engine::gl {

enum class Depth { Ignore, Test, TestAndWrite };

/// Blending is always premultiplied, so a colour with an alpha of 0 adds light.
void setBlending(bool on);
void setDepth(Depth depth);
void setBackFaceCulling(bool on);
/// Rectangles are x, y, width and height in pixels from the bottom left.
void setViewport(Vec4 rect);
void setScissor(std::optional<Vec4> rect);
/// Both keep inside the scissor.
void clearColor(Color color);
void clearDepth();
/// Lets the device start on what it has been given so far.
void flush();
/// One triangle over the whole viewport, for a shader that includes screen.glsl.
void coverViewport(bool blended);

}  // namespace engine::gl
