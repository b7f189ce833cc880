#pragma once

namespace engine::gl {

/// A two-dimensional picture on the graphics device. Rows are packed tightly, and the first is at v = 0.
class Texture {
public:
    /// `Red` has one byte a pixel, read as `.r`.
    enum class Format { Red, Rgba };
    /// `Shrinkable` stays smooth down to a sixteenth of its size, and is not updated.
    enum class Sampling { Nearest, Smooth, Repeating, Shrinkable };

    /// `pixels` may be null.
    Texture(int width, int height, Format format, const void* pixels, Sampling sampling = Sampling::Smooth);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void update(int x, int y, int width, int height, const void* pixels);
    void bind(int unit = 0) const;
    int width() const { return width_; }
    int height() const { return height_; }
    unsigned id() const { return id_; }

private:
    unsigned id_ = 0;
    int width_;
    int height_;
    Format format_;
};

}  // namespace engine::gl
