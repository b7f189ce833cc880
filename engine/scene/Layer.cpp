/*
 * Turns layer names and numbers from data into layer indices and bit masks. A name's place in the
 * settings list is its number, so the third name is layer 2, and reordering that list renumbers
 * the layers.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Asset.h"
#include "engine/reflect/Blame.h"

namespace engine {

int layerNamed(std::string_view name) {
    const Node* names = assetNode("settings", "layers").find("names");
    for (int layer = 0; names && layer < std::min(countOf(names->list()), kLayerCount); ++layer) {
        if (names->items[layer].text() == name) return layer;
    }
    throw DataError(fmt::format("there is no layer named '{}'", name));
}

int readLayer(const Node& node) {
    const std::optional<int> number = parseInt(node.text());
    int layer = number.value_or(0);
    if (!number) blame(node, [&] { layer = layerNamed(node.text()); });
    // Also guards LayerMask::of(), where a shift by 32 or more would be undefined.
    if (layer < 0 || layer >= kLayerCount) node.fail(fmt::format("there is no layer {}", layer));
    return layer;
}

void LayerMask::read(const Node& node, const ReadContext& context) {
    if (const Node* excluded = node.find("except")) {
        read(*excluded, context);
        // For `{except: [0, 2]}` the inner read gives the bits 101, and inverting them leaves
        // every layer but 0 and 2.
        bits = ~bits;
    } else if (node.isScalar()) {
        *this = node.text() == "all" ? LayerMask{} : of(readLayer(node));
    } else {
        *this = none();
        for (const Node& layer : node.list()) *this = *this | of(readLayer(layer));
    }
}

}  // namespace engine
