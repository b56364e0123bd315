#include "engine/storage/SettingsStore.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DurableWrite.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/StorageSync.h"

namespace rn {
namespace {

std::unique_ptr<SettingsStore>& CurrentStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

bool IsValidUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name beside the file that nothing uses yet, so an earlier aside copy is never replaced.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".corrupt-" + TimeStamp();
    std::filesystem::path candidate = base;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate)); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Reads the file into `values`; returns the problem, or an empty text when it was read.
std::string ReadSettingsFile(const std::filesystem::path& file,
                             std::map<std::string, std::string, std::less<>>& values) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::string("cannot open it: ") + std::strerror(errno);
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return "cannot read it";
    }
    std::string syntaxError;
    const std::optional<nlohmann::json> document = ParseJson(text.str(), syntaxError);
    if (!document) {
        return "not JSON: " + syntaxError;
    }
    if (!document->is_object()) {
        return std::string("expected a JSON object of texts, found ") + document->type_name();
    }
    for (const auto& [key, value] : document->items()) {
        if (!value.is_string()) {
            return "the value of \"" + key + "\" is " + value.type_name() + ", not a text";
        }
        values.emplace(key, value.get<std::string>());
    }
    return {};
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path folder) : file_(std::move(folder) / kFileName) {
    LoadFile();
}

void SettingsStore::LoadFile() {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file_, error);
    if (!std::filesystem::exists(status)) {
        return;
    }
    std::string problem = std::filesystem::is_regular_file(std::filesystem::status(file_, error))
                              ? ReadSettingsFile(file_, values_)
                              : std::string("it is not a regular file");
    if (problem.empty()) {
        return;
    }
    values_.clear();
    unreadableProblem_ = problem;
    MoveUnreadableFileAside(problem);
}

bool SettingsStore::MoveUnreadableFileAside(const std::string& problem) {
    const std::filesystem::path aside = FreeAsideName(file_);
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) {
        LogError(
            "settings file " + file_.string() + " is unreadable (" + problem +
            ") and cannot be moved aside to " + aside.string() + " (" + error.message() +
            "); it is left untouched, settings start empty and will not be written until it can be moved");
        return false;
    }
    LogError("settings file " + file_.string() + " is unreadable (" + problem + "); moved it to " +
             aside.string() + " and started with empty settings");
    unreadableProblem_.reset();
    return true;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::string SettingsStore::GetString(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

bool SettingsStore::SetString(std::string_view key, std::string value) {
    if (!IsValidUtf8(std::string(key)) || !IsValidUtf8(value)) {
        LogError("settings key \"" + std::string(key) + "\" not set: the text is not valid UTF-8");
        return false;
    }
    values_.insert_or_assign(std::string(key), std::move(value));
    return true;
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
    }
}

bool SettingsStore::Save() {
    if (unreadableProblem_ && !MoveUnreadableFileAside(*unreadableProblem_)) {
        return false;
    }
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values_) {
        document[key] = value;
    }
    std::string error;
    if (!WriteFileDurably(file_, document.dump(2) + "\n", error)) {
        LogError("settings not saved to " + file_.string() + ": " + error);
        return false;
    }
    PersistWrittenFiles();
    return true;
}

SettingsStore& SettingsStore::Current() {
    auto& store = CurrentStore();
    if (!store) {
        store = std::make_unique<SettingsStore>(DefaultDataFolder());
    }
    return *store;
}

void SettingsStore::OpenCurrent(const std::filesystem::path& folder) {
    CurrentStore() = std::make_unique<SettingsStore>(folder);
}

}  // namespace rn
