#pragma once

#include "core/records/DifficultyManagerData.h"

namespace QX::Generics {

/// The current difficulty's row for a roster slot. Row 0 tunes the last slot; slots beyond the table share its last
/// row.
DifficultyManagerData::AICarParams skillOfSlot(int rosterIndex);

}  // namespace QX::Generics
