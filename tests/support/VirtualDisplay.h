#pragma once

#include <sys/types.h>

#include <string>

namespace rn::test {

// An X server of its own (Xvfb on the first free display) for tests that need a real video driver,
// so they run the same on a desktop, a server and under CI. Stopped when it goes.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when the server could not start (then error() says why).
    const std::string& name() const { return name_; }
    const std::string& error() const { return error_; }

private:
    pid_t server_ = -1;
    std::string name_;
    std::string error_;
};

}  // namespace rn::test
