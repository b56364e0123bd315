#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rn::test {

// A fresh folder under the system temp folder, removed when the object goes away.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);
// The names in a folder, sorted.
std::vector<std::string> EntryNames(const std::filesystem::path& folder);

}  // namespace rn::test
