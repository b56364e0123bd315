#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/frame/EventConnections.h"
#include "game/save/SaveObject.h"

namespace rn {
class RectTransform;
}
class IconLayout;

// The three daily tasks, one row each, built afresh from every record announced.
class DailyTaskManager : public rn::Component {
public:
    // Set with the scene.
    rn::Template taskObj;  // a row: a TaskRoot and a UI rectangle
    rn::Ref<rn::GameObject> rootObj;
    rn::Ref<IconLayout> iconLayout;
    std::vector<rn::Sprite> sprite;  // the tasks' pictures, in the order of DailyTask

    // The rows made last time, and their rectangles.
    std::vector<rn::Ref<rn::GameObject>> roots;
    std::vector<rn::Ref<rn::RectTransform>> TaskObjList;

    // Handler of the hub's receivData.
    void SetDailyTask(SaveObject save);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
