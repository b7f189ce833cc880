#pragma once

#include "engine/reflect/Node.h"

namespace engine {

/// Runs `function`; a `DataError` from it that has no file and line yet gets those of `node`.
template <class Function>
void blame(const Node& node, Function function) {
    try {
        function();
    } catch (const DataError& error) {
        if (error.hasPlace()) throw;
        node.fail(error.what());
    }
}

}  // namespace engine
