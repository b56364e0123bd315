/*
 * Turns a save record into one JSON text and back. Writing goes from SaveObjectToJson through the
 * ToJson overloads and ListToJson; reading goes from SaveObjectFromJson through the matching Read
 * overloads, ReadList, ReadEnum and ReadText. Both directions spell out the same keys by hand, so
 * a field added or renamed on one side must change on the other too, or its value is lost on the
 * next load. Readers do not stop at the first problem: they share one list, and the whole text is
 * refused if that list has grown by the end.
 */
#include "game/save/SaveObjectJson.h"

#include "engine/core/FloatText.h"
#include "engine/storage/JsonReader.h"

namespace {

using Json = nlohmann::ordered_json;

// Writes the shortest decimal that reads back as the same float (7.35, not 7.349999904632568).
Json FloatValue(float value) {
    return rn::ShortestDouble(value);
}

Json ToJson(const LevelInfo& info) {
    return {{"level", info.level},
            {"stars", info.stars},
            {"scrollFound", info.scrollFound},
            {"promptShown", info.promptShown}};
}

Json ToJson(const ScrollInfo& info) {
    // The enum is stored as its number, so the order of the ScrollsName values is part of the
    // saved format. A value inserted in the middle would change what older texts mean.
    return {{"scrollName", static_cast<int>(info.scrollName)},
            {"upgradeCost", info.upgradeCost},
            {"scrollIsFound", info.scrollIsFound}};
}

Json ToJson(const CurrentTask& task) {
    return {{"currentDaily", task.currentDaily},
            {"maxDaily", task.maxDaily},
            {"reward", task.reward},
            {"rewardTipe", task.rewardTipe},
            {"currentTaskName", task.currentTaskName},
            {"taskDone", task.taskDone}};
}

template <class Entry>
Json ListToJson(const std::vector<Entry>& entries) {
    // Made an array from the start, so that an empty list is written as []; a default Json would
    // come out as null.
    Json list = Json::array();
    for (const Entry& entry : entries) {
        list.push_back(ToJson(entry));
    }
    return list;
}

// The current value is the fallback for a missing key, and 0 to `last` is the accepted range.
// `last` must be the enum's highest value and the values must run without gaps, so a new value at
// the end means changing the calls that name the old one.
template <class Enum>
void ReadEnum(const rn::JsonReader& reader, std::string_view key, Enum& value, Enum last) {
    value = static_cast<Enum>(reader.Integer(key, static_cast<int>(value), 0, static_cast<int>(last)));
}

// An unset text may have been written as null; it reads as empty.
void ReadText(const rn::JsonReader& reader, std::string_view key, std::string& value) {
    // The key is checked first because operator[] on a const JSON object must not be given an
    // absent key.
    if (reader.Has(key) && reader.value()[std::string(key)].is_null()) {
        value.clear();
    } else {
        value = reader.String(key, value);
    }
}

void Read(const rn::JsonReader& reader, LevelInfo& info) {
    info.level = reader.Integer("level", info.level);
    info.stars = reader.Integer("stars", info.stars);
    info.scrollFound = reader.Bool("scrollFound", info.scrollFound);
    info.promptShown = reader.Bool("promptShown", info.promptShown);
}

void Read(const rn::JsonReader& reader, ScrollInfo& info) {
    ReadEnum(reader, "scrollName", info.scrollName, ScrollsName::SmokeBomb);
    info.upgradeCost = reader.Integer("upgradeCost", info.upgradeCost);
    info.scrollIsFound = reader.Bool("scrollIsFound", info.scrollIsFound);
}

void Read(const rn::JsonReader& reader, CurrentTask& task) {
    task.currentDaily = reader.Integer("currentDaily", task.currentDaily);
    task.maxDaily = reader.Integer("maxDaily", task.maxDaily);
    task.reward = reader.Integer("reward", task.reward);
    task.rewardTipe = reader.Integer("rewardTipe", task.rewardTipe);
    ReadText(reader, "currentTaskName", task.currentTaskName);
    task.taskDone = reader.Bool("taskDone", task.taskDone);
}

// A missing key leaves the entries as they were, while a key that is there replaces them all, so
// an empty array gives an empty list.
template <class Entry>
void ReadList(const rn::JsonReader& reader, std::string_view key, std::vector<Entry>& entries) {
    if (!reader.Has(key)) {
        return;
    }
    entries.clear();
    for (const rn::JsonReader& item : reader.Array(key)) {
        // A bad element is reported and passed over, so that problems in later elements are
        // reported in the same run.
        if (!item.IsObject()) {
            item.Error(std::string("expected an object, got ") + item.value().type_name());
            continue;
        }
        // Each entry starts from its type's own defaults, so a key missing in one element never
        // picks up a value from another.
        Read(item, entries.emplace_back());
    }
}

// Every field's present value is its own fallback, so the record must hold the fresh defaults
// before this runs. The stats get no play limits here; ClampStats is a separate step.
void Read(const rn::JsonReader& reader, SaveObject& record) {
    ReadEnum(reader, "environmentTipe", record.environmentTipe, EnvironmentTipe::SeaNight);
    record.currentLevel = reader.Integer("currentLevel", record.currentLevel);
    record.totalLevelsNumber = reader.Integer("totalLevelsNumber", record.totalLevelsNumber);
    record.consecutiveDays = reader.Integer("consecutiveDays", record.consecutiveDays);
    ReadList(reader, "levelInfos", record.levelInfos);
    ReadText(reader, "lastDailyBonusDate", record.lastDailyBonusDate);
    ReadText(reader, "lastLoginTime", record.lastLoginTime);
    record.tutorial = reader.Bool("tutorial", record.tutorial);
    record.scrollAvaleble = reader.Bool("scrollAvaleble", record.scrollAvaleble);
    record.coins = reader.Integer("coins", record.coins);
    record.allGems = reader.Integer("allGems", record.allGems);
    ReadList(reader, "scrollInfos", record.scrollInfos);
    record.expPoints = reader.Integer("expPoints", record.expPoints);
    ReadList(reader, "taskInfos", record.taskInfos);
    record.speed = reader.Number("speed", record.speed);
    record.maxLength = reader.Number("maxLength", record.maxLength);
    record.stealthDistance = reader.Number("stealthDistance", record.stealthDistance);
    record.jumps = reader.Integer("jumps", record.jumps);
    record.maxReflections = reader.Integer("maxReflections", record.maxReflections);
    record.maxKunai = reader.Integer("maxKunai", record.maxKunai);
    record.maxSmokeBomb = reader.Integer("maxSmokeBomb", record.maxSmokeBomb);
}

}  // namespace

std::string SaveObjectToJson(const SaveObject& record) {
    // The ordered JSON type keeps the keys as listed here, where nlohmann::json would sort them by
    // name.
    const Json document = {
        {"environmentTipe", static_cast<int>(record.environmentTipe)},
        {"currentLevel", record.currentLevel},
        {"totalLevelsNumber", record.totalLevelsNumber},
        {"consecutiveDays", record.consecutiveDays},
        {"levelInfos", ListToJson(record.levelInfos)},
        {"lastDailyBonusDate", record.lastDailyBonusDate},
        {"lastLoginTime", record.lastLoginTime},
        {"tutorial", record.tutorial},
        {"scrollAvaleble", record.scrollAvaleble},
        {"coins", record.coins},
        {"allGems", record.allGems},
        {"scrollInfos", ListToJson(record.scrollInfos)},
        {"expPoints", record.expPoints},
        {"taskInfos", ListToJson(record.taskInfos)},
        {"speed", FloatValue(record.speed)},
        {"maxLength", FloatValue(record.maxLength)},
        {"stealthDistance", FloatValue(record.stealthDistance)},
        {"jumps", record.jumps},
        {"maxReflections", record.maxReflections},
        {"maxKunai", record.maxKunai},
        {"maxSmokeBomb", record.maxSmokeBomb},
    };
    // With no arguments dump() adds no line breaks or indents. It throws on text that is not valid
    // UTF-8, so the record's strings must be.
    return document.dump();
}

std::optional<SaveObject> SaveObjectFromJson(std::string_view text, std::vector<std::string>& problems) {
    std::string syntaxError;
    const std::optional<nlohmann::json> document = rn::ParseJson(text, syntaxError);
    if (!document) {
        problems.push_back(syntaxError);
        return std::nullopt;
    }
    // The caller's list may already hold entries, so growth is what counts: with 2 before and 3
    // after, this text had one problem.
    const std::size_t problemsBefore = problems.size();
    const rn::JsonReader reader(*document, "", problems);
    // Texts such as 5 or [] parse as JSON but have no keys to look up, so they end here.
    if (!reader.IsObject()) {
        reader.Error(std::string("expected an object, got ") + document->type_name());
        return std::nullopt;
    }
    SaveObject record;
    Read(reader, record);
    if (problems.size() != problemsBefore) {
        return std::nullopt;
    }
    return record;
}
