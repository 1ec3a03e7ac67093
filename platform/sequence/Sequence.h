// Timed sequences: C++20 coroutines that wait in frame time and run once per frame.
//
//   Sequence Component::Blink() {
//       eyes->SetActive(false);
//       co_await Wait(0.2f);      // frame time: stands still while the time scale is 0
//       eyes->SetActive(true);
//       co_await NextFrame();     // the next frame, whatever the time scale
//       co_await OtherSequence(); // runs the inner sequence to its end, then continues
//   }
//
// A sequence belongs to the component that started it and is destroyed when that component's
// object is deactivated or destroyed, or on StopAllSequences().
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace wumple::platform {

using SequenceId = uint64_t;

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind : uint8_t { None, Seconds, Frame };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double remaining = 0;  // seconds of frame time still to wait
        Handle child{};        // inner sequence being awaited
        Handle parent{};

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                // An inner sequence that ends hands control straight back to its parent.
                Handle p = h.promise().parent;
                if (p) return p;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence runs it inline until it finishes.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        awaiting.promise().child = handle_;
        handle_.promise().parent = awaiting;
        return handle_;
    }
    void await_resume() noexcept {
        if (handle_) {
            Handle p = handle_.promise().parent;
            if (p) p.promise().child = {};
        }
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

// co_await Wait(seconds): resumes in the first frame by which that much frame time has passed
// (never in the frame it started).
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wait = Sequence::WaitKind::Seconds;
        h.promise().remaining = seconds;
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes in the next frame, even while the time scale is 0.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = Sequence::WaitKind::Frame; }
    void await_resume() const noexcept {}
};

}  // namespace wumple::platform
