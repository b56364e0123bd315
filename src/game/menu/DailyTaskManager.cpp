/*
 * Rebuilds the daily task rows each time receivData announces a record. The rows of the previous
 * announcement are destroyed, one new row is made under rootObj per entry of kDailyTaskNames, and
 * the rows' rectangles are handed to the IconLayout to be placed. The record itself is not read;
 * its arrival is only the signal to rebuild.
 */
#include "game/menu/DailyTaskManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/DailyTask.h"
#include "game/frame/EventSender.h"
#include "game/menu/IconLayout.h"
#include "game/menu/TaskRoot.h"

void DailyTaskManager::OnEnable() {
    subscriptions_.Connect(EventSender::receivData, this, &DailyTaskManager::SetDailyTask);
}

void DailyTaskManager::OnDisable() {
    subscriptions_.DisconnectAll();
}

void DailyTaskManager::SetDailyTask(SaveObject) {
    TaskObjList.clear();
    for (const rn::Ref<rn::GameObject>& row : roots) {
        if (row) {
            rn::Destroy(row.Get());
        }
    }
    roots.clear();
    if (!taskObj || !rootObj) {
        rn::LogError("DailyTaskManager: the task row template or the rows' parent is not set");
        return;
    }
    for (std::size_t i = 0; i < kDailyTaskNames.size(); ++i) {
        rn::GameObject* row = rn::Instantiate(taskObj, &rootObj->transform());
        roots.push_back(row);
        TaskRoot* task = row->GetComponent<TaskRoot>();
        // A task lacking a picture or a name still gets its row, left as the template has it: with
        // two sprites, row 2 exists and is laid out but is not set up.
        if (task && i < sprite.size() && sprite[i] && !kDailyTaskNames[i].empty()) {
            task->SetUpTask(sprite[i], std::string(kDailyTaskNames[i]));
        }
        if (rn::RectTransform* rect = row->GetComponent<rn::RectTransform>()) {
            TaskObjList.push_back(rect);
        }
    }
    if (IconLayout* layout = iconLayout.Get()) {
        layout->icons = TaskObjList;
        layout->ArrangeIconsInEditor();
    }
}
