/*
 * Keeps records in device buffers and draws them as triangles, with or without indices and
 * instances. A vertex array object holds the attribute layout, set once at construction, so later
 * uploads replace only the contents and the counts that go with them. Instance records are hooked
 * into that same array just for one draw and unhooked after it.
 */
#include "engine/render/gl/Geometry.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

/// The interface takes an offset into the bound buffer in the guise of a pointer.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Buffer::Buffer(std::size_t stride, std::initializer_list<Attribute> attributes)
    : stride_(stride), attributes_(attributes) {
    glGenBuffers(1, &id_);
}

Buffer::~Buffer() {
    glDeleteBuffers(1, &id_);
}

void Buffer::upload(const void* records, std::size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, id_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * stride_), records, GL_DYNAMIC_DRAW);
}

// The attribute pointers go into whichever vertex array is bound, so the caller binds its own
// first.
void Buffer::attach(int firstLocation, int divisor, std::size_t first) const {
    // Each pointer call below captures the buffer bound here.
    glBindBuffer(GL_ARRAY_BUFFER, id_);
    GLuint location = firstLocation;
    for (const Attribute& attribute : attributes_) {
        const bool isByte = attribute.type == Attribute::Type::Byte;
        glEnableVertexAttribArray(location);
        // With a stride of 32, a `first` of 10 and an offset of 12, reading begins at byte 332.
        glVertexAttribPointer(location, attribute.count, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                              static_cast<GLsizei>(stride_), bufferOffset(first * stride_ + attribute.offset));
        glVertexAttribDivisor(location++, divisor);
    }
}

void Buffer::detach(int firstLocation) const {
    for (int i = 0; i < attributeCount(); ++i) glDisableVertexAttribArray(firstLocation + i);
}

Geometry::Geometry(std::size_t stride, std::initializer_list<Attribute> attributes) : vertices_(stride, attributes) {
    glGenVertexArrays(1, &array_);
    glBindVertexArray(array_);
    vertices_.attach(0);
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(1, &indexBuffer_);
}

void Geometry::setVertices(const void* vertices, std::size_t count) {
    vertices_.upload(vertices, count);
    vertexCount_ = static_cast<int>(count);
}

void Geometry::setIndices(std::span<const std::uint32_t> indices) {
    if (!indexBuffer_) glGenBuffers(1, &indexBuffer_);
    // The index binding belongs to the bound vertex array, so the array must be bound before the
    // index buffer.
    glBindVertexArray(array_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
    indexCount_ = static_cast<int>(indices.size());
}

void Geometry::draw(int first, int count) const {
    glBindVertexArray(array_);
    if (indexBuffer_) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, bufferOffset(first * sizeof(std::uint32_t)));
    } else {
        glDrawArrays(GL_TRIANGLES, first, count);
    }
}

void Geometry::drawInstances(const Buffer& instances, int first, int count) const {
    glBindVertexArray(array_);
    // The starting record is applied by moving the attribute pointers, since the draw call itself
    // has no parameter for it.
    instances.attach(vertices_.attributeCount(), 1, first);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
    // The array is shared with `draw`, which must not find the instance inputs still enabled.
    instances.detach(vertices_.attributeCount());
}

}  // namespace engine::gl
