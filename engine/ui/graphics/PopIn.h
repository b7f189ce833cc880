#pragma once

#include "engine/ui/layout/Element.h"

namespace engine {

/// Makes its object spring up whenever it is shown. Only the picture moves, on real time, so it works while paused.
class PopIn : public Element {
public:
    float seconds = 0.22F;
    float fromScale = 0.8F;

    void applyLook(Painter& painter) const override;

protected:
    void onEnable() override;
    bool blocksByDefault() const override { return false; }

private:
    double shownAt_ = 0;
};

}  // namespace engine
