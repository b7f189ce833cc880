#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Tracked;

/// Names one `Tracked` for as long as it lives. Slot 0 is never used, so the default handle is empty.
struct Handle {
    struct Slot {
        Tracked* target;
        std::uint32_t generation;
    };
    static const Slot* slots;

    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    Tracked* target() const { return slots[index].generation == generation ? slots[index].target : nullptr; }
};

/// Base of whatever a `Ref` can point at or an `Event` can call. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle handle() const { return handle_; }
    /// Marked for destruction: still readable until the end of the frame, but it gets no further call.
    bool isDoomed() const { return doomed_; }

protected:
    void doom() { doomed_ = true; }

private:
    Handle handle_;
    bool doomed_ = false;
};

[[noreturn]] void failOnEmptyRef(const std::type_info& pointerType);

/// A reference that reads as empty once its target is gone. Using an empty one is fatal.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer_(target), handle_(target ? target->handle() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}
    /// For an interface that is not itself tracked: `handle` is that of the object which implements it.
    Ref(T* target, Handle handle) : pointer_(target), handle_(target ? handle : Handle{}) {}
    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(const Ref<Derived>& other) : Ref(other.get(), other.handle()) {}

    T* get() const { return handle_.target() ? pointer_ : nullptr; }
    Handle handle() const { return handle_; }
    explicit operator bool() const { return handle_.target() != nullptr; }

    T* operator->() const {
        if (!handle_.target()) failOnEmptyRef(typeid(T*));
        return pointer_;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another type, or empty when it is none.
    template <class Other>
    Ref<Other> as() const {
        return {dynamic_cast<Other*>(handle_.target()), handle_};
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* pointer_ = nullptr;
    Handle handle_;
};

}  // namespace engine
