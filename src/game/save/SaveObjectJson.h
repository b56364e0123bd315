#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/SaveObject.h"

// The stored form of the record: one compact JSON object with every field, in declaration order.
std::string SaveObjectToJson(const SaveObject& saveObject);

// Reads a stored text back. A missing key keeps the fresh record's value and unknown keys are
// ignored; anything else that does not fit (not JSON, a wrong type, a number out of range) makes
// the text unreadable: the result is empty and `problems` says what and where.
std::optional<SaveObject> SaveObjectFromJson(std::string_view text, std::vector<std::string>& problems);
