/*
 * Builds the scroll list when the hub announces a record. Each entry is instantiated under this
 * object, filled through ScrollRoot::SetUpScroll and kept by its rectangle; iconLayout then places
 * all of them together. GlobalGameBools::scrollListIsReady stops later announcements from building
 * the list again.
 */
#include "game/menu/ScrollManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/menu/ScrollContainer.h"
#include "game/menu/ScrollRoot.h"

void ScrollManager::OnEnable() {
    subscriptions_.Connect(EventSender::receivData, this, &ScrollManager::AddScroll);
}

void ScrollManager::OnDisable() {
    subscriptions_.DisconnectAll();
}

void ScrollManager::AddScroll(SaveObject) {
    if (!GlobalGameBools::scrollListIsReady) {
        ScrollList.clear();
        if (scrollContainer && entryTemplate) {
            for (const ScrollSO& scroll : scrollContainer->scrolls) {
                rn::GameObject* entry = rn::Instantiate(entryTemplate, &transform());
                if (auto* root = entry->GetComponent<ScrollRoot>()) {
                    root->SetUpScroll(scroll);
                }
                ScrollList.push_back(&rn::RequireRectTransform(*entry));
            }
        }
        if (iconLayout) {
            iconLayout(ScrollList);
        }
    }
    // Set even when the container or the template is absent, so a build that made no entries is
    // not repeated while the flag stays true.
    GlobalGameBools::scrollListIsReady = true;
    rn::Log("ScrollList " + std::to_string(ScrollList.size()));
}
