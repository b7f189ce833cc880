/*
 * Registers the holder of the main path and offers it as `instance`, through which followers reach
 * the track they copy.
 */
#include "race/path/PathRef.h"

#include "core/idioms/Singleton.h"

namespace QX::Generics {

REGISTER(PathRef) {
    FIELDS(Track, BonusSpot, Grp_AltPathTigger);
}

void PathRef::onCreate() {
    keepFirst(instance, *this);
}

}  // namespace QX::Generics
