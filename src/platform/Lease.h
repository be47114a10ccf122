#pragma once
#include <functional>
#include <utility>

namespace platform {

// A hold on a service that runs only while someone needs it: the service starts with the first
// lease and is told as each one ends, so it can stop with the last. Move-only; end it on the thread
// that took it.
class Lease {
public:
    Lease() = default;
    explicit Lease(std::function<void()> release) : m_release(std::move(release)) {}
    Lease(Lease&& other) noexcept : m_release(std::exchange(other.m_release, nullptr)) {}
    Lease& operator=(Lease&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_release = std::exchange(other.m_release, nullptr);
        }
        return *this;
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { reset(); }

    explicit operator bool() const { return bool(m_release); }
    void reset()
    {
        if (auto release = std::exchange(m_release, nullptr))
            release();
    }

private:
    std::function<void()> m_release;
};

} // namespace platform
