/*
 * Moves the record between memory and the settings store as JSON text. Loading can write too:
 * unreadable text goes to a numbered backup key, so the next load finds no record and starts fresh
 * without a second error.
 */
#include "game/save/SaveManager.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/save/SaveObjectJson.h"
#include "game/save/StatLimits.h"

namespace {

// Counts up from 1 to the first unused key, so earlier backups are not overwritten: with 1 and 2
// taken it returns the key ending in 3.
std::string FreeBackupKey(const rn::SettingsStore& store) {
    const std::string base = std::string(SaveManager::key) + ".unreadable.";
    int number = 1;
    while (store.HasKey(base + std::to_string(number))) {
        ++number;
    }
    return base + std::to_string(number);
}

std::string Join(const std::vector<std::string>& problems) {
    std::string joined;
    for (const std::string& problem : problems) {
        joined += (joined.empty() ? "" : "; ") + problem;
    }
    return joined;
}

}  // namespace

void SaveManager::Save(const SaveObject& saveObject) {
    rn::SettingsStore& store = rn::SettingsStore::Current();
    store.SetString(key, SaveObjectToJson(saveObject));
    store.Save();
}

SaveObject SaveManager::Load() {
    rn::SettingsStore& store = rn::SettingsStore::Current();
    if (!store.HasKey(key)) {
        return SaveObject();
    }
    const std::string text = store.GetString(key);
    std::vector<std::string> problems;
    if (std::optional<SaveObject> record = SaveObjectFromJson(text, problems)) {
        // Works on the loaded copy; the stored text stays as it was until the next Save.
        ClampStats(*record);
        return *std::move(record);
    }
    // Moved rather than copied, so the next load does not find it again and pile up copies.
    const std::string backupKey = FreeBackupKey(store);
    store.SetString(backupKey, text);
    store.DeleteKey(key);
    store.Save();
    rn::LogError("save record under \"" + std::string(key) + "\" cannot be read (" + Join(problems) +
                 "); kept the text under \"" + backupKey + "\" and started from a fresh record");
    return SaveObject();
}

void SaveManager::Delete() {
    rn::SettingsStore& store = rn::SettingsStore::Current();
    // Backup keys stay; the next Load finds no record and returns a fresh one.
    store.DeleteKey(key);
    store.Save();
}
