#pragma once

#include "engine/reflect/Call.h"
#include "engine/ui/controls/Control.h"

namespace engine {

/// Raises `onClick` for a click, a tap, the submit key or `submit()`.
class Button : public Control {
public:
    SceneEvent<> onClick;

protected:
    void onSubmit() override;
};

}  // namespace engine
