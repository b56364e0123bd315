#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LoadStages.h"

// A level file made into its field as a chain of timed stages: read and validate the file, build
// the field's objects from their templates, enter their colliders into the physics world (physics)
// and bake the navigation mesh as the field wakes.
struct FieldLoad {
    rn::GameObject* field = nullptr;  // null when the file was refused
    std::vector<std::string> errors;  // why it was refused, "<file>: <json path>: <problem>"
    rn::LoadStages stages;
};

FieldLoad LoadField(const std::filesystem::path& file);
