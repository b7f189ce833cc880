#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/reflect/TypeInfo.h"

namespace engine {

/// Base of the game's data records, which live in data/records.
struct Record {
    static constexpr std::string_view kFolder = "records";
};

/// A file in the data folder.
std::filesystem::path assetPath(std::string_view relativePath);
/// data/`folder`/`name`.yaml, parsed once. Throws `DataError` when it is missing.
const Node& assetNode(std::string_view folder, std::string_view name);
/// The world's one copy of an asset; empty until someone has loaded it.
std::shared_ptr<void>& assetSlot(const std::type_info& type, std::string_view name);

/// Data that is loaded by name, once, and then shared for the life of the world.
///
/// `T` either names its folder in `kFolder` and has a REGISTER block, so that it is read from a YAML file there (or
/// from a map written in place of the name); or it has `static std::shared_ptr<T> load(const std::string& name)`.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    explicit Asset(std::shared_ptr<T> value, std::string name = {})
        : value_(std::move(value)), name_(std::move(name)) {}

    /// Throws `DataError` when there is no such asset, or it is wrong.
    static Asset named(const std::string& name) {
        std::shared_ptr<void>& slot = assetSlot(typeid(T), name);
        if (!slot) {
            if constexpr (requires { T::load(name); }) {
                slot = T::load(name);
            } else {
                slot = fromFields(assetNode(T::kFolder, name));
            }
        }
        return Asset(std::static_pointer_cast<T>(slot), name);
    }

    void read(const Node& node, const ReadContext&) {
        if constexpr (requires { T::kFolder; }) {
            if (node.isMap()) {
                *this = Asset(fromFields(node));
                return;
            }
        }
        *this = node.isNull() ? Asset() : named(node.text());
    }

    T* get() const { return value_.get(); }
    const std::string& name() const { return name_; }
    explicit operator bool() const { return value_ != nullptr; }
    T* operator->() const {
        if (!value_) failOnEmptyRef(typeid(T*));
        return value_.get();
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Asset& a, const Asset& b) { return a.value_ == b.value_; }

private:
    static std::shared_ptr<T> fromFields(const Node& node) {
        auto value = std::make_shared<T>();
        TypeInfo::of(typeid(T)).read(value.get(), node, {});
        return value;
    }

    std::shared_ptr<T> value_;
    std::string name_;
};

}  // namespace engine
