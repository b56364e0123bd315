#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace rn {
namespace {

// An absolute folder from the variable, or nothing: the XDG rules say a relative one is invalid
// and to be ignored.
std::filesystem::path AbsoluteFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !*value || *value != '/') {
        return {};
    }
    return value;
}

// $HOME, else the user's entry in the password database, as the shell would find it.
std::filesystem::path HomeFolder() {
    if (std::filesystem::path home = AbsoluteFrom("HOME"); !home.empty()) {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        found->pw_dir[0] != '/') {
        return {};
    }
    return found->pw_dir;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    if (std::filesystem::path xdg = AbsoluteFrom("XDG_DATA_HOME"); !xdg.empty()) {
        return xdg / "ricochet-ninja";
    }
    const std::filesystem::path home = HomeFolder();
    return home.empty() ? home : home / ".local" / "share" / "ricochet-ninja";
}

}  // namespace rn
