#pragma once

#include <string_view>

#include "engine/storage/JsonReader.h"
#include "game/frame/EnumList.h"

// A value of one of the game's kinds, read by its name from a JSON file.
template <class Enum>
Enum RequiredEnum(const rn::JsonReader& item, std::string_view key) {
    return static_cast<Enum>(item.RequiredChoice(key, NamesOf<Enum>()));
}

template <class Enum>
Enum OptionalEnum(const rn::JsonReader& item, std::string_view key, Enum fallback) {
    return static_cast<Enum>(item.Choice(key, NamesOf<Enum>(), static_cast<int>(fallback)));
}
