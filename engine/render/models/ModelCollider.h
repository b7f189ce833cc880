#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class Model;

/// A collider in the shape of a model. It is a hollow shell, meant for things that stand still or are kinematic.
class ModelCollider : public Collider {
public:
    /// By default the model that its object shows.
    Asset<Model> model;

    ColliderShape shape() const override;
    void checkData() const override;

private:
    Model* source() const;
};

}  // namespace engine
