#pragma once

#include "game/save/SaveObject.h"

// Keeps the save record as JSON text under one key of the settings store.
class SaveManager {
public:
    static constexpr const char* key = "QornSaveData";

    // Stores the record and writes the store to disk at once.
    static void Save(const SaveObject& saveObject);
    // The stored record, or a fresh one when none is stored. A text that is not a record is logged, moved to a backup key of its own
    // (never deleted) and replaced by a fresh record.
    static SaveObject Load();
    // Removes the stored record and writes the store to disk at once.
    static void Delete();
};
