#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace engine::gl {

/// One input of a vertex shader. A `Byte` is read as 0..1.
struct Attribute {
    enum class Type { Float, Byte };

    int count;
    Type type;
    std::size_t offset;
};

/// A buffer of records, and how a vertex shader reads them.
class Buffer {
public:
    Buffer(std::size_t stride, std::initializer_list<Attribute> attributes);
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    void upload(const void* records, std::size_t count);
    /// Feeds the locations from `firstLocation` on, starting at record `first`; `divisor` 1 steps once an instance.
    void attach(int firstLocation, int divisor = 0, std::size_t first = 0) const;
    void detach(int firstLocation) const;
    int attributeCount() const { return static_cast<int>(attributes_.size()); }

private:
    unsigned id_ = 0;
    std::size_t stride_;
    std::vector<Attribute> attributes_;
};

/// Triangles on the graphics device. The attributes take the locations 0, 1, 2... in the order given.
class Geometry {
public:
    Geometry(std::size_t stride, std::initializer_list<Attribute> attributes);
    ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    /// Either may be replaced every frame.
    void setVertices(const void* vertices, std::size_t count);
    void setIndices(std::span<const std::uint32_t> indices);

    /// With the shader in use. The range counts indices, or vertices where there are none.
    void draw(int first, int count) const;
    void draw() const { draw(0, indexBuffer_ ? indexCount_ : vertexCount_); }
    /// Indexed geometry only. The attributes of `instances` take the locations after the vertices' own.
    void drawInstances(const Buffer& instances, int first, int count) const;

private:
    Buffer vertices_;
    unsigned array_ = 0;
    unsigned indexBuffer_ = 0;
    int vertexCount_ = 0;
    int indexCount_ = 0;
};

}  // namespace engine::gl
