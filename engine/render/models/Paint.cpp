/*
 * Keeps a colour as written until the slots are known, then fixes it unless it names a slot.
 */
#include "engine/render/models/Paint.h"

#include "engine/reflect/Values.h"

namespace engine {

void Paint::resolve(const Paints& slots) {
    if (!written_.isNull() && !slots.contains(written_.scalar)) color_ = readValue<Color>(written_);
}

Color Paint::in(const Paints& paints, Color otherwise) const {
    if (written_.isNull()) return otherwise;
    // Throws if the slot is missing, so `paints` must hold every slot of the model.
    return color_ ? *color_ : paints.at(written_.scalar);
}

}  // namespace engine
