/*
 * Runs damaged save data through SettingsStore and SaveManager and checks that the game falls back
 * to a default SaveObject, logs exactly one line and keeps the damaged text. One suite puts a bad
 * record as a string inside a well-formed settings file, so the store opens and the record is
 * refused; the other makes the settings file itself unusable. Both work on the shared current
 * store, so OpenCurrent has to run before Load or Save. It is called again after saving so that
 * the final checks start from what is on disk.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/storage/SettingsStore.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveObjectJson.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// In the record suite the text is the stored record; in the settings file suite it is the whole
// content of the file.
struct HostileText {
    std::string name;
    std::string text;
    std::string problem;  // part of the one error line that says what is wrong
};

// Prints the short name alone, as the text can be 50 MiB long.
void PrintTo(const HostileText& hostile, std::ostream* out) {
    *out << hostile.name;
}

std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    // The final size is known, so even the 50 MiB rows are built without repeated reallocation and
    // copying.
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// The outermost array is the levelInfos list itself: Nested(2) gives {"levelInfos": [[]]}, whose
// first entry is an array where an object is due, so the error is expected at /levelInfos/0.
std::string Nested(std::size_t depth) {
    return "{\"levelInfos\": " + Repeat("[", depth) + Repeat("]", depth) + "}";
}

// Here the list and its entry are well formed and the nesting starts one step lower:
// NestedObjects(2) gives {"levelInfos": [{"level": {"a": {"a": 0}}}]}, so the blame falls on
// /levelInfos/0/level. The 0 is needed because the innermost key must have a value.
std::string NestedObjects(std::size_t depth) {
    return "{\"levelInfos\": [{\"level\": " + Repeat("{\"a\": ", depth) + "0" + Repeat("}", depth) + "}]}";
}

// Each call builds an equal record, so it serves both as the value saved and as the value expected
// back.
SaveObject SomeProgress() {
    SaveObject record;
    record.coins = 250;
    record.currentLevel = 2;
    record.UpdateLevelList(1, 3, true, false);
    return record;
}

// Stored texts that are not a save record, read through the settings file as the game reads it.
class HostileSaveRecord : public ::testing::TestWithParam<HostileText> {
protected:
    TempFolder folder;

    void StoreRecordText(const std::string& text) {
        // The list becomes a JSON object because its one element is a pair starting with a string.
        // dump() escapes the record's quotes, so the settings file stays valid however broken the
        // record is. It throws on invalid UTF-8, so such bytes cannot be a row of this suite and
        // are tested in HostileSettingsFile instead.
        const nlohmann::json settings = {{SaveManager::key, text}};
        WriteFile(folder / SettingsStore::kFileName, settings.dump());
        SettingsStore::OpenCurrent(folder.Path());
    }
};

TEST_P(HostileSaveRecord, IsKeptAsideWithOneErrorAndTheGameStartsFresh) {
    StoreRecordText(GetParam().text);
    // Capture starts after the store is opened, so the single expected line has to come from
    // Load().
    LogCapture errors;
    EXPECT_EQ(SaveManager::Load(), SaveObject());
    EXPECT_THAT(errors.lines,
                ElementsAre(AllOf(HasSubstr("QornSaveData.unreadable.1"), HasSubstr(GetParam().problem))));

    // New progress is stored beside the kept text, which survives on disk untouched.
    SaveManager::Save(SomeProgress());
    // Replaces the store in use, so the checks below do not rest on what the old one held in
    // memory.
    SettingsStore::OpenCurrent(folder.Path());
    EXPECT_EQ(SettingsStore::Current().GetString("QornSaveData.unreadable.1"), GetParam().text);
    EXPECT_EQ(SaveManager::Load(), SomeProgress());
}

// Several rows sit just past a limit. An int ends at -2147483648 and 2147483647, so CoinsBelowInt
// and CoinsBeyondInt are each off by one. 1e39 fits a double but not a float, whose maximum is
// about 3.4e38, so /speed is blamed; 1e400 fits neither and is a number overflow. Duplicate keys
// are judged within one object: stars also occurs in entry 0, but only entry 1 has it twice.
// RecordStoredTwiceOver is valid JSON, yet it is a string holding a record. FiftyMegabytes lacks
// its closing brace, so the fault shows only at the very end.
INSTANTIATE_TEST_SUITE_P(
    Records, HostileSaveRecord,
    ::testing::Values(
        HostileText{"Empty", "", "unexpected end of input"},
        HostileText{"NotJson", "coins=5", "syntax error"},
        HostileText{"Truncated", R"({"coins": 5, "levelInfos": [{"level": 0, )", "syntax error"},
        HostileText{"TrailingGarbage", R"({"coins": 5} x)", "syntax error"},
        HostileText{"Array", "[1, 2]", "expected an object, got array"},
        HostileText{"Number", "42", "expected an object, got number"},
        HostileText{"Null", "null", "expected an object, got null"},
        HostileText{"CoinsAsText", R"({"coins": "lots"})", "/coins"},
        HostileText{"CoinsAsFraction", R"({"coins": 2.5})", "/coins"},
        HostileText{"TutorialAsNumber", R"({"tutorial": 1})", "/tutorial"},
        HostileText{"SpeedAsBool", R"({"speed": true})", "/speed"},
        HostileText{"LevelInfosAsObject", R"({"levelInfos": {"level": 0}})", "/levelInfos"},
        HostileText{"LevelInfoAsNumber", R"({"levelInfos": [3]})", "/levelInfos/0"},
        HostileText{"StarsAsText", R"({"levelInfos": [{"level": 0, "stars": "3"}]})", "/levelInfos/0/stars"},
        HostileText{"TaskNameAsNumber", R"({"taskInfos": [{"currentTaskName": 7}]})",
                    "/taskInfos/0/currentTaskName"},
        HostileText{"DateAsArray", R"({"lastDailyBonusDate": ["2026"]})", "/lastDailyBonusDate"},
        HostileText{"NegativeEnvironment", R"({"environmentTipe": -1})", "/environmentTipe"},
        HostileText{"EnvironmentPastTheLast", R"({"environmentTipe": 4})", "/environmentTipe"},
        HostileText{"NegativeScrollName", R"({"scrollInfos": [{"scrollName": -3}]})",
                    "/scrollInfos/0/scrollName"},
        HostileText{"CoinsBeyondInt", R"({"coins": 2147483648})", "/coins"},
        HostileText{"CoinsBelowInt", R"({"coins": -2147483649})", "/coins"},
        HostileText{"GemsHuge", R"({"allGems": 1e300})", "/allGems"},
        HostileText{"CoinsBeyondUnsigned64", R"({"coins": 99999999999999999999999})", "/coins"},
        HostileText{"SpeedBeyondFloat", R"({"speed": 1e39})", "/speed"},
        HostileText{"SpeedOverflowsDouble", R"({"speed": 1e400})", "number overflow"},
        HostileText{"DuplicateKey", R"({"coins": 5, "coins": 900000})",
                    "/coins: key \"coins\" appears twice"},
        HostileText{"DuplicateKeyInAnEntry", R"({"levelInfos": [{"stars": 1}, {"stars": 2, "stars": 3}]})",
                    "/levelInfos/1/stars: key \"stars\" appears twice"},
        HostileText{"DeepNesting", Nested(100000), "/levelInfos/0"},
        HostileText{"VeryLongGarbage", Repeat("x", 1 << 20), "syntax error"},
        HostileText{"VeryLongKey", "{\"" + Repeat("k", 1 << 20) + "\": 1, \"coins\": null}", "/coins"},
        HostileText{"FiftyMegabytes", "{\"coins\": 1, \"pad\": \"" + Repeat("p", 50u << 20) + "\"",
                    "syntax error"},
        HostileText{"EscapedLoneSurrogate", R"({"lastLoginTime": "\udc80"})", "surrogate"},
        HostileText{"BadEscape", R"({"lastLoginTime": "\q"})", "syntax error"},
        HostileText{"ControlCharacterInText", std::string("{\"lastLoginTime\": \"a\x01\"}"), "syntax error"},
        HostileText{"Boolean", "true", "expected an object, got boolean"},
        HostileText{"RecordStoredTwiceOver", R"("{\"coins\": 5}")", "expected an object, got string"},
        HostileText{"LevelInfoNull", R"({"levelInfos": [null]})", "/levelInfos/0"},
        HostileText{"DeepObjectNesting", NestedObjects(100000), "/levelInfos/0/level"},
        HostileText{"NaNLiteral", R"({"speed": NaN})", "syntax error"},
        HostileText{"InfinityLiteral", R"({"maxLength": Infinity})", "syntax error"},
        HostileText{"LoneHighSurrogate", R"({"lastLoginTime": "\ud800"})", "surrogate"},
        HostileText{"CutInsideAnEscape", R"({"lastLoginTime": "\u12)", "syntax error"},
        HostileText{"MegabyteNumberText", "{\"coins\": \"" + Repeat("9", 1 << 20) + "\"}", "/coins"}));

// A settings file whose bytes are unreadable is moved aside whole; the game starts fresh and saves anew.
class HostileSettingsFile : public ::testing::TestWithParam<HostileText> {
protected:
    TempFolder folder;
};

TEST_P(HostileSettingsFile, IsMovedAsideByteForByteAndTheGameStartsFresh) {
    WriteFile(folder / SettingsStore::kFileName, GetParam().text);
    // Unlike in the record suite, capture starts before the store is opened, so a line logged
    // while opening counts too.
    LogCapture errors;
    SettingsStore::OpenCurrent(folder.Path());
    EXPECT_EQ(SaveManager::Load(), SaveObject());
    EXPECT_THAT(errors.lines, ElementsAre(AllOf(HasSubstr("moved it to"), HasSubstr(GetParam().problem))));

    SaveManager::Save(SomeProgress());
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        // The rest of the name is not fixed here, so the moved file is found by its prefix. The
        // search runs after the save, so finding one file also shows that saving did not set a
        // second one aside.
        if (entry.path().filename().string().starts_with("settings.json.corrupt-")) {
            aside.push_back(entry.path());
        }
    }
    // An ASSERT, because aside[0] on an empty vector would be undefined behaviour.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), GetParam().text);
    SettingsStore::OpenCurrent(folder.Path());
    EXPECT_EQ(SaveManager::Load(), SomeProgress());
}

// Two kinds of rows: bytes refused as "not JSON", and readable JSON of the wrong shape, as in
// RecordAsObject and ArrayOfTexts. A repeated key belongs to the first kind, although JSON grammar
// alone would let it pass. In OverlongUtf8 the bytes \xc0\xaf spell a slash in two bytes, which
// UTF-8 forbids because one is enough. The zeros are made with the count constructor, since a
// string built from a literal would end at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileSettingsFile,
    ::testing::Values(HostileText{"Empty", "", "not JSON"},
                      HostileText{"Torn", R"({"QornSaveData": "{\"coins\": 5, \"lev)", "not JSON"},
                      HostileText{"InvalidUtf8", "{\"QornSaveData\": \"\xff\xfe\x80\"}", "not JSON"},
                      HostileText{"OverlongUtf8", "{\"QornSaveData\": \"\xc0\xaf\"}", "not JSON"},
                      HostileText{"RecordAsObject", R"({"QornSaveData": {"coins": 5}})", "not a text"},
                      HostileText{"ArrayOfTexts", R"(["QornSaveData"])", "expected a JSON object of texts"},
                      HostileText{"DuplicateKey", R"({"QornSaveData": "{}", "QornSaveData": "{}"})",
                                  "not JSON: /QornSaveData: key"},
                      HostileText{"FiftyMegabytesOfZeros", std::string(50u << 20, '\0'), "not JSON"}));

}  // namespace
}  // namespace rn::test
