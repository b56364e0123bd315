#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

#include "game/frame/EnumList.h"
#include "game/frame/Sprite.h"
#include "game/save/SaveObject.h"

// One argument of an event as scripts write and read it: numbers and texts as they are, enumeration
// values by name ("Knife"), vectors as arrays, a sprite by its name, a save record in its stored form.
nlohmann::json PayloadJson(bool value);
nlohmann::json PayloadJson(int value);
nlohmann::json PayloadJson(float value);
nlohmann::json PayloadJson(const std::string& value);
// An absent text is null.
nlohmann::json PayloadJson(const std::optional<std::string>& value);
nlohmann::json PayloadJson(glm::vec2 value);
nlohmann::json PayloadJson(glm::vec3 value);
nlohmann::json PayloadJson(const Sprite& value);
nlohmann::json PayloadJson(const SaveObject& value);

template <class Enum>
requires std::is_enum_v<Enum> nlohmann::json PayloadJson(Enum value) {
    return EnumName(value);
}
