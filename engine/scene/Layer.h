#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

struct Node;
struct ReadContext;

inline constexpr int kLayerCount = 32;

/// The number of a layer named in data/settings/layers.yaml. Throws `DataError` for another name.
int layerNamed(std::string_view name);
/// A layer given by name or number.
int readLayer(const Node& node);

/// A set of layers. In data: `all`, a list of layers, or `{except: [...]}`.
struct LayerMask {
    std::uint32_t bits = ~0U;

    static LayerMask none() { return {0}; }
    static LayerMask of(int layer) { return {1U << layer}; }

    bool has(int layer) const { return (bits >> layer & 1U) != 0; }
    void read(const Node& node, const ReadContext& context);

    LayerMask operator~() const { return {~bits}; }
    friend LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend LayerMask operator&(LayerMask a, LayerMask b) { return {a.bits & b.bits}; }
    friend bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace engine
