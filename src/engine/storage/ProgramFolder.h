#pragma once

#include <filesystem>

namespace rn {

// The folder the running program file lies in, or an empty path where the system does not say.
std::filesystem::path ProgramFolder();

}  // namespace rn
