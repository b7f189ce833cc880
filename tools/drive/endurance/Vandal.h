#pragma once

#include "core/Game.h"
#include "engine/storage/Json.h"

namespace drive {

/// Damages the contents of save files, from the bytes up to well-formed files with absurd values.
class Vandal {
public:
    explicit Vandal(std::uint64_t seed) : random_(seed) {}

    std::string damage(const std::string& contents);

private:
    std::string damageBytes(std::string bytes);
    std::string damagePieces(std::string text);
    Json absurdValue();
    int anyIndex(std::size_t count) { return random_.range(0, static_cast<int>(count)); }

    Random random_;
};

}  // namespace drive
