#pragma once

#include "core/Game.h"

namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

namespace QX::Generics {

/// Scrolls the list beside it in steps, to keep the selected button in view. Buttons lie at Content/Entry/Row/Button.
class UpDown : public Component {
public:
    Ref<ScrollView> _ScrollView;
    float _ScrollViewHeight = 0;
    Ref<Widget> _content;
    /// The top of the view, beside the content.
    Ref<SceneObject> _RefPos;
    /// The part of the way that it scrolls in a frame.
    float ScrollMovement = 0.4F;

    void checkData() const override;

private:
    void onFirstRun() override;
    void onUpdate() override;
    Ref<SceneObject> selectedEntry() const;
};

}  // namespace QX::Generics
