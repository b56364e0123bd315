/*
 * Builds one line of JSON from the live scene. It lays out each overlay canvas in draw order and
 * sorts the elements into buttons, texts and images, then adds the scene's name, the clock, the
 * screen size, the object tagged Player and the main camera's matrix. Everything is read afresh on
 * each call and nothing is kept between calls.
 */
#include "InterfaceReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "game/replay/InterfaceElements.h"

namespace rn {
namespace {

// Four plain numbers in braces become a JSON array, here [x, y, width, height]; braces holding
// only pairs that start with a string would become an object instead.
nlohmann::json RectJson(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

nlohmann::json VectorJson(glm::vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

// Where the placed ninja stands and faces, so a test can turn it until it faces its target.
nlohmann::json NinjaJson() {
    const GameObject* ninja = GameObject::FindWithTag("Player");
    if (!ninja) {
        // A null keeps the "ninja" key in every line, so a reader can tell "not placed yet" from a
        // changed format.
        return nullptr;
    }
    return {{"position", VectorJson(ninja->transform().position())},
            {"forward", VectorJson(ninja->transform().forward())}};
}

// Looks only at the first hit at the rectangle's middle. A hit on something below the element,
// such as a button's own label, does not count as cover; no hit at all does.
bool CoveredAtCentre(GameObject& element, const Rect& rect) {
    const auto hits = RaycastAll(rect.center());
    return hits.empty() || !hits.front().gameObject->transform().IsChildOf(element.transform());
}

}  // namespace

std::string InterfaceReportLine() {
    nlohmann::json buttons = nlohmann::json::array();
    nlohmann::json texts = nlohmann::json::array();
    nlohmann::json images = nlohmann::json::array();
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        // Rectangles go out as they stand, with no camera projection applied, so canvases in other
        // render modes are left out.
        if (canvas->renderMode() != RenderMode::ScreenSpaceOverlay) {
            continue;
        }
        for (const CanvasElement& element : canvas->LayOut()) {
            GameObject& object = element.graphic->gameObject();
            auto* rectTransform = object.GetComponent<RectTransform>();
            if (!rectTransform) {
                continue;
            }
            // Must come before WorldRect, so the rectangle reflects where the ancestors are now.
            rectTransform->SyncWithAncestors();
            const Rect rect = rectTransform->WorldRect();
            // The three checks are independent: a button whose own graphic is an Image is listed
            // under both buttons and images.
            if (auto* button = object.GetComponent<Button>()) {
                buttons.push_back({{"name", object.name()},
                                   {"address", InterfaceElementAddress(object)},
                                   {"rect", RectJson(rect)},
                                   {"interactable", button->interactable()},
                                   {"covered", CoveredAtCentre(object, rect)}});
            }
            if (dynamic_cast<Image*>(element.graphic)) {
                const glm::vec4 tint = element.graphic->color();
                images.push_back({{"name", object.name()},
                                  {"rect", RectJson(rect)},
                                  {"color", {tint.x, tint.y, tint.z, tint.w}}});
            }
            if (auto* text = dynamic_cast<Text*>(element.graphic); text && !text->text().empty()) {
                texts.push_back({{"name", object.name()},
                                 {"address", InterfaceElementAddress(object)},
                                 {"text", text->text()},
                                 {"rect", RectJson(rect)}});
            }
        }
    }
    nlohmann::json line = {{"scene", SceneManager::GetActiveScene().name()},
                           {"frame", Time::frameCount},
                           {"time", Time::time},
                           {"screen", {Screen::width, Screen::height}},
                           {"buttons", std::move(buttons)},
                           {"texts", std::move(texts)},
                           {"images", std::move(images)},
                           {"ninja", NinjaJson()},
                           {"viewProjection", nullptr}};
    if (const Camera* camera = Camera::main()) {
        const glm::mat4 matrix = camera->View().ViewProjection();
        nlohmann::json values = nlohmann::json::array();
        // glm indexes the column first, so matrix[3][0] lands at index 12 of the 16 values.
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                values.push_back(matrix[column][row]);
            }
        }
        line["viewProjection"] = std::move(values);
    }
    // An indent of -1 keeps the report on one line. The replace handler swaps invalid UTF-8 in
    // names or texts for a replacement character, where the default would throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace rn
