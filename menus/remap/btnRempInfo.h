#pragma once

#include "core/Game.h"

namespace engine {
class Text;
}

namespace QX::Generics {

/// One row of the input page, on its button, toggle or slider. Child 1 is the label of its binding.
class btnRempInfo : public Component {
public:
    static constexpr int kShowsKey = 0;
    static constexpr int kShowsAxis = 1;

    /// The input mode whose tab shows it.
    int whichDevice = 0;
    int whichType = kShowsKey;
    /// Places in the player's lists of buttons, flags and decimals.
    int whichInput = 0;
    int whichBool = 0;
    int whichFloat = 0;
    bool b_MustBeButton = false;
    bool b_AllowRemap = true;
    /// Whether it may share a gamepad control with the button `AllowsSameInputHasInput`.
    bool b_AllowsToHaveTheSameInputHasInput = false;
    int AllowsSameInputHasInput = 0;
    /// Optional: shows what is printed on the gamepad for that control.
    Ref<Text> glyph;

    void remapButton();
    void updateBoolValue();
    void updateFloatValue();

    /// These answer for the player being edited.
    std::string returnInputUsed() const;
    bool returnInputBool() const;
    float returnInputFloat() const;

    bool showsBinding() const { return whichType == kShowsKey || whichType == kShowsAxis; }
    void showBinding();
    void showPrompt();

private:
    std::string bindingLabel() const;
};

}  // namespace QX::Generics
