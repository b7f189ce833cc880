#pragma once

#include <filesystem>

namespace engine {

/// The data folder that belongs to the running program: the installed one, or that of the checkout it was built in.
std::filesystem::path shippedAssets();

}  // namespace engine
