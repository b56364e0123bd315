/*
 * Checks the name tables of the game's enums by running the same typed tests over each enum in
 * Kinds, then pins the numbers of some scrolls. An enum is covered only once it is added to that
 * list.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string_view>

#include "game/frame/AbilityTipe.h"
#include "game/frame/AdRewardTipe.h"
#include "game/frame/EnvironmentTipe.h"
#include "game/frame/IconTipe.h"
#include "game/frame/PropKind.h"
#include "game/frame/ScrollsName.h"
#include "game/frame/SoundTipe.h"
#include "game/frame/TrapKind.h"
#include "game/frame/UIButtonTipe.h"

namespace {

template <class Enum>
class EveryKind : public ::testing::Test {};

using Kinds = ::testing::Types<AbilityTipe, AdRewardTipe, EnvironmentTipe, IconTipe, PropKind, ScrollsName,
                               SoundTipe, TrapKind, UIButtonTipe>;
TYPED_TEST_SUITE(EveryKind, Kinds);

TYPED_TEST(EveryKind, EachValueHasItsOwnNameThatReadsBackAsIt) {
    std::set<std::string_view> seen;
    for (const TypeParam value : EnumList<TypeParam>::values) {
        const std::string_view name = EnumName(value);
        EXPECT_FALSE(name.empty());
        // insert reports false for a name already in the set, so a shared name or a value listed
        // twice fails here.
        EXPECT_TRUE(seen.insert(name).second) << name << " is named twice";
        EXPECT_EQ(EnumFromName<TypeParam>(name), value) << name;
    }
    EXPECT_EQ(seen.size(), EnumList<TypeParam>::count);
    EXPECT_EQ(EnumFromName<TypeParam>("NoSuchValue"), std::nullopt);
}

TYPED_TEST(EveryKind, AValueOutsideTheListIsAFaultNotAName) {
    // Relies on the values running from 0 without gaps, which makes the count the first number
    // past the end.
    const auto outside = static_cast<TypeParam>(EnumList<TypeParam>::count);
    EXPECT_THROW(EnumName(outside), std::out_of_range);
}

// The save record stores a scroll by its number: the order is part of the file format.
TEST(KindOrder, ScrollsKeepTheNumbersSavesStoreThemBy) {
    // A scroll inserted ahead of one of these shifts its number and fails the test.
    EXPECT_EQ(static_cast<int>(ScrollsName::Speed), 0);
    EXPECT_EQ(static_cast<int>(ScrollsName::Reflections), 4);
    EXPECT_EQ(static_cast<int>(ScrollsName::SmokeBomb), 6);
}

}  // namespace
