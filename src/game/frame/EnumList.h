#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The one declaration of a kind of the game. RN_ENUM(Name, LIST), with LIST(X) an X-list of
// X(Value), makes `enum class Name` in the list's order and EnumList<Name>: its names as files and
// scripts spell them, its count and every value. Code that needs one of these reads the list
// instead of spelling the values out again.
template <class Enum>
struct EnumList;

template <class Enum, std::size_t Count>
constexpr std::array<Enum, Count> EveryValueUpTo() {
    std::array<Enum, Count> values{};
    for (std::size_t i = 0; i < Count; ++i) {
        values[i] = static_cast<Enum>(i);
    }
    return values;
}

#define RN_ENUM_VALUE(value) value,
#define RN_ENUM_NAME(value) std::string_view(#value),

// For an enumeration declared inside a class: RN_ENUM_VALUES inside, RN_ENUM_LIST after the class.
#define RN_ENUM_VALUES(Enum, LIST) enum class Enum { LIST(RN_ENUM_VALUE) }
#define RN_ENUM_LIST(Enum, LIST)                                                         \
    template <>                                                                          \
    struct EnumList<Enum> {                                                              \
        static constexpr std::string_view typeName = #Enum;                              \
        static constexpr std::array names{LIST(RN_ENUM_NAME)};                           \
        static constexpr std::size_t count = names.size();                               \
        static constexpr std::array<Enum, count> values = EveryValueUpTo<Enum, count>(); \
    }
#define RN_ENUM(Enum, LIST)     \
    RN_ENUM_VALUES(Enum, LIST); \
    RN_ENUM_LIST(Enum, LIST)

template <class Enum>
constexpr const auto& NamesOf() {
    return EnumList<Enum>::names;
}

// A value outside the list can only come from a cast gone wrong: that is a fault, not a name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    if (index >= EnumList<Enum>::count) {
        throw std::out_of_range(std::string(EnumList<Enum>::typeName) + " has no value " +
                                std::to_string(index));
    }
    return EnumList<Enum>::names[index];
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (Enum value : EnumList<Enum>::values) {
        if (EnumList<Enum>::names[static_cast<std::size_t>(value)] == name) {
            return value;
        }
    }
    return std::nullopt;
}
