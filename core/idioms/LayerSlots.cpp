/*
 * Turns rows of the layer list into engine layers and masks. A slot holds just its row index and
 * looks the layer up on each use, so reordering the rows changes what the fixed slot numbers in
 * code stand for.
 */
#include "core/idioms/LayerSlots.h"

#include "core/records/LayersRef.h"

using namespace QX::Generics;

namespace {

const std::vector<LayersListData::LayerInfo>& layerRows() {
    // Data is read before any holder has been created.
    if (!LayersRef::instance) return Asset<LayersListData>::named("layers")->listLayerInfo;
    return LayersRef::instance->layersListData->listLayerInfo;
}

}  // namespace

int LayerSlot::layer() const {
    return layerRows().at(index).layerID;
}

void LayerSlot::read(const Node& node, const ReadContext&) {
    const auto& rows = layerRows();
    // The member itself is the loop counter, so it is left at the matching row. The lowest match
    // wins: "5" means row 5 unless an earlier row has that name.
    for (index = 0; index < countOf(rows); ++index) {
        if (node.text() == rows[index].name || node.text() == std::to_string(index)) return;
    }
    node.fail(fmt::format("records/layers has no row '{}'", node.text()));
}

LayerMask maskOf(const std::vector<LayerSlot>& slots) {
    LayerMask mask = LayerMask::none();
    for (const LayerSlot slot : slots) mask = mask | LayerMask::of(slot.layer());
    return mask;
}

void setLayerOfTree(SceneObject& object, LayerSlot slot) {
    object.layer = slot.layer();
    for (SceneObject* child : object.children()) setLayerOfTree(*child, slot);
}
