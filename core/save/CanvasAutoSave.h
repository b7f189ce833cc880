#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Holds the saving indicator, which is its object's first child, and the notice of a save that failed, the second.
/// The notice shows once when saves begin to fail, and again, for its whole time, only after one has worked in between.
class CanvasAutoSave : public Component {
public:
    static inline Ref<CanvasAutoSave> instance;

    static void showIndicator(bool visible);

private:
    void onCreate() override;
    void onUpdate() override;
    Routine tellOfFailure();
    void showChildren() const;

    bool isSaving_ = false;
    bool isTelling_ = false;
    bool wasFailingLastFrame_ = false;
    RoutineHandle telling_;
};

}  // namespace QX::Generics
