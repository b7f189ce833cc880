#pragma once

#include "engine/reflect/Node.h"

namespace engine {

/// An object as the data describes it, with its templates, parameters and overrides worked in.
struct ObjectPlan {
    /// Maps: name, position and the like; and each component's fields by its type name.
    Node properties{.kind = Node::Kind::Map};
    Node components{.kind = Node::Kind::Map};
    std::vector<ObjectPlan> children;
    /// The files of the templates whose root this is.
    std::vector<const std::string*> templateFiles;

    std::string_view name() const;
};

/// The objects of a list, or of a scene file, are the children of the plan that comes back.
ObjectPlan planObjects(const Node& list);
ObjectPlan planScene(const std::string& name);
/// With its parameters at their defaults.
ObjectPlan planTemplate(const std::string& name);
bool hasRequiredParameters(const std::string& templateName);

}  // namespace engine
