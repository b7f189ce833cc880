#include "kits/store/InstallationId.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/storage/KeyValueStore.h"

namespace kits {

std::string installationId() {
    constexpr std::string_view kKey = "InstallationId";
    std::string id = engine::prefs().getString(kKey);
    // It goes into a request header, so a stored text of any other form is replaced.
    if (id.empty() || !std::ranges::all_of(id, [](unsigned char c) { return std::isxdigit(c) != 0; })) {
        engine::Random random(~engine::world().options().seed);
        id = fmt::format("{:08x}", random.next());
        id += fmt::format("{:08x}", random.next());
        engine::prefs().setString(kKey, id);
    }
    return id;
}

}  // namespace kits
