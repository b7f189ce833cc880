/*
 * Registers Probe's fields and methods for use from data, and keeps the diary that all probes of a
 * world share. As a service it outlasts each probe, so even "destroy" can be read afterwards.
 */
#include "tests/engine/Probe.h"

#include "engine/base/Strings.h"

namespace {

struct Diary : Service {
    std::vector<std::string> entries;
};

}  // namespace

REGISTER_ENUM(Probe::Mood, Calm, Wild);

REGISTER(Probe::Row) {
    FIELDS(amount, target);
}

REGISTER(Probe) {
    FIELDS(speed, mood, tint, curve, other, targets, rows, shot, fired, changed);
    METHODS(Ping, SetSpeed, Aim);
}

std::string Probe::takeDiary(std::string_view text) {
    std::vector<std::string> entries = std::exchange(service<Diary>().entries, {});
    // Entries that do not match are dropped for good, as the diary was emptied above.
    std::erase_if(entries, [text](const std::string& entry) { return entry.find(text) == std::string::npos; });
    return join(entries, " ");
}

void Probe::checkData() const {
    if (speed < 0) throw DataError("speed is negative");
}

void Probe::note(const std::string& call) {
    service<Diary>().entries.push_back(object().name + "." + call);
    if (hooks.contains(call)) hooks[call]();
}
