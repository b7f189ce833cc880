// The lines with which scripts/pictures takes the pictures of the menus and the README.

#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "tools/drive/Script.h"
#include "vehicles/aircraft/AirplaneController.h"

namespace drive {
namespace {

using QX::VYR::AirplaneController;

/// Reads `word` and a place to the right of, above and ahead of the aircraft.
Vec3 takePlace(ScriptLine& line, std::string_view word, const AirplaneController& aircraft) {
    // The word is required; it tells the two triples of numbers apart in the script.
    if (!line.accept(word)) throw Failure(fmt::format("'{}' is missing", word));
    // The braces fix the order in which the three numbers are read.
    const Vec3 offset{line.number(), line.number(), line.number()};
    // The heading is flattened onto the horizontal plane first, so a climbing or diving aircraft
    // does not tilt the offset. "0 2 -10" is 2 above and 10 behind, whatever the pitch.
    return aircraft.object().position() + lookRotation(projectOnPlane(aircraft.heading(), kUp)) * offset;
}

Camera& cameraOverInterface() {
    // Shows what the main camera shows, except the "Guides" layer.
    const LayerMask shown = Camera::main()->cullingMask & ~LayerMask::of(layerNamed("Guides"));
    Camera& camera = SceneObject::create("Photo").add<Camera>();
    // The greatest int, so that no canvas can have a higher order than the photo.
    camera.canvasOrder = std::numeric_limits<int>::max();
    camera.cullingMask = shown;
    return camera;
}

void takePhoto(Driver& driver, ScriptLine& line) {
    const std::string file = line.word();
    const auto fleet = findComponents<AirplaneController>();
    if (fleet.empty()) throw Failure("there is no aircraft");
    const Vec3 stand = takePlace(line, "from", *fleet.front());
    const Vec3 subject = takePlace(line, "towards", *fleet.front());

    Camera& camera = cameraOverInterface();
    // Both places are world positions by now, so their difference is the direction to look in.
    camera.object().setPose(stand, lookRotation(subject - stand));
    if (line.accept("lens")) camera.fieldOfView = line.number();
    const int level = quality().level();
    // Levels count from 0, so this is the last one. The player's level is kept above and put back
    // once the picture is taken.
    quality().setLevel(Quality::kLevelCount - 1);
    driver.screenshot(file);
    quality().setLevel(level);
    camera.object().setActive(false);
    camera.object().destroy();
}

const Command kPhoto("photo", "FILE from R U A towards R U A [lens DEGREES]", takePhoto);
const Command kQuality("quality", "0|1|2", [](Driver&, ScriptLine& line) { quality().setLevel(line.whole()); });

}  // namespace
}  // namespace drive
