#pragma once

#include <string>

namespace kits {

/// A random name for this installation, made on first use and kept. It says nothing about the player.
std::string installationId();

}  // namespace kits
