#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/ValueType.h"

namespace engine {

/// The colours of a model's paint slots, by name.
using Paints = std::map<std::string, Color>;

/// A colour in a model's description: the name of one of its paint slots, or any colour.
class Paint {
public:
    void read(const Node& node, const ReadContext&) { written_ = node; }
    /// Tells slots from colours, which can be done only once all of the model is read. Throws `DataError`.
    void resolve(const Paints& slots);
    /// `otherwise` when none was written.
    Color in(const Paints& paints, Color otherwise) const;

private:
    Node written_;
    std::optional<Color> color_;
};

}  // namespace engine
