#include "game/replay/ScreenTargets.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Quoted.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

namespace {

std::string Show(glm::vec2 point) {
    std::ostringstream text;
    text << "(" << point.x << ", " << point.y << ")";
    return text.str();
}

bool IsWithin(const rn::Transform& transform, const rn::GameObject& ancestor) {
    for (const rn::Transform* t = &transform; t; t = t->parent()) {
        if (&t->gameObject() == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

ScreenTarget ProjectWorldPoint(glm::vec3 world) {
    const rn::Camera* camera = rn::Camera::main();
    if (!camera) {
        return {std::nullopt, "no main camera to see the world point through"};
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const glm::vec2 point(screen.x, screen.y);
    if (screen.z <= 0.0f) {
        return {std::nullopt, "the world point is behind the main camera"};
    }
    if (point.x < 0.0f || point.y < 0.0f || point.x > static_cast<float>(rn::Screen::width) ||
        point.y > static_cast<float>(rn::Screen::height)) {
        return {std::nullopt, "the world point is off the screen, at " + Show(point)};
    }
    return {point, ""};
}

ScreenTarget InterfaceElementCentre(std::string_view objectName) {
    rn::GameObject* element = rn::GameObject::Find(objectName);
    if (!element) {
        return {std::nullopt, "no active object is named \"" + std::string(objectName) + "\""};
    }
    auto* rect = element->GetComponent<rn::RectTransform>();
    if (!rect) {
        return {std::nullopt, rn::Quoted(objectName) + " is not an interface element"};
    }
    rect->SyncWithAncestors();
    const glm::vec2 centre = rect->WorldRect().center();
    const auto hits = rn::RaycastAll(centre);
    if (hits.empty()) {
        return {centre, "nothing at the centre " + Show(centre) + " of \"" + std::string(objectName) +
                            "\" takes the pointer"};
    }
    if (!IsWithin(hits.front().gameObject->transform(), *element)) {
        return {centre, "\"" + hits.front().gameObject->name() + "\" covers \"" + std::string(objectName) +
                            "\" at " + Show(centre)};
    }
    return {centre, ""};
}
