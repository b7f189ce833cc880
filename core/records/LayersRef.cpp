/*
 * Reads each row of the layer list from a bare layer name, and moves an object onto the layer that
 * its slot picks.
 */
#include "core/records/LayersRef.h"

#include "core/idioms/Singleton.h"

namespace QX::Generics {

REGISTER(LayersListData) {
    FIELDS(listLayerInfo);
}

REGISTER(LayersRef) {
    FIELDS(layersListData);
}

REGISTER(LayerSelector) {
    FIELDS(layerName);
}

void LayersListData::LayerInfo::read(const Node& node, const ReadContext&) {
    name = node.text();
    layerID = readLayer(node);
}

void LayersRef::onCreate() {
    keepOnly(instance, *this);
}

void LayerSelector::onFirstRun() {
    // With no layer list present, the object keeps its layer.
    if (LayersRef::instance) object().layer = layerName.layer();
}

}  // namespace QX::Generics
