/*
 * Answers questions about the current frame from bits for each key, the values of each pad and a
 * map of named axes. Construction enters every pad control in that map under its own name before
 * it loads the settings, because axes there refer to sticks by those names. From then on
 * beginFrame runs in the input phase and brings the state up to date. On-screen controls write
 * separate virtual values, which are merged with the real ones.
 */
#include "engine/input/Input.h"

#include <map>

#include "engine/reflect/Asset.h"
#include "engine/reflect/Register.h"

namespace engine {
namespace {

struct AxisSettings {
    std::vector<Key> negative;
    std::vector<Key> positive;
    std::vector<std::string> sticks;
};

struct InputSettings {
    static constexpr std::string_view kFolder = "settings";

    float deadZone = 0;
    float fullZone = 1;
    std::map<std::string, AxisSettings> axes;
};

// A tie goes to the first: stronger(1, -1) is 1.
float stronger(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

}  // namespace

REGISTER(AxisSettings) {
    FIELDS(negative, positive, sticks);
}

REGISTER(InputSettings) {
    FIELDS(deadZone, fullZone, axes);
}

Input::Input() {
    addPadControls();
    loadSettings();
    world().on(Phase::Input).subscribe(*this, &Input::beginFrame);
}

void Input::addPadControls() {
    // Starting at kAnyPad also names the controls that stand for whichever pad is used. Pad axes
    // count from 1, buttons from 0.
    for (int pad = kAnyPad; pad <= kMaxPads; ++pad) {
        for (int number = 1; number <= kPadAxes; ++number) {
            const auto axis = static_cast<PadAxis>(number);
            axes_[padAxisName(pad, axis)].sticks = {{pad, axis}};
        }
        for (int number = 0; number < kPadButtons; ++number) {
            const Key key = padKey(pad, static_cast<PadButton>(number));
            axes_[keyName(key)].positive = {key};
        }
    }
}

void Input::loadSettings() {
    const auto settings = Asset<InputSettings>::named("input");
    deadZone_ = settings->deadZone;
    fullZone_ = settings->fullZone;
    for (const auto& [name, written] : settings->axes) {
        Axis axis{written.negative, written.positive};
        for (const std::string& stick : written.sticks) {
            const auto found = axes_.find(stick);
            // Pad buttons are in the same map but have keys and no stick, so naming one as a stick
            // ends up here too.
            if (found == axes_.end() || found->second.sticks.size() != 1) {
                assetNode(InputSettings::kFolder, "input").find("axes")->find(name)->fail("no pad axis " + stick);
            }
            axis.sticks.push_back(found->second.sticks.front());
        }
        axes_[name] = std::move(axis);
    }
}

Key Input::firstKeyDown() const {
    for (int key = 0; key < kKeyCount; ++key) {
        if (down_[key]) return static_cast<Key>(key);
    }
    return Key::None;
}

bool Input::anyKeyDown() const {
    return down_.any() || std::ranges::any_of(touches_, [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

float Input::axis(std::string_view name) const {
    const auto found = axes_.find(name);
    if (found == axes_.end()) return 0;

    const Axis& axis = found->second;
    const auto held = [this](Key key) { return isHeld(key); };
    // Opposite keys cancel out: 1 - 1 = 0, which leaves the decision to the virtual value and the
    // sticks. With only a positive key held, 1 beats a stick at -0.6.
    const int byKeys = std::ranges::any_of(axis.positive, held) - std::ranges::any_of(axis.negative, held);
    float value = stronger(static_cast<float>(byKeys), axis.virtualValue);
    for (const auto& [pad, stick] : axis.sticks) value = stronger(value, padAxis(pad, stick));
    return value;
}

bool Input::axisWentDown(std::string_view name) const {
    return anyKeyOf(name, down_);
}

bool Input::axisWentUp(std::string_view name) const {
    return anyKeyOf(name, up_);
}

// Looks at keys of both directions but not at sticks, so pushing a stick never counts as a press.
// A second key of the axis counts again, even while the first is held.
bool Input::anyKeyOf(std::string_view axis, const Keys& keys) const {
    const auto found = axes_.find(axis);
    if (keys.none() || found == axes_.end()) return false;
    const auto isAmong = [&keys](Key key) { return keys[static_cast<int>(key)]; };
    return std::ranges::any_of(found->second.positive, isAmong) || std::ranges::any_of(found->second.negative, isAmong);
}

void Input::resetAxes() {
    // Clears the bits directly and not through refresh, so no key reports going up.
    real_ = virtual_ = held_ = down_ = up_ = {};
    for (Pad& pad : pads_) pad.axes = {};
    for (auto& [name, axis] : axes_) axis.virtualValue = 0;
}

bool Input::isPadConnected(int pad) const {
    return pad >= 1 && pad <= kMaxPads && pads_[pad].connected;
}

int Input::padCount() const {
    // Searches from the top, so gaps count: with pads 1 and 3 connected the result is 3.
    int count = kMaxPads;
    while (count > 0 && !isPadConnected(count)) --count;
    return count;
}

std::string Input::padName(int pad) const {
    return isPadConnected(pad) ? pads_[pad].name : "";
}

float Input::padAxis(int pad, PadAxis axis) const {
    if (pad != kAnyPad) return isPadConnected(pad) ? pads_[pad].axes[static_cast<int>(axis)] : 0;
    float value = 0;
    // Needs no check for connection, since a pad's axes go back to 0 whenever it connects or
    // disconnects.
    for (const Pad& each : pads_) value = stronger(value, each.axes[static_cast<int>(axis)]);
    return value;
}

void Input::setVirtualKey(Key key, bool down) {
    const int index = static_cast<int>(key);
    // A release in the frame of the press is put off, or the key would go down and up at once;
    // beginFrame repeats it in the next frame. Pressing again before then cancels it.
    virtualReleases_[index] = !down && wentDown(key);
    if (virtualReleases_[index]) return;
    virtual_[index] = down;
    refresh(key);
}

void Input::setVirtualAxis(std::string_view name, float value) {
    // Without this, the empty name would become an axis and stop reading 0.
    if (name.empty()) return;
    auto found = axes_.find(name);
    // A name that the settings do not know gets an axis of its own, driven by the virtual value
    // alone.
    if (found == axes_.end()) found = axes_.emplace(name, Axis{}).first;
    found->second.virtualValue = std::clamp(value, -1.F, 1.F);
}

}  // namespace engine
