#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/menu/ClickWiring.h"
#include "game/menu/Icons.h"

namespace rn {
class Button;
class Image;
class Text;
}  // namespace rn
struct CurrentTask;

// One row of the daily tasks: the task's picture, its progress as text and as a bar, the reward in
// gems or coins, and the button that collects the reward of a completed task.
class TaskRoot : public rn::Component {
public:
    // A reward kind up to this pays in gems, above it in coins.
    static constexpr int kLastGemTipe = 5;

    // Set with the row's template.
    rn::Ref<rn::Image> taskImage;
    rn::Ref<rn::Image> barImage;  // filled by the share of the target reached
    rn::Ref<rn::Image> rewardIcon;
    Icons icons;
    rn::Ref<rn::Text> taskName;  // progress, or the call to collect
    rn::Ref<rn::Text> reward;
    rn::Ref<rn::Button> getTaskReward;

    int currentNumber = 0;
    std::string currentTaskName;

    void SetUpTask(const rn::Sprite& spr, const std::string& name);
    void GetRewardForTask();

    // This row's entry of the live record, looked up afresh: every save replaces the record, so an
    // entry kept from before would be stale. Null while the record has no such task.
    CurrentTask* task() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTask(const CurrentTask& entry, const rn::Sprite& spr);
    void SetCollectable(bool collectable);

    ClickWiring clicks_;
};
