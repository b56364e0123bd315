#pragma once

#include <glm/vec2.hpp>

#include <string_view>
#include <type_traits>

namespace rn {

// What an action's value is read as: set by its expected control type when the asset loads.
enum class ValueKind { Float, Vector2 };

// Throws InputError when the action does not give values of that kind.
void RequireValueKind(ValueKind actual, ValueKind asked, std::string_view action);

// An action's value is read as float or glm::vec2, and only as the kind it gives.
template <typename T>
T ReadActionValue(ValueKind kind, glm::vec2 value, std::string_view action) {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, glm::vec2>,
                  "input actions give float or glm::vec2 values");
    if constexpr (std::is_same_v<T, float>) {
        RequireValueKind(kind, ValueKind::Float, action);
        return value.x;
    } else {
        RequireValueKind(kind, ValueKind::Vector2, action);
        return value;
    }
}

}  // namespace rn
