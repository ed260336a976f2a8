#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace activity {

// A step of the activity that may wait: a coroutine that starts when it is awaited (or started
// by ActivityRun) and hands its value to the step that awaited it. While it waits, nothing of
// it is on the stack: the event loop runs, and it goes on when ActivityRun resumes it.
//
// Rule: never `co_await` inside the condition of an if, while, for or switch; await into a
// local first (g++ 12 miscompiles awaits in conditions).
template <typename T = void>
class Flow;

namespace detail {

struct FlowPromiseBase {
    std::coroutine_handle<> continuation;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto next = h.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { std::terminate(); }
};

// The owner of a flow's coroutine: moved, never copied, and destroys it with itself. Awaiting
// it starts the coroutine, which goes back to the awaiting one when it ends.
template <typename Promise>
class FlowHandle {
public:
    FlowHandle(FlowHandle&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    FlowHandle& operator=(FlowHandle&& other) noexcept {
        if (this != &other) {
            if (h_) h_.destroy();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    FlowHandle(const FlowHandle&) = delete;
    FlowHandle& operator=(const FlowHandle&) = delete;
    ~FlowHandle() {
        if (h_) h_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        h_.promise().continuation = awaiting;
        return h_;
    }

    // For ActivityRun: the coroutine itself, and whether it has ended.
    std::coroutine_handle<> handle() const { return h_; }
    bool done() const { return !h_ || h_.done(); }

protected:
    explicit FlowHandle(std::coroutine_handle<Promise> h) : h_(h) {}
    std::coroutine_handle<Promise> h_;
};

template <typename T>
struct ValuePromise : FlowPromiseBase {
    std::optional<T> value;
    Flow<T> get_return_object() { return Flow<T>(std::coroutine_handle<ValuePromise>::from_promise(*this)); }
    void return_value(T v) { value = std::move(v); }
};

struct VoidPromise : FlowPromiseBase {
    Flow<void> get_return_object();
    void return_void() {}
};

}  // namespace detail

template <typename T>
class Flow : public detail::FlowHandle<detail::ValuePromise<T>> {
public:
    using promise_type = detail::ValuePromise<T>;

    T await_resume() { return std::move(*this->h_.promise().value); }
    // For ActivityRun: the value once done.
    std::optional<T> result() const { return this->h_ ? this->h_.promise().value : std::nullopt; }

private:
    friend promise_type;
    explicit Flow(std::coroutine_handle<promise_type> h) : detail::FlowHandle<promise_type>(h) {}
};

template <>
class Flow<void> : public detail::FlowHandle<detail::VoidPromise> {
public:
    using promise_type = detail::VoidPromise;

    void await_resume() {}

private:
    friend promise_type;
    explicit Flow(std::coroutine_handle<promise_type> h) : FlowHandle(h) {}
};

inline Flow<void> detail::VoidPromise::get_return_object() {
    return Flow<void>(std::coroutine_handle<VoidPromise>::from_promise(*this));
}

}  // namespace activity
