#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/reflect/Node.h"

namespace engine {

class SceneObject;

/// Where a value is being read: what its references are relative to.
struct ReadContext {
    /// The object that holds the value; none in a record.
    SceneObject* self = nullptr;
    /// The roots of the templates that are being built, each with the file it came from.
    const std::unordered_multimap<const SceneObject*, const std::string*>* templateRoots = nullptr;
    /// Set while a template is checked on its own, where nothing outside it can be found.
    bool allowsMissing = false;
};

/// Pairs the objects and components of an original with those of its copy.
class CopyMap {
public:
    void add(const Tracked& original, Tracked& copy) { copies_[&original] = &copy; }

    /// Re-points a reference that leads inside the original, and keeps any other.
    template <class T>
    Ref<T> operator()(const Ref<T>& reference) const {
        Tracked* copy = find(reference.handle());
        return copy ? Ref<T>(dynamic_cast<T*>(copy), copy->handle()) : reference;
    }

private:
    Tracked* find(Handle original) const;

    std::unordered_map<const Tracked*, Tracked*> copies_;
};

/// How one C++ type is read from data and copied, with the type itself erased.
struct ValueType {
    const std::type_info* id;
    void (*read)(void* value, const Node& node, const ReadContext& context);
    void (*copy)(void* to, const void* from, const CopyMap& copies);
};

}  // namespace engine
