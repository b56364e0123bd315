/*
 * One overload per payload type turns an event's value into JSON, so calling code can use the same
 * name for each of them.
 */
#include "game/replay/EventPayloadJson.h"

#include "engine/core/FloatText.h"
#include "game/save/SaveObjectJson.h"

nlohmann::json PayloadJson(bool value) {
    return value;
}

nlohmann::json PayloadJson(int value) {
    return value;
}

nlohmann::json PayloadJson(float value) {
    // Widening the float directly would show its rounding error: 0.1f becomes 0.10000000149011612
    // as a double.
    return rn::ShortestDouble(value);
}

nlohmann::json PayloadJson(const std::string& value) {
    return value;
}

nlohmann::json PayloadJson(const std::optional<std::string>& value) {
    // No value becomes JSON null, which stays distinct from an empty string.
    return value ? nlohmann::json(*value) : nlohmann::json();
}

nlohmann::json PayloadJson(glm::vec2 value) {
    return nlohmann::json::array({rn::ShortestDouble(value.x), rn::ShortestDouble(value.y)});
}

nlohmann::json PayloadJson(glm::vec3 value) {
    return nlohmann::json::array(
        {rn::ShortestDouble(value.x), rn::ShortestDouble(value.y), rn::ShortestDouble(value.z)});
}

nlohmann::json PayloadJson(const Sprite& value) {
    return value.name;
}

nlohmann::json PayloadJson(const SaveObject& value) {
    // Parsed back from text so that the save nests as JSON instead of appearing as one quoted
    // string.
    return nlohmann::json::parse(SaveObjectToJson(value));
}
