#pragma once

#include <map>

#include "engine/reflect/Node.h"

namespace engine {

using Parameters = std::map<std::string, Node, std::less<>>;

/// A copy of `node` with the values of `parameters` filled in. Other names are left for an inner `each` to fill.
Node substitute(const Node& node, const Parameters& parameters);

/// The parameters of each repetition that the value of an `each` key asks for.
std::vector<Parameters> repetitions(const Node& each);

/// For when nothing more will be filled in: rejects the names that are left, and turns "$$" into "$".
void closeParameters(Node& node);

}  // namespace engine
