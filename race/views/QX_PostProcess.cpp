/*
 * Registers the component and its two strengths; it adds no behaviour.
 */
#include "race/views/QX_PostProcess.h"

namespace QX::Generics {

REGISTER(QX_PostProcess) {
    FIELDS(currentchromaticAberration, currentColorAdjustments);
}

}  // namespace QX::Generics
