#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Holds the saving indicator, which is its object's first child.
class CanvasAutoSave : public Component {
public:
    static inline Ref<CanvasAutoSave> instance;

    static void showIndicator(bool visible);

private:
    void onCreate() override;
};

}  // namespace QX::Generics
