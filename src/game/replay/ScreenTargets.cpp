/*
 * Works out which pixel a pointer step should aim at, from a world point or from an interface
 * element. Both ways return a point, a problem or both, and the caller decides what to do with a
 * point that comes with a problem.
 */
#include "game/replay/ScreenTargets.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Quoted.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "game/replay/InterfaceElements.h"

namespace {

std::string Show(glm::vec2 point) {
    std::ostringstream text;
    text << "(" << point.x << ", " << point.y << ")";
    return text.str();
}

// The climb starts at the transform itself, so an object counts as within itself.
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
    // Depth is tested before the edges, since a point behind the camera can still project to x and
    // y inside the screen.
    if (screen.z <= 0.0f) {
        return {std::nullopt, "the world point is behind the main camera"};
    }
    // The edges count as on the screen: x equal to the width passes.
    if (point.x < 0.0f || point.y < 0.0f || point.x > static_cast<float>(rn::Screen::width) ||
        point.y > static_cast<float>(rn::Screen::height)) {
        return {std::nullopt, "the world point is off the screen, at " + Show(point)};
    }
    return {point, ""};
}

ScreenTarget InterfaceElementCentre(std::string_view address) {
    const ElementLookup found = FindInterfaceElement(address, ElementUse::Point);
    if (!found.element) {
        return {std::nullopt, found.problem};
    }
    rn::GameObject& element = *found.element;
    const std::string name = rn::Quoted(address);
    if (!element.activeInHierarchy()) {
        return {std::nullopt, name + " is not active"};
    }
    auto* rect = element.GetComponent<rn::RectTransform>();
    rect->SyncWithAncestors();
    const glm::vec2 centre = rect->WorldRect().center();
    const auto hits = rn::RaycastAll(centre);
    if (hits.empty()) {
        // The centre is returned along with the problem, so the click can still be made.
        return {centre, "nothing at the centre " + Show(centre) + " of " + name + " takes the pointer"};
    }
    // The first hit is taken as the one that gets the pointer. It may be a child, such as a label
    // inside a button, and still count as the element.
    if (!IsWithin(hits.front().gameObject->transform(), element)) {
        return {centre,
                rn::Quoted(hits.front().gameObject->name()) + " covers " + name + " at " + Show(centre)};
    }
    return {centre, ""};
}
