#pragma once

#include <stdexcept>

namespace rn {

// A broken input asset, a missing action or a misused action: the message names what and where.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rn
