/*
 * Ties one row's controls to the record of the player being edited. Toggles and sliders write
 * their values into it, and showBinding() copies it back to the label, slider, toggle and glyph. A
 * press goes to the InputRemapperUI, which has the row show its prompt until the binding is shown
 * again. The record is looked up at each use, so the rows must be redrawn after another player is
 * chosen.
 */
#include "menus/remap/btnRempInfo.h"

#include "core/text/CurrentText.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "menus/remap/InputRemapper.h"
#include "menus/remap/InputRemapperUI.h"
#include "vehicles/input/ControlNames.h"

namespace QX::Generics {

namespace {

constexpr int kLabelChild = 1;
constexpr TextRef kPrompt{0, 42};

std::string glyphOf(std::string_view control) {
    const std::string glyph = padGlyph(control);
    return glyph.empty() ? "?" : glyph;
}

InfoInputs::ListOfInputs& player() {
    return InputRemapper::instance->editedPlayer();
}

// Null when the row has no child 1 or that child carries no text. A plain Text gets its
// CurrentText on the first call, and later calls find it.
Ref<CurrentText> labelOf(const SceneObject& row) {
    if (row.childCount() <= kLabelChild) return nullptr;
    SceneObject& label = row.child(kLabelChild);
    if (label.get<Text>() && !label.get<CurrentText>()) label.add<CurrentText>();
    return label.get<CurrentText>();
}

}  // namespace

REGISTER(btnRempInfo) {
    FIELDS(whichDevice, whichType, whichInput, whichBool, whichFloat, b_MustBeButton, b_AllowRemap,
           b_AllowsToHaveTheSameInputHasInput, AllowsSameInputHasInput, glyph);
    METHODS(remapButton, updateBoolValue, updateFloatValue, returnInputUsed, returnInputBool, returnInputFloat);
}

void btnRempInfo::remapButton() {
    InputRemapperUI::instance->RemapAnInput(*this);
}

void btnRempInfo::updateBoolValue() {
    player().listOfBool.at(whichBool).b_State = object().get<Toggle>()->isOn;
}

void btnRempInfo::updateFloatValue() {
    player().listOfFloat.at(whichFloat)._Value = object().get<Slider>()->value;
}

std::string btnRempInfo::returnInputUsed() const {
    // Leaves before the lookup, because at() would throw if a row of another type held a
    // whichInput outside the list.
    if (!showsBinding()) return {};
    const InfoInputs::Binding& binding = player().listOfButtons.at(whichInput);
    return whichType == kShowsKey ? keyName(binding._Keycode) : binding._AxisName;
}

// Unlike returnInputUsed(), which gives the name used to find a glyph, this gives the text for the
// label; for an axis that also depends on its direction.
std::string btnRempInfo::bindingLabel() const {
    if (!showsBinding()) return {};
    const InfoInputs::Binding& binding = player().listOfButtons.at(whichInput);
    if (whichType == kShowsKey) return keyLabel(binding._Keycode);
    return padLabel(binding._AxisName, binding._AxisPositiveOrNegative);
}

bool btnRempInfo::returnInputBool() const {
    return player().listOfBool.at(whichBool).b_State;
}

float btnRempInfo::returnInputFloat() const {
    return player().listOfFloat.at(whichFloat)._Value;
}

void btnRempInfo::showBinding() {
    if (const auto label = labelOf(object())) label->showString(bindingLabel());
    // The record is read only if the control is there, so whichFloat and whichBool need to be
    // valid just on rows with a slider or a toggle.
    if (const auto slider = object().get<Slider>()) slider->setValue(returnInputFloat());
    if (const auto toggle = object().get<Toggle>()) toggle->setOn(returnInputBool());
    writeOn(glyph, glyphOf(returnInputUsed()));
}

void btnRempInfo::showPrompt() {
    if (const auto label = labelOf(object())) label->showText(kPrompt);
    writeOn(glyph, glyphOf({}));
}

}  // namespace QX::Generics
