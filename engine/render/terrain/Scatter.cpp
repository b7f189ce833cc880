/*
 * Reads one kind of scenery through its registered fields, then checks its model and paints.
 */
#include "engine/render/terrain/Scatter.h"

#include "engine/reflect/Register.h"
#include "engine/render/models/Model.h"

namespace engine {

void Scatter::read(const Node& node, const ReadContext& context) {
    TypeInfo::of(typeid(Scatter)).read(this, node, context);
    // Comes before the paints are checked, as that goes through the model.
    if (!model) node.fail("scenery needs a model");
    model->checkPaints(paints);
}

REGISTER(Scatter) {
    FIELDS(model, paints, object, solid, count, around, radius, heights, maxSlope, clumps, cover, apart, plots, rows);
    FIELDS(lift, scale, stretch, mottle, near, range);
}

}  // namespace engine
