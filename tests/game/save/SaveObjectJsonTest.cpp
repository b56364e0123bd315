/*
 * Checks the JSON form of a save record in both directions: SaveObjectToJson must write the keys
 * in a fixed order, and SaveObjectFromJson must rebuild an equal record or refuse the text. One
 * fully changed record goes through the round trip, while two parameterized suites feed
 * hand-written texts to the reader. The first suite holds texts that are accepted, with gaps
 * filled from a fresh record; the second holds texts that give no record and exactly one problem.
 * The tests share no state, and each passes its own list for the reader to report into.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "game/save/SaveObjectJson.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Every field away from its fresh value, the ones no operation touches included.
SaveObject FullRecord() {
    SaveObject record;
    // A field left at its fresh value would pass the round trip even if the writer or the reader
    // skipped it, so a new field of SaveObject needs a line here with a different value.
    record.environmentTipe = EnvironmentTipe::SeaNight;
    record.currentLevel = 4;
    record.totalLevelsNumber = 11;
    record.consecutiveDays = 3;
    // A fresh record already holds one entry for level 0, so these three also show that reading
    // replaces the list instead of appending to it.
    record.levelInfos = {LevelInfo(0, 3, true, true), LevelInfo(1, 2, false, true),
                         LevelInfo(2, 0, false, false)};
    record.lastDailyBonusDate = "2026-12-21";
    // Text outside ASCII must come back unchanged too.
    record.lastLoginTime = "вчера";
    record.tutorial = false;
    record.scrollAvaleble = true;
    // The largest 32-bit value must still be accepted; the AboveInt32 case below refuses the next
    // one.
    record.coins = 2147483647;
    record.allGems = -5;
    record.scrollInfos = {ScrollInfo(ScrollsName::SmokeBomb, 156), ScrollInfo(ScrollsName::Speed, 100)};
    record.scrollInfos[1].scrollIsFound = true;
    record.expPoints = 17;
    CurrentTask task;
    task.currentDaily = 3;
    task.maxDaily = 6;
    task.reward = 12;
    task.rewardTipe = 4;
    task.currentTaskName = "Stars";
    task.taskDone = true;
    record.taskInfos = {task};
    record.speed = 7.35f;
    record.maxLength = 13.2f;
    record.stealthDistance = 2.7f;
    record.jumps = 4;
    record.maxReflections = 5;
    record.maxKunai = 2;
    record.maxSmokeBomb = 3;
    return record;
}

// Relies on ordered_json keeping the keys in the order of the text. Plain nlohmann::json sorts
// them by name, which would hide a change of order.
std::vector<std::string> KeysInOrder(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

// Pins the exact text, so a renamed key, a moved key or a changed default fails here. Floats with
// whole values keep their decimal, as in 7.0, and the fresh level list has one entry for level 0.
TEST(SaveObjectJson, FreshRecordIsOneCompactObjectWithEveryKeyInOrder) {
    EXPECT_EQ(SaveObjectToJson(SaveObject()),
              R"({"environmentTipe":0,"currentLevel":0,"totalLevelsNumber":0,"consecutiveDays":0,)"
              R"("levelInfos":[{"level":0,"stars":0,"scrollFound":false,"promptShown":false}],)"
              R"("lastDailyBonusDate":"","lastLoginTime":"","tutorial":true,"scrollAvaleble":false,)"
              R"("coins":0,"allGems":0,"scrollInfos":[],"expPoints":0,"taskInfos":[],"speed":7.0,)"
              R"("maxLength":12.0,"stealthDistance":3.0,"jumps":1,"maxReflections":3,"maxKunai":1,)"
              R"("maxSmokeBomb":1})");
}

TEST(SaveObjectJson, EveryFieldSurvivesTheRoundTrip) {
    const SaveObject record = FullRecord();
    const std::string text = SaveObjectToJson(record);
    std::vector<std::string> problems;
    const auto back = SaveObjectFromJson(text, problems);
    // Has to stop the test on a refusal, because the result is dereferenced below.
    ASSERT_TRUE(back) << ::testing::PrintToString(problems);
    EXPECT_EQ(*back, record);
    EXPECT_EQ(SaveObjectToJson(*back), text);

    const auto document = nlohmann::ordered_json::parse(text);
    EXPECT_THAT(KeysInOrder(document),
                ElementsAre("environmentTipe", "currentLevel", "totalLevelsNumber", "consecutiveDays",
                            "levelInfos", "lastDailyBonusDate", "lastLoginTime", "tutorial", "scrollAvaleble",
                            "coins", "allGems", "scrollInfos", "expPoints", "taskInfos", "speed", "maxLength",
                            "stealthDistance", "jumps", "maxReflections", "maxKunai", "maxSmokeBomb"));
    EXPECT_THAT(KeysInOrder(document["scrollInfos"][0]),
                ElementsAre("scrollName", "upgradeCost", "scrollIsFound"));
    EXPECT_THAT(
        KeysInOrder(document["taskInfos"][0]),
        ElementsAre("currentDaily", "maxDaily", "reward", "rewardTipe", "currentTaskName", "taskDone"));
    // Enums are stored as numbers, here 6 for SmokeBomb and 3 for SeaNight, so reordering the
    // enumerators would change what existing saves mean.
    EXPECT_EQ(document["scrollInfos"][0]["scrollName"], 6);
    EXPECT_EQ(document["environmentTipe"], 3);
    // The float nearest to 7.35 is a little smaller, so writing it with the digits of a double
    // would give 7.3499999 and more.
    EXPECT_THAT(text, HasSubstr(R"("speed":7.35,)")) << "floats are written in their shortest form";
}

struct MissingKeysCase {
    const char* name;
    const char* text;
    // Applied to a fresh SaveObject to make the expected record, so a case states only what
    // differs from the defaults.
    std::function<void(SaveObject&)> expectedChange;
};

class MissingKeys : public ::testing::TestWithParam<MissingKeysCase> {};

TEST_P(MissingKeys, TakeTheFreshRecordsValues) {
    std::vector<std::string> problems;
    const auto record = SaveObjectFromJson(GetParam().text, problems);
    ASSERT_TRUE(record) << ::testing::PrintToString(problems);
    SaveObject expected;
    GetParam().expectedChange(expected);
    EXPECT_EQ(*record, expected);
}

// An absent list and an empty one are different: {} keeps the one level entry of the fresh record,
// while an empty levelInfos clears it. A null for either of the two texts counts as absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingKeys,
    ::testing::Values(MissingKeysCase{"EmptyObject", "{}", [](SaveObject&) {}},
                      MissingKeysCase{"SomeKeys", R"({"coins": 40, "speed": 8, "unknownKey": [1]})",
                                      [](SaveObject& r) {
                                          // The whole number 8 is accepted for a float field, and
                                          // the unknown key is ignored without a problem being
                                          // reported.
                                          r.coins = 40;
                                          r.speed = 8.0f;
                                      }},
                      MissingKeysCase{"EmptyLevelList", R"({"levelInfos": []})",
                                      [](SaveObject& r) { r.levelInfos.clear(); }},
                      MissingKeysCase{"PartialEntries",
                                      R"({"levelInfos": [{"level": 3}], "taskInfos": [{"reward": 11}]})",
                                      [](SaveObject& r) {
                                          // The listed entry replaces the fresh list, and the keys
                                          // it lacks take the defaults of an entry: level 3 with
                                          // no stars and both flags false.
                                          r.levelInfos = {LevelInfo(3, 0, false, false)};
                                          r.taskInfos = {CurrentTask()};
                                          r.taskInfos[0].reward = 11;
                                      }},
                      MissingKeysCase{"NullTexts", R"({"lastDailyBonusDate": null, "lastLoginTime": null})",
                                      [](SaveObject&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnreadableCase {
    const char* name;
    const char* text;
    // A part of the expected message, not all of it, since it is matched as a substring.
    const char* problem;
};

class UnreadableText : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableText, IsRefusedWithWhatAndWhere) {
    std::vector<std::string> problems;
    EXPECT_FALSE(SaveObjectFromJson(GetParam().text, problems));
    // Each text holds one mistake, so a second message would be noise; the assertion also guards
    // the access to problems[0].
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_THAT(problems[0], HasSubstr(GetParam().problem));
}

// Places are JSON pointers with entries counted from 0, so the 5 in levelInfos is at
// /levelInfos/1. The coins and allGems cases lie one step outside the 32-bit range. The expPoints
// value is the largest unsigned 64-bit number, which would turn into -1 if it were simply cast to
// a signed type. The speed of 1e300 fits a double but not a float.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableText,
    ::testing::Values(
        UnreadableCase{"NotJson", "QornSaveData", "line 1"}, UnreadableCase{"Empty", "", "line 1"},
        UnreadableCase{"NotAnObject", "[1, 2]", "expected an object, got array"},
        UnreadableCase{"TextForNumber", R"({"coins": "12"})", "/coins: expected a whole number, got string"},
        UnreadableCase{"FractionForInteger", R"({"jumps": 1.5})", "/jumps"},
        UnreadableCase{"NumberForBool", R"({"tutorial": 1})", "/tutorial"},
        UnreadableCase{"ListNotAList", R"({"scrollInfos": {"scrollName": 1}})",
                       "/scrollInfos: expected a list"},
        UnreadableCase{"EntryNotAnObject", R"({"levelInfos": [{"level": 0}, 5]})",
                       "/levelInfos/1: expected an object"},
        UnreadableCase{"WrongTypeInAnEntry", R"({"taskInfos": [{"currentTaskName": 3}]})",
                       "/taskInfos/0/currentTaskName: expected a text"},
        UnreadableCase{"AboveInt32", R"({"coins": 2147483648})", "/coins: must be between"},
        UnreadableCase{"BelowInt32", R"({"allGems": -2147483649})", "/allGems: must be between"},
        UnreadableCase{"HugeUnsigned", R"({"expPoints": 18446744073709551615})", "/expPoints"},
        UnreadableCase{"UnknownScroll", R"({"scrollInfos": [{"scrollName": 7}]})",
                       "/scrollInfos/0/scrollName"},
        UnreadableCase{"UnknownEnvironment", R"({"environmentTipe": -1})", "/environmentTipe"},
        UnreadableCase{"FloatOutOfRange", R"({"speed": 1e300})", "/speed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
