/*
 * Turns SDL's controller events into the input's own. `handle` finds the number of the pad that an
 * event came from and posts what it means under that number. Numbers run from 1 and are one more
 * than the slot in `controllers_`; 0 stands for a pad that is not open, and its events are
 * dropped.
 */
#include "engine/platform/Gamepads.h"

#include <SDL.h>

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// In the order of `PadButton`.
constexpr std::array kButtons{SDL_CONTROLLER_BUTTON_A,
                              SDL_CONTROLLER_BUTTON_B,
                              SDL_CONTROLLER_BUTTON_X,
                              SDL_CONTROLLER_BUTTON_Y,
                              SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                              SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                              SDL_CONTROLLER_BUTTON_BACK,
                              SDL_CONTROLLER_BUTTON_START,
                              SDL_CONTROLLER_BUTTON_LEFTSTICK,
                              SDL_CONTROLLER_BUTTON_RIGHTSTICK};

// SDL reports the direction pad as four buttons, while the input takes it as two axes: pressing
// left posts -1 on DPadX, and letting go posts 0. A button that is none of the four posts nothing.
void postDirection(int pad, int button, bool down) {
    const float value = down ? 1 : 0;
    if (button == SDL_CONTROLLER_BUTTON_DPAD_UP) input().post(PadAxisEvent{pad, PadAxis::DPadY, value});
    if (button == SDL_CONTROLLER_BUTTON_DPAD_DOWN) input().post(PadAxisEvent{pad, PadAxis::DPadY, -value});
    if (button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) input().post(PadAxisEvent{pad, PadAxis::DPadX, value});
    if (button == SDL_CONTROLLER_BUTTON_DPAD_LEFT) input().post(PadAxisEvent{pad, PadAxis::DPadX, -value});
}

void postButton(int pad, const SDL_ControllerButtonEvent& event) {
    if (pad == 0) return;
    const bool down = event.state == SDL_PRESSED;
    // The place in `kButtons` is the value of the `PadButton`, so the left shoulder gives 4.
    // Buttons outside the list go on to `postDirection`.
    const int number = indexOf(kButtons, event.button);
    if (number < 0) return postDirection(pad, event.button, down);
    input().post(KeyEvent{padKey(pad, static_cast<PadButton>(number)), down});
}

void postAxis(int pad, const SDL_ControllerAxisEvent& event) {
    if (pad == 0 || event.axis > SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return;
    // `PadAxis` numbers the sticks and triggers one higher than SDL does, so the two orders must
    // stay in step.
    const auto axis = static_cast<PadAxis>(event.axis + 1);
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    // SDL counts the sticks' Y downwards; turned round, up is positive, as it is for DPadY.
    const bool pointsDown = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    input().post(PadAxisEvent{pad, axis, pointsDown ? -value : value});
}

}  // namespace

void Gamepads::Close::operator()(SDL_GameController* controller) const {
    SDL_GameControllerClose(controller);
}

Gamepads::Gamepads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) logWarning("Gamepads will not work: {}", SDL_GetError());
}

Gamepads::~Gamepads() {
    // Closes the pads while SDL's controller part still runs; left to the member's own destructor,
    // they would be closed after it had quit.
    controllers_ = {};
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, but in the other events it is an instance id, which
            // is what `numberOf` looks for.
            return open(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED:
            return close(numberOf(event.cdevice.which));
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return postButton(numberOf(event.cbutton.which), event.cbutton);
        case SDL_CONTROLLERAXISMOTION:
            return postAxis(numberOf(event.caxis.which), event.caxis);
        default:
            return;
    }
}

int Gamepads::numberOf(int instance) const {
    for (int pad = 1; pad <= kMaxPads; ++pad) {
        SDL_GameController* controller = controllers_[pad - 1].get();
        if (controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == instance) return pad;
    }
    return 0;
}

void Gamepads::open(int deviceIndex) {
    // With pads 1, 2 and 3 open and 2 unplugged, the next one becomes 2 and the others keep their
    // numbers.
    const int slot = indexOf(controllers_, nullptr);
    // A pad that finds no free slot, or that is open already, is passed over.
    if (slot < 0 || numberOf(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != 0) return;
    controllers_[slot].reset(SDL_GameControllerOpen(deviceIndex));
    if (!controllers_[slot]) return logWarning("A gamepad could not be opened: {}", SDL_GetError());
    const char* name = SDL_GameControllerName(controllers_[slot].get());
    input().post(PadConnectionEvent{slot + 1, true, name ? name : "Gamepad"});
}

void Gamepads::close(int pad) {
    // The pad that was removed may never have got a slot.
    if (pad == 0) return;
    controllers_[pad - 1].reset();
    input().post(PadConnectionEvent{pad, false});
}

}  // namespace engine
