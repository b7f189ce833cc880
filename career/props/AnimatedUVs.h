#pragma once

#include "core/Game.h"

namespace engine {
class ModelRenderer;
}

/// Slides the pattern of the model beside it.
class AnimatedUVs : public Component {
public:
    float scrollSpeed = 0.5F;  // repeats a second

    void checkData() const override;

private:
    void onFirstRun() override;
    void onUpdate() override;

    Ref<ModelRenderer> rend;
};
