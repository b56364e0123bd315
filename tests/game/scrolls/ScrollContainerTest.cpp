/*
 * Checks the scroll catalogue read from JSON, first as shipped and then as text built in memory.
 * The shipped file is held to the game's plan: seven different scrolls with usable prices, unlock
 * levels and icons. The later tests take one valid Knife entry, put it behind six other scrolls
 * and change a single piece of it per case. A load is expected to give either a container or a
 * list of errors, so the tests make sure it succeeded before they use the container.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "TempFolder.h"
#include "engine/render/Texture.h"
#include "game/content/ContentFolder.h"
#include "game/menu/ScrollContainer.h"

namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

// Unlock levels must stay below this count, so 29 is the highest level that may open a scroll.
constexpr int kPlannedLevels = 30;

TEST(ShippedScrolls, ListEverySevenScrollsOnceOpeningWithinThePlannedLevels) {
    const ScrollContainerLoad load = LoadScrollContainer(ContentFolder() / "scrolls.json");
    ASSERT_THAT(load.errors, IsEmpty());
    ASSERT_THAT(load.container->scrolls, SizeIs(7));
    // Seven entries alone would not rule out a repeat; with one name listed twice this set would
    // end up with six.
    std::set<ScrollsName> names;
    for (const ScrollSO& scroll : load.container->scrolls) {
        names.insert(scroll.scrollName);
        EXPECT_LT(scroll.unlockLevel, kPlannedLevels);
        EXPECT_GT(scroll.price, 0);
        EXPECT_GE(scroll.upgradePrice, 4) << "a base below 4 would never grow by its quarter";
        EXPECT_FALSE(scroll.description.empty());
    }
    EXPECT_THAT(names, SizeIs(7));
    // The levels that need them come after these.
    EXPECT_LE(load.container->Find(ScrollsName::Knife)->unlockLevel, 6);
    EXPECT_LE(load.container->Find(ScrollsName::SmokeBomb)->unlockLevel, 10);
}

TEST(ShippedScrolls, EachHasAPictureOfItsOwnThatEventsCanName) {
    const auto load = LoadScrollContainer(ContentFolder() / "scrolls.json");
    ASSERT_TRUE(load.container);
    const auto& scrolls = load.container->scrolls;
    for (std::size_t i = 0; i < scrolls.size(); ++i) {
        const rn::Sprite& icon = scrolls[i].scrollIcon;
        ASSERT_TRUE(icon);
        // The lookup must give the address of this very icon, so two scrolls whose icons share a
        // name would fail for one of them.
        EXPECT_EQ(load.container->FindIcon(IconName(icon)), &icon);
        // Runs only over the scrolls before i, so each pair is compared once and no icon with
        // itself.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(icon.texture->pixels(), scrolls[j].scrollIcon.texture->pixels())
                << "scrolls " << i << " and " << j << " look the same";
        }
    }
    // An unlisted name gives a null pointer, so callers have to check before they use the icon.
    EXPECT_EQ(load.container->FindIcon(Sprite{"Elsewhere"}), nullptr);
}

// Must stay above kKnife, which is built from it at start-up: objects in one file are initialised
// in the order of their definitions.
const std::string kIcon =
    R"("icon": {"symbol": "kunai", "paper": [1, 1, 1], "ink": [0, 0, 0], "ribbon": [1, 0, 0]})";
// The exact spelling and spacing matter, because Knife() searches this text for the pieces that
// the cases replace.
const std::string kKnife = R"({"scrollName": "Knife", "price": 450, "upgradePrice": 30, "unlockLevel": 6,
    "description": "Kunai", )" +
                           kIcon + "}";

// A valid catalogue but for the last scroll's text; without one the Knife scroll is left out.
std::string CatalogueWith(const std::string& knife) {
    std::string text = R"({"scrolls": [)";
    // These six come first, which puts the Knife entry at index 6 and its problems under
    // /scrolls/6.
    for (const char* name : {"Speed", "Length", "StealthDistance", "Attack", "Reflections", "SmokeBomb"}) {
        text += R"({"scrollName": ")" + std::string(name) +
                R"(", "price": 10, "upgradePrice": 20, "unlockLevel": 1, "description": "d", )" + kIcon +
                "},";
    }
    // Drops the comma after the sixth scroll, since JSON allows none before the closing bracket.
    // It is put back only when a Knife entry follows.
    text.pop_back();
    return text + (knife.empty() ? "" : "," + knife) + "]}";
}

TEST(ScrollCatalogueFile, ReadsEveryValueOfAScroll) {
    const auto load = ParseScrollContainer(CatalogueWith(kKnife), "scrolls.json");
    ASSERT_THAT(load.errors, IsEmpty());
    // Knife is last in the text, so this also needs the container to keep the order of the file.
    const ScrollSO& knife = load.container->scrolls.back();
    EXPECT_EQ(knife.scrollName, ScrollsName::Knife);
    EXPECT_EQ(knife.price, 450);
    EXPECT_EQ(knife.upgradePrice, 30);
    EXPECT_EQ(knife.unlockLevel, 6);
    EXPECT_EQ(knife.description, "Kunai");
    // The file gives no name for the picture; it is made from the name of the scroll.
    EXPECT_EQ(knife.scrollIcon.texture->name(), "ScrollKnife");
}

struct BrokenCase {
    const char* name;
    std::string text;
    const char* problem;  // with its JSON path
};

class BrokenScrollCatalogue : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenScrollCatalogue, IsRefusedNamingTheFileAndThePlace) {
    const auto load = ParseScrollContainer(GetParam().text, "data/scrolls.json");
    EXPECT_EQ(load.container, nullptr);
    // Other problems may stand beside the expected one, but each must start with the file name as
    // it was passed in. Contains also fails on an empty list, which Each alone would accept.
    EXPECT_THAT(load.errors, Contains(HasSubstr(GetParam().problem)));
    EXPECT_THAT(load.errors, Each(StartsWith("data/scrolls.json: ")));
}

// Replaces the first occurrence of a piece of the Knife entry and returns the whole catalogue
// around it; Knife("450", "-1") gives a price of -1. The piece must occur in kKnife, or find
// returns npos and replace throws std::out_of_range.
std::string Knife(const std::string& from, const std::string& to) {
    std::string knife = kKnife;
    knife.replace(knife.find(from), from.size(), to);
    return CatalogueWith(knife);
}

// The lower limits differ: price and unlockLevel start at 0, but upgradePrice starts at 1.
// UnknownKey adds a key and keeps the price, so nothing required is missing there. ListedTwice
// turns Knife into a second Speed, which also leaves the catalogue without a Knife scroll; a
// further message about that would not fail the test.
INSTANTIATE_TEST_SUITE_P(
    Problems, BrokenScrollCatalogue,
    ::testing::Values(
        BrokenCase{"Syntax", "{\"scrolls\": [", "syntax"},
        BrokenCase{"UnknownKey", Knife("\"price\"", "\"cost\": 1, \"price\""),
                   "/scrolls/6/cost: unknown key"},
        BrokenCase{"MissingPrice", Knife("\"price\": 450,", ""), "/scrolls/6/price: required key is missing"},
        BrokenCase{"NegativePrice", Knife("450", "-1"), "/scrolls/6/price: must be between 0"},
        BrokenCase{"FreeUpgrade", Knife("\"upgradePrice\": 30", "\"upgradePrice\": 0"),
                   "/scrolls/6/upgradePrice: must be between 1"},
        BrokenCase{"NegativeLevel", Knife("\"unlockLevel\": 6", "\"unlockLevel\": -1"),
                   "/scrolls/6/unlockLevel: must be between 0"},
        BrokenCase{"EmptyDescription", Knife("\"Kunai\"", "\"\""),
                   "/scrolls/6/description: must not be empty"},
        BrokenCase{"UnknownScroll", Knife("\"Knife\"", "\"Shuriken\""),
                   "/scrolls/6/scrollName: expected one of"},
        BrokenCase{"ListedTwice", Knife("\"Knife\"", "\"Speed\""),
                   "/scrolls/6/scrollName: the Speed scroll is listed twice"},
        BrokenCase{"UnknownSymbol", Knife("\"kunai\"", "\"star\""),
                   "/scrolls/6/icon/symbol: expected one of"},
        BrokenCase{"ColourOutOfRange", Knife("\"ink\": [0, 0, 0]", "\"ink\": [0, 2, 0]"),
                   "/scrolls/6/icon/ink: red, green and blue must each be between 0 and 1"},
        BrokenCase{"NoIcon", Knife(", " + kIcon, ""), "/scrolls/6/icon: required key is missing"},
        BrokenCase{"Missing", CatalogueWith(""), "/scrolls: the Knife scroll is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScrollCatalogueFile, AFileThatCannotBeOpenedIsNamed) {
    rn::test::TempFolder folder;
    // The temporary folder is given no scrolls.json, so opening the file has to fail.
    const auto load = LoadScrollContainer(folder / "scrolls.json");
    EXPECT_EQ(load.container, nullptr);
    ASSERT_THAT(load.errors, SizeIs(1));
    EXPECT_THAT(load.errors[0], HasSubstr((folder / "scrolls.json").string() + ": cannot be opened"));
}

}  // namespace
