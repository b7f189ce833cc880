#pragma once

#include "engine/reflect/Asset.h"
#include "engine/render/models/Arrangement.h"
#include "engine/render/models/Paint.h"
#include "engine/render/models/Solid.h"

namespace engine {

class Model;

enum class ModelDetail { Near, Far };

/// Recolours whatever of a part lies inside a box: stripes, windows, snow.
struct Band : Arrangement {
    static constexpr float kEndless = 1e4F;

    /// The box, from and to along each axis.
    Vec2 x{-kEndless, kEndless};
    Vec2 y{-kEndless, kEndless};
    Vec2 z{-kEndless, kEndless};
    Paint color;
    float glow = 0;
    float gloss = 0;

    Faces paintedOn(Faces faces, const Paints& paints) const;
};

/// A shape, another model or a group of parts, with its colours and its copies.
struct ModelPart : Solid, Arrangement {
    Asset<Model> model;
    /// Recolours the slots of `model`.
    std::map<std::string, Paint> paints;
    std::vector<ModelPart> parts;

    /// A group's colour is that of its parts which have none.
    Paint color;
    /// 1 shines at its own colour whatever the light.
    float glow = 0;
    float gloss = 0;
    std::vector<Band> bands;
    /// Moves each corner by up to this distance.
    float rough = 0;
    /// Lightens or darkens each face by up to this share.
    float mottle = 0;
    /// Left out of the far version.
    bool detail = false;

    void read(const Node& node, const ReadContext& context);
    void resolvePaints(const Paints& slots);
    Faces faces(const Paints& slots, ModelDetail level, Color groupColor) const;

private:
    Faces bareFaces(const Paints& slots, ModelDetail level, Color ownColor) const;
};

Faces facesOf(const std::vector<ModelPart>& parts, const Paints& slots, ModelDetail level, Color groupColor = {});

}  // namespace engine
