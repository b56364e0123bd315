/*
 * Turns the update, save and delete events into store operations that all end in the LoadData
 * sequence, so the shared record is replaced from the store even right after a save. The events
 * are connected only while the claimed instance is enabled.
 */
#include "game/save/SaveController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/frame/EventSender.h"
#include "game/frame/SingleInstance.h"
#include "game/save/SaveManager.h"

void SaveController::Awake() {
    ClaimSingleInstance(*this, instance);
}

void SaveController::OnEnable() {
    // A copy that is on its way out must not answer events, even for the rest of this frame.
    if (!IsTheInstance()) {
        return;
    }
    subscriptions_.Connect(EventSender::updateData, this, &SaveController::UpdateData);
    subscriptions_.Connect(EventSender::saveData, this, &SaveController::SaveData);
    subscriptions_.Connect(EventSender::deleteData, this, &SaveController::DeleteSaves);
}

void SaveController::OnDisable() {
    subscriptions_.DisconnectAll();
}

void SaveController::Start() {
    if (IsTheInstance()) {
        StartSequence(LoadData());
    }
}

void SaveController::UpdateData() {
    StartSequence(LoadData());
}

void SaveController::SaveData() {
    // Must come before LoadData, which overwrites saveObject from the store: changes made in place
    // would otherwise be lost.
    SaveManager::Save(saveObject);
    StartSequence(LoadData());
}

void SaveController::DeleteSaves() {
    SaveManager::Delete();
    StartSequence(LoadData());
}

rn::Sequence SaveController::LoadData() {
    saveObject = SaveManager::Load();
    co_await rn::Wait(1.0f);
    // Raises the record as it stands after the wait, including changes made during that second.
    EventSender::receivData.Raise(saveObject);
    if (rn::SceneManager::GetActiveScene().name() == "LoadingScene") {
        rn::SceneManager::LoadScene("MenuScene");
    }
}
