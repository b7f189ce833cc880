#pragma once

#include "core/idioms/LayerSlots.h"

namespace QX::Generics {

/// The layers that game data picks from, by `LayerSlot`. Data writes a row as the name of its engine layer.
struct LayersListData : Record {
    struct LayerInfo {
        std::string name;
        int layerID = 0;

        void read(const Node& node, const ReadContext& context);
    };

    std::vector<LayerInfo> listLayerInfo;
};

/// Holds the layer list.
class LayersRef : public Component {
public:
    static inline Ref<LayersRef> instance;

    Asset<LayersListData> layersListData;

private:
    void onCreate() override;
};

/// Puts its object on a layer of the list.
class LayerSelector : public Component {
public:
    LayerSlot layerName;

private:
    void onFirstRun() override;
};

}  // namespace QX::Generics
