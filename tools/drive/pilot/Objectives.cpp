/*
 * Keeps one program-wide list of finder functions, filled as sources are constructed, and asks
 * them in order until one returns objectives for the running scene.
 */
#include "tools/drive/pilot/Objectives.h"

namespace drive {
namespace {

std::vector<ObjectiveSource::Finder>& finders() {
    // Being local to the function, the list is built on first use, so sources in other files can
    // register during static initialisation in whatever order they run.
    static std::vector<ObjectiveSource::Finder> all;
    return all;
}

}  // namespace

ObjectiveSource::ObjectiveSource(Finder finder) {
    finders().push_back(finder);
}

std::unique_ptr<Objectives> ObjectiveSource::find() {
    for (const Finder finder : finders()) {
        if (auto objectives = finder()) return objectives;
    }
    return nullptr;
}

}  // namespace drive
