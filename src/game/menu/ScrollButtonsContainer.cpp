/*
 * Moves a list by setting a target, vectorY, and easing the content towards it. While the page's
 * canvas is enabled, Update lets the triggers and then the pointers shift the target before the
 * content moves; otherwise it cancels the drag and sends the content back to startPos. The limits
 * depend on firstButton and lastButton, so GetFirstAndLastButtons has to run once the manager's
 * list is filled; without the buttons neither kind of input scrolls.
 */
#include "game/menu/ScrollButtonsContainer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/InputManager.h"
#include "game/menu/LevelButtonsManager.h"
#include "game/menu/ScrollManager.h"

namespace {

constexpr float kTriggerStep = 5.0f;
// Compared with a squared distance, so it stands for 0.00001 units from the start.
constexpr float kAtStart = 1e-10f;

float WorldHeight(rn::RectTransform& rect) {
    // Brings the layout up to date before reading, so the height is not that of an earlier layout.
    rect.SyncWithAncestors();
    return rect.transform().position().y;
}

// Fills both ends or leaves both as they were, and logs which condition failed.
template <class Manager>
bool TakeEnds(const rn::Ref<Manager>& manager, const std::vector<rn::Ref<rn::RectTransform>>& list,
              const char* name, rn::Ref<rn::RectTransform>& first, rn::Ref<rn::RectTransform>& last) {
    if (!manager) {
        rn::LogWarning(std::string(name) + " reference is not set.");
        return false;
    }
    if (manager->transform().childCount() == 0 || list.empty()) {
        rn::LogWarning(std::string("No buttons found in the ") + name + ".");
        return false;
    }
    first = list.front();
    last = list.back();
    return true;
}

}  // namespace

void ScrollButtonsContainer::GetFirstAndLastButtons() {
    // Stands in for the list of an unset manager, because the argument is evaluated before
    // TakeEnds can check the reference.
    static const std::vector<rn::Ref<rn::RectTransform>> kNone;
    LevelButtonsManager* levels = levelButtonsManager.Get();
    TakeEnds(levelButtonsManager, levels ? levels->ButtonList : kNone, "LevelButtonsManager", firstButton,
             lastButton);
    ScrollManager* scrolls = scrollManager.Get();
    // Both managers are tried, so the one left unset logs a warning even in a correct scene. If
    // both were set, the ends of this list would replace the first.
    TakeEnds(scrollManager, scrolls ? scrolls->ScrollList : kNone, "ScrollManager", firstButton, lastButton);
}

void ScrollButtonsContainer::Start() {
    if (rn::RectTransform* content = buttonsContainer.Get()) {
        // The target begins at the content's own position, so nothing moves until there is input,
        // and its x and z keep these values.
        vectorY = startPos = content->transform().localPosition();
    }
}

void ScrollButtonsContainer::OnDisable() {
    // Update no longer runs once disabled, so the drag and its shield are ended here.
    drag_.Cancel();
    ShowShield(false);
}

void ScrollButtonsContainer::Update() {
    rn::RectTransform* content = buttonsContainer.Get();
    if (!content) {
        return;
    }
    if (canvas && canvas->enabled()) {
        FollowTriggers();
        FollowPointers();
        MoveTowardsTarget(*content);
        return;
    }
    drag_.Cancel();
    ShowShield(false);
    const glm::vec3 offset = content->transform().localPosition() - startPos;
    if (glm::dot(offset, offset) >= kAtStart) {
        // Resets the target as well, so the list does not run back to its old place when the page
        // is shown again.
        vectorY.y = startPos.y;
        MoveTowardsTarget(*content);
        rn::Log("Canvas is disabled, returning to start position");
    }
}

void ScrollButtonsContainer::FollowTriggers() {
    if (!InputManager::GameControls || !parent) {
        return;
    }
    auto actions = InputManager::GameControls->Playeractionmap();
    if (actions.ZoomCameraUp().IsInProgress() && lastButton &&
        WorldHeight(*lastButton) < WorldHeight(*parent)) {
        vectorY.y += kTriggerStep;
    } else if (actions.ZoomCameraDown().IsInProgress() && firstButton &&
               WorldHeight(*firstButton) > WorldHeight(*parent)) {
        vectorY.y -= kTriggerStep;
    }
}

void ScrollButtonsContainer::FollowPointers() {
    rn::RectTransform* reference = parent.Get();
    rn::RectTransform* content = buttonsContainer.Get();
    if (!reference || !content || !lastButton) {
        return;
    }
    const rn::Rect area = reference->WorldRect();
    pointers_.clear();
    pointerSource_.CollectPointers(pointers_);
    // Pointers are measured in screen pixels but the content moves in its parent's units, so
    // distances and world heights are converted before use.
    const float unitsPerPixel = UnitsPerPixel(*content);
    float rise = drag_.Step(pointers_, area) * unitsPerPixel;
    ShowShield(drag_.dragging());
    // The wheel is ignored during a drag, so the two do not add up.
    if (InputManager::GameControls && !drag_.dragging()) {
        const float notches =
            InputManager::GameControls->Playeractionmap().ZoomCameraMouse().ReadValue<float>();
        const bool overList =
            std::any_of(pointers_.begin(), pointers_.end(), [&](const rn::PointerSample& p) {
                return p.pointerId == rn::kMousePointerId && area.Contains(p.position);
            });
        if (notches != 0.0f && overList) {
            // The wheel turned away from the player shows what lies above.
            rise -= notches * wheelStep;
        }
    }
    // Returning here also keeps the clamp below away from a target that the triggers have just
    // set.
    if (rise == 0.0f) {
        return;
    }
    // How far the content may rise before its last button reaches the reference's height.
    const float here = content->transform().localPosition().y;
    // With the start at 0, the content at 100, the reference at 300, the last button at 100 and
    // 0.5 units per pixel, the limit is 100 + 200 * 0.5 = 200. The max keeps it from falling below
    // the start for a short list, since clamp needs its bounds in order.
    const float highest =
        std::max(startPos.y, here + (WorldHeight(*reference) - WorldHeight(*lastButton)) * unitsPerPixel);
    vectorY.y = std::clamp(vectorY.y + rise, startPos.y, highest);
}

void ScrollButtonsContainer::MoveTowardsTarget(rn::RectTransform& content) {
    // The cap at 1 prevents overshooting on a long frame. At speed 100 a frame of 0.01 seconds or
    // more covers the whole way; a speed of 10 and 0.02 seconds cover a fifth of it.
    const float t = std::clamp(scrollSpeed * rn::Time::deltaTime, 0.0f, 1.0f);
    const glm::vec3 here = content.transform().localPosition();
    content.transform().SetLocalPosition(here + (vectorY - here) * t);
}

void ScrollButtonsContainer::ShowShield(bool shown) {
    if (rn::Image* shield = dragShield.Get(); shield && shield->enabled() != shown) {
        shield->SetEnabled(shown);
    }
}

// A parent scaled by 2 gives 0.5 units per pixel. A scale of zero or less falls back to 1, which
// avoids dividing by zero.
float ScrollButtonsContainer::UnitsPerPixel(const rn::RectTransform& content) const {
    const rn::Transform* above = content.transform().parent();
    const float scale = above ? above->lossyScale().y : 1.0f;
    return scale > 0.0f ? 1.0f / scale : 1.0f;
}
