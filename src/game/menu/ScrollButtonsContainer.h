#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputPointers.h"
#include "game/menu/PointerDrag.h"

namespace rn {
class Canvas;
class Image;
class RectTransform;
}  // namespace rn
class LevelButtonsManager;
class ScrollManager;

// Scrolls a list of buttons up and down and brings it back to its start when its page is hidden.
// The gamepad triggers move it while its far end lies beyond the reference's height; the mouse
// wheel and a drag of the mouse or a finger over the reference move it too, from its start until
// its last button reaches the reference's height.
class ScrollButtonsContainer : public rn::Component {
public:
    // Set with the scene: one of the two lists.
    rn::Ref<LevelButtonsManager> levelButtonsManager;
    rn::Ref<ScrollManager> scrollManager;
    rn::Ref<rn::RectTransform> buttonsContainer;  // the moving content
    rn::Ref<rn::RectTransform> parent;            // the fixed reference, and the area a drag starts in
    rn::Ref<rn::Canvas> canvas;                   // the page the list lives on
    // Laid over the list while a drag goes on, so that letting go over a button does not click it.
    rn::Ref<rn::Image> dragShield;
    float scrollSpeed = 100.0f;  // each frame covers this times the frame time of the remaining way
    float wheelStep = 60.0f;     // content units per notch of the wheel

    // Taken from the list's manager.
    rn::Ref<rn::RectTransform> firstButton;
    rn::Ref<rn::RectTransform> lastButton;

    glm::vec3 vectorY{0.0f};   // where the content is going, local
    glm::vec3 startPos{0.0f};  // where it was when the component first ran

    void GetFirstAndLastButtons();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void FollowTriggers();
    void FollowPointers();
    void MoveTowardsTarget(rn::RectTransform& content);
    void ShowShield(bool shown);
    // Content units per screen pixel.
    float UnitsPerPixel(const rn::RectTransform& content) const;

    rn::InputPointers pointerSource_;
    std::vector<rn::PointerSample> pointers_;
    PointerDrag drag_;
};
