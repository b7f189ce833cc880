#include "kits/store/LocalServices.h"

#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "kits/store/InstallationId.h"

namespace kits {

REGISTER(StorePageReview) {
    FIELDS(storePage);
}

REGISTER(LocalInbox) {}

REGISTER(LocalReports) {}

Routine StorePageReview::requestTicket(std::string* ticket) {
    co_await nextFrame();
    *ticket = device().isOnline ? installationId() : "";
}

Routine StorePageReview::launch(std::string ticket, bool* succeeded) {
    // Long enough for the player to see the stars that they gave.
    constexpr float kDialogSeconds = 1;
    // Without a store page nothing is shown, and the game must not count that as a review.
    *succeeded = ticket == installationId() && !storePage.empty();
    if (*succeeded) device().openUrl(storePage);
    co_await realSeconds(kDialogSeconds);
}

void LocalInbox::listen() {
    tokenReceived.raise(installationId());
    const std::filesystem::path inbox = userFile("inbox.txt");
    const std::optional<std::string> messages = readFile(inbox);
    if (!messages || !replaceFile(inbox, "")) return;
    for (const std::string& line : split(*messages, '\n')) {
        if (!line.empty()) messageReceived.raise(line);
    }
}

void LocalReports::configure() {
    const Device& machine = device();
    configured_ = replaceFile(userFile("report.txt"),
                              fmt::format("installation {}\nscreen {}x{}\nmemory {} MB\n", installationId(),
                                          machine.screenSize.x, machine.screenSize.y, machine.memoryMegabytes));
}

}  // namespace kits
