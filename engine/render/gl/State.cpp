/*
 * Sets the blending, depth, culling, viewport and scissor state of the context, clears its buffers
 * and draws a triangle over the viewport.
 */
#include "engine/render/gl/State.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

void setSwitch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

}  // namespace

void setBlending(bool on) {
    setSwitch(GL_BLEND, on);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void setDepth(Depth depth) {
    setSwitch(GL_DEPTH_TEST, depth != Depth::Ignore);
    // Surfaces at an equal depth pass, so the same geometry can be drawn again over itself.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
}

void setBackFaceCulling(bool on) {
    setSwitch(GL_CULL_FACE, on);
    glFrontFace(GL_CW);
}

void setViewport(Vec4 rect) {
    const glm::ivec4 pixels(glm::round(rect));
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
}

void setScissor(std::optional<Vec4> rect) {
    setSwitch(GL_SCISSOR_TEST, rect.has_value());
    if (!rect) return;
    const glm::ivec4 pixels(glm::round(*rect));
    // GL rejects a negative width or height, so such a rectangle becomes empty and lets nothing
    // through.
    glScissor(pixels.x, pixels.y, std::max(pixels.z, 0), std::max(pixels.w, 0));
}

void clearColor(Color color) {
    // Premultiplied to match the blending: red 1 with an alpha of 0.5 is stored as 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void clearDepth() {
    // The depth mask governs clearing too, and `setDepth` may have left it off.
    glDepthMask(GL_TRUE);
    // With the stencil that shares its memory, the buffer is filled rather than read and masked.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void flush() {
    glFlush();
}

void coverViewport(bool blended) {
    setBlending(blended);
    setDepth(Depth::Ignore);
    setBackFaceCulling(false);
    // No vertex arrays are supplied, so the shader has to place the three corners itself.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine::gl
