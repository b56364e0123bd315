#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "game/frame/EventConnections.h"
#include "game/save/SaveObject.h"

// Holds the live save record for the whole run: loads it at start, stores, reloads and deletes it on
// request, announces every (re)loaded record one second later and moves on from the loading scene.
class SaveController : public rn::Component {
public:
    static inline rn::Ref<SaveController> instance;
    // The record every component reads and changes in place. Fresh until the first load.
    static inline SaveObject saveObject;

    void UpdateData();
    void SaveData();
    void DeleteSaves();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    rn::Sequence LoadData();
    bool IsTheInstance() const { return instance.Get() == this; }
    EventConnections subscriptions_;
};
