#pragma once

#include <coroutine>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

class RoutineRun;

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    bool (*test)(void* condition) = nullptr;
    void* condition = nullptr;
};

/// A coroutine that does nothing until a component starts it or another routine awaits it.
/// Awaiting one runs it as a part of the caller, which stops with it. Parameters go by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class RoutineRun;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

void suspendRoutine(Routine::Frame frame, const Wait& wait);

/// Refers to a routine that was started. Awaiting it waits until that one has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle run) : run_(run) {}

    bool isRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void stop() const;

    bool await_ready() const { return !isRunning(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    Handle run_;
};

struct [[nodiscard]] TimedWait {
    Wait wait;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const { suspendRoutine(frame, wait); }
    void await_resume() const {}
};

template <class Condition>
struct [[nodiscard]] ConditionWait {
    Condition condition;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) {
        const auto test = [](void* self) { return static_cast<bool>(static_cast<ConditionWait*>(self)->condition()); };
        suspendRoutine(frame, test(this) ? Wait{} : Wait{Wait::Kind::Condition, 0, test, this});
    }
    void await_resume() const {}
};

inline TimedWait nextFrame() {
    return {};
}

inline TimedWait endOfFrame() {
    return {{Wait::Kind::EndOfFrame}};
}

/// Game seconds, which follow the time scale.
inline TimedWait seconds(float duration) {
    return {{Wait::Kind::GameSeconds, duration}};
}

inline TimedWait realSeconds(float duration) {
    return {{Wait::Kind::RealSeconds, duration}};
}

/// Tests `condition` at once and then once a frame, never again after it has held.
/// It always gives up the rest of the current frame, even when the first test holds.
template <class Condition>
ConditionWait<Condition> until(Condition&& condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "g++ 12 destroys such a lambda twice: capture by reference, or name it on the line before");
    return {std::forward<Condition>(condition)};
}

}  // namespace engine
