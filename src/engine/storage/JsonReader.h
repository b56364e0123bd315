#pragma once

#include <glm/glm.hpp>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rn {

// Reads a JSON document of a known shape and collects every problem as "<path>: <message>",
// with JSON-pointer paths such as /guards/2/fillSpeed. A missing or bad value is reported and
// replaced by the fallback, so one pass lists all problems of a file.
class JsonReader {
public:
    JsonReader(const nlohmann::json& value, std::string path, std::vector<std::string>& errors);

    const std::string& path() const { return path_; }
    const nlohmann::json& value() const { return *value_; }
    bool IsObject() const { return value_->is_object(); }
    bool Has(std::string_view key) const;
    void Error(const std::string& message) const;
    void ErrorAt(std::string_view key, const std::string& message) const;

    // Reports every key not in `known` (and a value that is not an object at all).
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    float Number(std::string_view key, float fallback, float min = -std::numeric_limits<float>::max(),
                 float max = std::numeric_limits<float>::max()) const;
    float RequiredNumber(std::string_view key, float min = -std::numeric_limits<float>::max(),
                         float max = std::numeric_limits<float>::max()) const;
    int Integer(std::string_view key, int fallback, int min = std::numeric_limits<int>::min(),
                int max = std::numeric_limits<int>::max()) const;
    int RequiredInteger(std::string_view key, int min = std::numeric_limits<int>::min(),
                        int max = std::numeric_limits<int>::max()) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, std::string fallback) const;
    std::string RequiredString(std::string_view key) const;
    // One of `names`; returns its index (the fallback index when absent or wrong).
    int Choice(std::string_view key, std::span<const std::string_view> names, int fallback) const;
    int Choice(std::string_view key, std::initializer_list<std::string_view> names, int fallback) const {
        return Choice(key, std::span(names.begin(), names.size()), fallback);
    }
    int RequiredChoice(std::string_view key, std::span<const std::string_view> names) const;
    int RequiredChoice(std::string_view key, std::initializer_list<std::string_view> names) const {
        return RequiredChoice(key, std::span(names.begin(), names.size()));
    }
    glm::vec3 Vec3(std::string_view key, glm::vec3 fallback) const;
    glm::vec3 RequiredVec3(std::string_view key) const;
    glm::vec2 Vec2(std::string_view key, glm::vec2 fallback) const;

    // The object under `key`, if present (reported when it is not an object).
    std::optional<JsonReader> Object(std::string_view key) const;
    // Every element of the array under `key` (absent means none; reported when not an array).
    std::vector<JsonReader> Array(std::string_view key) const;

private:
    const nlohmann::json* Find(std::string_view key) const;
    std::string ChildPath(std::string_view key) const;
    void ReportMissing(std::string_view key) const;
    std::optional<glm::vec3> ReadVector(std::string_view key, int size) const;

    const nlohmann::json* value_;
    std::string path_;
    std::vector<std::string>* errors_;
};

// Parses text, reporting a syntax error with its byte offset or a key written twice in one object
// with its path. Never throws.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error);

}  // namespace rn
