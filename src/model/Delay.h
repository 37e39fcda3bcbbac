#pragma once

#include <QTimer>

#include <chrono>
#include <coroutine>

// A wait on the main thread for a coroutine to co_await. It ends when its time is up, or at
// once when cancelled, so that a superseded wait never lingers until its time runs out.
class Delay {
public:
    explicit Delay(std::chrono::milliseconds duration)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(duration);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { wake(); });
    }
    Delay(const Delay &) = delete;
    Delay &operator=(const Delay &) = delete;

    // Resumes the waiting coroutine now.
    void cancel()
    {
        m_timer.stop();
        wake();
    }

    struct Awaiter {
        Delay *delay;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter)
        {
            delay->m_waiter = waiter;
            delay->m_timer.start();
        }
        void await_resume() const noexcept {}
    };
    // Kept in a named local before it is awaited, as Job.h explains.
    Awaiter wait() { return Awaiter{this}; }

private:
    void wake()
    {
        if (auto waiter = std::exchange(m_waiter, nullptr))
            waiter.resume();
    }

    QTimer m_timer;
    std::coroutine_handle<> m_waiter;
};
