#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/scene/World.h"

namespace engine {

/// Whole numbers, decimals and texts that outlast the program. A key holds one value of one type, and reads as the
/// fallback in any other. Changes reach the disk within a second, and on pause, scene change and quit.
class KeyValueStore : public Service {
public:
    using Value = std::variant<int, float, std::string>;
    static constexpr std::string_view kFileName = "prefs.json";

    KeyValueStore();
    ~KeyValueStore() override;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// Null when the key is absent.
    const Value* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void set(std::string_view key, Value value);
    void erase(std::string_view key);
    void clear();

    /// Writes any changes now. False when that fails; it is then tried again later.
    bool save();

private:
    void load();
    void markChanged();
    void saveWhenDue();
    std::string contents() const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    /// The real time of the next write, while there are changes.
    std::optional<double> saveTime_;
};

inline KeyValueStore& prefs() {
    return service<KeyValueStore>();
}

}  // namespace engine
