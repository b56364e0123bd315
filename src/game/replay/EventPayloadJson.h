#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "game/frame/AbilityTipe.h"
#include "game/frame/AdRewardTipe.h"
#include "game/frame/EnvironmentTipe.h"
#include "game/frame/IconTipe.h"
#include "game/frame/ScrollsName.h"
#include "game/frame/SoundTipe.h"
#include "game/frame/Sprite.h"
#include "game/frame/UIButtonTipe.h"
#include "game/save/SaveObject.h"

// One argument of an event as scripts write and read it: numbers and texts as they are, enumeration
// values by name ("Knife"), vectors as arrays, a sprite by its name, a save record in its stored form.
nlohmann::json PayloadJson(bool value);
nlohmann::json PayloadJson(int value);
nlohmann::json PayloadJson(float value);
nlohmann::json PayloadJson(const std::string& value);
nlohmann::json PayloadJson(glm::vec2 value);
nlohmann::json PayloadJson(glm::vec3 value);
nlohmann::json PayloadJson(const Sprite& value);
nlohmann::json PayloadJson(const SaveObject& value);
nlohmann::json PayloadJson(AbilityTipe value);
nlohmann::json PayloadJson(AdRewardTipe value);
nlohmann::json PayloadJson(EnvironmentTipe value);
nlohmann::json PayloadJson(IconTipe value);
nlohmann::json PayloadJson(ScrollsName value);
nlohmann::json PayloadJson(SoundTipe value);
nlohmann::json PayloadJson(UIButtonTipe value);
