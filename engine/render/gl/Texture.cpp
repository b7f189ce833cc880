/*
 * Keeps one two-dimensional GL texture: the constructor uploads level 0 and sets the sampling,
 * update() overwrites a rectangle, and the destructor deletes the name. The constructor and
 * update() both bind at unit 0 first, because the GL calls after that act on whatever is bound to
 * the active unit. Both therefore leave unit 0 active with this texture on it.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

constexpr int kShrunkLevels = 4;

GLenum channelsOf(Texture::Format format) {
    return format == Texture::Format::Red ? GL_RED : GL_RGBA;
}

void setSampling(Texture::Sampling sampling) {
    const GLint filter = sampling == Texture::Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = sampling == Texture::Sampling::Repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const bool shrinkable = sampling == Texture::Sampling::Shrinkable;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkable ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // glGenerateMipmap stops at this level, so the limit is set before it runs. Four halvings take
    // 256 pixels down to 16.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, shrinkable ? kShrunkLevels : 0);
    // Reads level 0, so the constructor calls setSampling() only after glTexImage2D.
    if (shrinkable) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

Texture::Texture(int width, int height, Format format, const void* pixels, Sampling sampling)
    : width_(width), height_(height), format_(format) {
    glGenTextures(1, &id_);
    bind();
    // With GL's default alignment of 4, a `Red` row of 5 pixels would be read as 8 bytes. This is
    // context state, and update() relies on it too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint storage = format == Format::Red ? GL_R8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, storage, width, height, 0, channelsOf(format), GL_UNSIGNED_BYTE, pixels);
    setSampling(sampling);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

void Texture::update(int x, int y, int width, int height, const void* pixels) {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, channelsOf(format_), GL_UNSIGNED_BYTE, pixels);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace engine::gl
