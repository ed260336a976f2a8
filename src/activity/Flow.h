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

}  // namespace detail

template <typename T>
class Flow {
public:
    struct promise_type : detail::FlowPromiseBase {
        std::optional<T> value;
        Flow get_return_object() { return Flow(std::coroutine_handle<promise_type>::from_promise(*this)); }
        void return_value(T v) { value = std::move(v); }
    };

    Flow(Flow&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Flow& operator=(Flow&& other) noexcept {
        if (this != &other) {
            if (h_) h_.destroy();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;
    ~Flow() {
        if (h_) h_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        h_.promise().continuation = awaiting;
        return h_;
    }
    T await_resume() { return std::move(*h_.promise().value); }

    // For ActivityRun: the coroutine itself, and its value once done.
    std::coroutine_handle<> handle() const { return h_; }
    bool done() const { return !h_ || h_.done(); }
    std::optional<T> result() const { return h_ ? h_.promise().value : std::nullopt; }

private:
    explicit Flow(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

template <>
class Flow<void> {
public:
    struct promise_type : detail::FlowPromiseBase {
        Flow get_return_object() { return Flow(std::coroutine_handle<promise_type>::from_promise(*this)); }
        void return_void() {}
    };

    Flow(Flow&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Flow& operator=(Flow&& other) noexcept {
        if (this != &other) {
            if (h_) h_.destroy();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;
    ~Flow() {
        if (h_) h_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        h_.promise().continuation = awaiting;
        return h_;
    }
    void await_resume() {}

    std::coroutine_handle<> handle() const { return h_; }
    bool done() const { return !h_ || h_.done(); }

private:
    explicit Flow(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

}  // namespace activity
