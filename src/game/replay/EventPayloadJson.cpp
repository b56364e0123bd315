/*
 * Converts single event arguments to JSON, one overload per type. Floats, alone or in vectors,
 * pass through ShortestDouble, because the JSON library stores them as doubles and plain widening
 * would show the float's rounding error.
 */
#include "game/replay/EventPayloadJson.h"

#include <charconv>

#include "game/save/SaveObjectJson.h"

namespace {

// The double that prints like the float's shortest form: 0.1f reads back as 0.1, not 0.100000001.
double ShortestDouble(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // The text has no terminating zero, so its end is written.ptr; the widened value remains if
    // parsing fails.
    double shortest = value;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

}  // namespace

nlohmann::json PayloadJson(bool value) {
    return value;
}

nlohmann::json PayloadJson(int value) {
    return value;
}

nlohmann::json PayloadJson(float value) {
    return ShortestDouble(value);
}

nlohmann::json PayloadJson(const std::string& value) {
    return value;
}

nlohmann::json PayloadJson(const std::optional<std::string>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json();
}

nlohmann::json PayloadJson(glm::vec2 value) {
    return nlohmann::json::array({ShortestDouble(value.x), ShortestDouble(value.y)});
}

nlohmann::json PayloadJson(glm::vec3 value) {
    return nlohmann::json::array({ShortestDouble(value.x), ShortestDouble(value.y), ShortestDouble(value.z)});
}

nlohmann::json PayloadJson(const Sprite& value) {
    return value.name;
}

nlohmann::json PayloadJson(const SaveObject& value) {
    // Parsed back from text so the record nests as JSON instead of becoming one quoted string.
    return nlohmann::json::parse(SaveObjectToJson(value));
}
