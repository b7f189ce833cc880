#include "engine/storage/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/UnsavedFiles.h"

namespace engine {
namespace {

constexpr double kSaveDelay = 0.5;

// The file is one JSON object. A decimal is always written with a fraction or exponent, and so keeps its type.
std::optional<KeyValueStore::Value> toValue(const Json& json) {
    if (const auto whole = json.whole()) return *whole;
    if (const auto decimal = json.decimal(); decimal && std::abs(*decimal) <= std::numeric_limits<float>::max()) {
        return static_cast<float>(*decimal);
    }
    if (const auto text = json.text()) return *text;
    return std::nullopt;
}

bool isSound(const Json& file) {
    const auto isValue = [](const Json::Member& member) { return toValue(member.value).has_value(); };
    return file.isObject() && std::ranges::all_of(file.members(), isValue);
}

template <class T>
T valueOr(const KeyValueStore::Value* value, T fallback) {
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

}  // namespace

KeyValueStore::KeyValueStore() : file_(userFile(kFileName)) {
    unsavedFiles();  // made first, so that it is still there for the write at the end
    removeAbandonedWrites(file_.parent_path());
    load();
    world().on(Phase::Settle).subscribe(*this, &KeyValueStore::saveWhenDue);
    device().pauseChanged.subscribe(*this, [this](bool) { save(); });
    scenes().loaded.subscribe(*this, [this](const std::string&) { save(); });
}

// NOLINTNEXTLINE(bugprone-exception-escape): a failed write is logged, and no value is ever left without a kind.
KeyValueStore::~KeyValueStore() {
    save();
}

void KeyValueStore::load() {
    const std::optional<Json> file = readJsonFile(file_, isSound);
    if (!file) return;
    for (const Json::Member& member : file->members()) values_[member.name] = toValue(member.value).value();
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    return valueOr(find(key), fallback);
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    return valueOr(find(key), fallback);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    return valueOr(find(key), std::string(fallback));
}

const KeyValueStore::Value* KeyValueStore::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void KeyValueStore::set(std::string_view key, Value value) {
    if (const Value* old = find(key); old && *old == value) return;
    // JSON has no word for such a number, and the whole file would read as damaged.
    if (!std::isfinite(valueOr(&value, 0.F))) return logWarning("\"{}\" was not stored: it is not finite", key);
    values_.insert_or_assign(std::string(key), std::move(value));
    markChanged();
}

void KeyValueStore::erase(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) markChanged();
}

void KeyValueStore::clear() {
    values_.clear();
    markChanged();
}

void KeyValueStore::markChanged() {
    if (!saveTime_) saveTime_ = realTime() + kSaveDelay;
}

void KeyValueStore::saveWhenDue() {
    if (saveTime_ && realTime() >= *saveTime_) save();
}

// A write that fails is tried again by `unsavedFiles`, and by any later call.
bool KeyValueStore::save() {
    if (!saveTime_ && !unsavedFiles().holds(file_)) return true;
    saveTime_.reset();
    return unsavedFiles().save(file_, contents());
}

std::string KeyValueStore::contents() const {
    Json file = Json::object();
    for (const auto& [key, value] : values_) {
        file.set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    return file.dump();
}

}  // namespace engine
