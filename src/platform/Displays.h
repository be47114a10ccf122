#pragma once

namespace platform {

// The displays connected to the computer.
class Displays {
public:
    virtual ~Displays() = default;
    virtual int count() const = 0;
};

} // namespace platform
