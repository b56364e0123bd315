/*
 * Turns a written address into the one interface element it names, reads what that element shows,
 * and writes an address back from an element. An address is first split into names with optional
 * indexes, then each name is searched for below what the name before it found. When several
 * objects fit, the canvases are laid out to learn which are shown, and a raycast tells which are
 * covered. The search and the address writer share LoadedRoots and CollectOutermost, so both count
 * "[n]" alike; a change to one must hold for the other.
 */
#include "game/replay/InterfaceElements.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quoted.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"

namespace {

using rn::Quoted;

using rn::GameObject;

// A faded-out graphic is still laid out but shows nothing.
constexpr float kInvisibleAlpha = 0.01f;

// "TaskRow[2]" becomes the name "TaskRow" and the index 2; without brackets the index stays empty
// and every match goes on to the next name.
struct AddressPart {
    std::string name;
    std::optional<int> index;  // from 1
};

std::optional<std::vector<AddressPart>> ParseAddress(std::string_view address, std::string& problem) {
    std::vector<AddressPart> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = address.find('/', start);
        std::string_view part =
            address.substr(start, slash == std::string_view::npos ? slash : slash - start);
        AddressPart parsed;
        if (part.ends_with(']')) {
            const std::size_t open = part.rfind('[');
            // For "TaskRow[2]", open is 7 and the size 10, so one character, "2", is taken.
            // Without a '[' open is npos and open + 1 wraps to 0, which keeps substr in range
            // until the test below refuses the part.
            const std::string_view digits = part.substr(open + 1, part.size() - open - 2);
            int index = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            if (open == std::string_view::npos || error != std::errc() ||
                end != digits.data() + digits.size() || index < 1) {
                problem = "in " + Quoted(address) + ", " + Quoted(part) +
                          " is not a name with an index from 1 like \"TaskRow[2]\"";
                return std::nullopt;
            }
            parsed.index = index;
            part = part.substr(0, open);
        }
        // Also catches an empty address, a leading, doubled or trailing '/', and a bare "[2]".
        if (part.empty()) {
            problem = "an element address is names joined by '/' like \"TaskRow[2]/Collect\", not " +
                      Quoted(address);
            return std::nullopt;
        }
        parsed.name = std::string(part);
        parts.push_back(std::move(parsed));
        if (slash == std::string_view::npos) {
            return parts;
        }
        start = slash + 1;
    }
}

// The active scene's roots come first, then the persistent ones. This order decides what "[n]"
// means for a first name.
std::vector<GameObject*> LoadedRoots() {
    rn::World& world = rn::World::Get();
    std::vector<GameObject*> roots = world.ActiveScene().GetRootGameObjects();
    for (GameObject* root : world.PersistentScene().GetRootGameObjects()) {
        roots.push_back(root);
    }
    return roots;
}

// The first objects of that name on each branch below `object` (or `object` itself).
void CollectOutermost(GameObject& object, std::string_view name, bool includeSelf,
                      std::vector<GameObject*>& found) {
    // Leaves out the whole branch, so objects on their way out do not shift the index of the
    // others.
    if (object.IsBeingDestroyed()) {
        return;
    }
    if (includeSelf && object.name() == name) {
        found.push_back(&object);
        return;
    }
    for (rn::Transform* child : object.transform().children()) {
        CollectOutermost(child->gameObject(), name, true, found);
    }
}

// The mode is taken from the root canvas, so an element in a nested canvas counts by the canvas at
// the top.
bool IsInterfaceElement(const GameObject& object) {
    if (!object.GetComponent<rn::RectTransform>()) {
        return false;
    }
    rn::Canvas* canvas = object.GetComponentInParent<rn::Canvas>();
    return canvas && canvas->rootCanvas().renderMode() == rn::RenderMode::ScreenSpaceOverlay;
}

// Narrows the scopes name by name. The index counts through the matches of all scopes together:
// with three rows holding one Collect apiece, "Row/Collect[3]" is the third row's. Matches do not
// nest, so no object turns up twice.
std::vector<GameObject*> Matching(const std::vector<AddressPart>& parts) {
    std::vector<GameObject*> scopes;
    bool top = true;
    for (const AddressPart& part : parts) {
        std::vector<GameObject*> found;
        if (top) {
            for (GameObject* root : LoadedRoots()) {
                CollectOutermost(*root, part.name, true, found);
            }
        } else {
            for (GameObject* scope : scopes) {
                CollectOutermost(*scope, part.name, false, found);
            }
        }
        // An index past the end empties the list, and the names after it then find nothing.
        if (part.index) {
            found = *part.index <= static_cast<int>(found.size())
                        ? std::vector<GameObject*>{found[static_cast<std::size_t>(*part.index - 1)]}
                        : std::vector<GameObject*>{};
        }
        scopes = std::move(found);
        top = false;
    }
    // Filtering comes last, so an object outside the interface can still be a step of the path and
    // counts in "[n]".
    std::erase_if(scopes, [](const GameObject* object) { return !IsInterfaceElement(*object); });
    return scopes;
}

rn::Rect ScreenRectOf(const rn::CanvasElement& element) {
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)}) {
        const glm::vec4 world = element.toWorld * glm::vec4(element.context.rect.PointAt(corner), 0.0f, 1.0f);
        low = glm::min(low, glm::vec2(world));
        high = glm::max(high, glm::vec2(world));
    }
    return rn::Rect::MinMax(low, high);
}

bool OnScreen(const rn::Rect& rect) {
    return rect.xMax() > 0.0f && rect.yMax() > 0.0f && rect.xMin() < static_cast<float>(rn::Screen::width) &&
           rect.yMin() < static_cast<float>(rn::Screen::height);
}

bool ShowsSomething(rn::CanvasElement& element) {
    if (element.graphic->drawnColor().w < kInvisibleAlpha || !OnScreen(ScreenRectOf(element))) {
        return false;
    }
    // A text without glyphs draws nothing, even when its graphic has a visible colour and a place
    // on the screen.
    auto* text = dynamic_cast<rn::Text*>(element.graphic);
    return !text || !text->Layout().glyphs.empty();
}

// Every object with something of it (itself or an element inside it) visible on the screen now.
std::unordered_set<const GameObject*> ShownObjects() {
    std::unordered_set<const GameObject*> shown;
    for (rn::Canvas* canvas : rn::Canvas::RootCanvasesInDrawOrder()) {
        if (canvas->renderMode() != rn::RenderMode::ScreenSpaceOverlay) {
            continue;
        }
        for (rn::CanvasElement& element : canvas->LayOut()) {
            if (!ShowsSomething(element)) {
                continue;
            }
            for (const rn::Transform* t = &element.graphic->transform(); t; t = t->parent()) {
                // An object already in the set brought its ancestors with it, so the climb can
                // stop.
                if (!shown.insert(&t->gameObject()).second) {
                    break;
                }
            }
        }
    }
    return shown;
}

// A hit on something inside the element, such as a button's label, still counts as reaching it. No
// hit at all counts as covered.
bool CoveredAtCentre(GameObject& element, const rn::Rect& rect) {
    const auto hits = rn::RaycastAll(rect.center());
    return hits.empty() || !hits.front().gameObject->transform().IsChildOf(element.transform());
}

// An element with its own text gives it even when hidden; labels inside it are gathered only when
// shown.
std::string ShownTexts(const GameObject& element, const std::unordered_set<const GameObject*>& shown) {
    if (const rn::Text* own = element.GetComponent<rn::Text>()) {
        return own->text();
    }
    std::string text;
    for (const rn::Text* label : element.GetComponentsInChildren<rn::Text>()) {
        if (shown.contains(&label->gameObject())) {
            text.append(text.empty() ? "" : "\n").append(label->text());
        }
    }
    return text;
}

ElementState ReadWith(GameObject& element, const std::unordered_set<const GameObject*>& shown) {
    ElementState state;
    // Must be there: candidates from Matching have passed IsInterfaceElement, and callers of
    // ReadInterfaceElement have to bring such an element too.
    auto* layout = element.GetComponent<rn::RectTransform>();
    layout->SyncWithAncestors();
    state.rect = layout->WorldRect();
    state.shown = shown.contains(&element);
    // Hidden counts as covered, which skips the raycast and makes `interactable` false as well.
    state.covered = !state.shown || CoveredAtCentre(element, state.rect);
    const rn::Button* button = element.GetComponent<rn::Button>();
    state.button = button != nullptr;
    state.interactable = button && button->isActiveAndEnabled() && button->interactable() && !state.covered;
    state.text = ShownTexts(element, shown);
    return state;
}

std::string Listed(const std::vector<GameObject*>& candidates,
                   const std::unordered_set<const GameObject*>& shown) {
    std::string text;
    for (GameObject* candidate : candidates) {
        const ElementState state = ReadWith(*candidate, shown);
        text += (text.empty() ? "" : ", ") + Quoted(InterfaceElementAddress(*candidate)) +
                (!state.shown    ? " (hidden)"
                 : state.covered ? " (covered)"
                                 : "");
    }
    return text;
}

}  // namespace

// Looks at the spelling alone, so a script can be checked before any scene is loaded.
std::optional<std::string> ElementAddressProblem(std::string_view address) {
    std::string problem;
    if (!ParseAddress(address, problem)) {
        return problem;
    }
    return std::nullopt;
}

ElementLookup FindInterfaceElement(std::string_view address, ElementUse use) {
    std::string problem;
    const std::optional<std::vector<AddressPart>> parts = ParseAddress(address, problem);
    if (!parts) {
        return {nullptr, problem};
    }
    const std::vector<GameObject*> candidates = Matching(*parts);
    if (candidates.empty()) {
        return {nullptr, "no interface element is at " + Quoted(address)};
    }
    // A single match is returned even when hidden, without laying anything out.
    if (candidates.size() == 1) {
        return {candidates.front(), ""};
    }
    const std::unordered_set<const GameObject*> shown = ShownObjects();
    std::vector<GameObject*> best;
    // For Point the first pass wants shown and uncovered elements and the second settles for shown
    // ones. For Read both passes are alike. When everything is hidden, both come back empty and
    // the error below lists the candidates.
    for (const bool wantUncovered : {use == ElementUse::Point, false}) {
        best.clear();
        for (GameObject* candidate : candidates) {
            const ElementState state = ReadWith(*candidate, shown);
            if (state.shown && (!wantUncovered || !state.covered)) {
                best.push_back(candidate);
            }
        }
        if (!best.empty()) {
            break;
        }
    }
    if (best.size() == 1) {
        return {best.front(), ""};
    }
    return {nullptr, Quoted(address) + " fits " + std::to_string(candidates.size()) +
                         " interface elements, name one by its address: " + Listed(candidates, shown)};
}

ElementState ReadInterfaceElement(GameObject& element) {
    return ReadWith(element, ShownObjects());
}

std::string InterfaceElementAddress(const GameObject& element) {
    std::vector<GameObject*> chain;
    for (const rn::Transform* t = &element.transform(); t; t = t->parent()) {
        chain.push_back(&t->gameObject());
    }
    std::reverse(chain.begin(), chain.end());
    std::string address;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        std::vector<GameObject*> namesakes;
        if (i == 0) {
            for (GameObject* root : LoadedRoots()) {
                CollectOutermost(*root, chain[i]->name(), true, namesakes);
            }
        } else {
            // Searches as Matching does, so namesakes deeper in sibling branches count as well.
            // The second of three "TaskRow" becomes "TaskRow[2]", a lone one stays bare.
            CollectOutermost(*chain[i - 1], chain[i]->name(), false, namesakes);
        }
        if (i > 0) {
            address.append(1, '/');
        }
        address.append(chain[i]->name());
        if (namesakes.size() > 1) {
            const auto at = std::find(namesakes.begin(), namesakes.end(), chain[i]);
            address.append(1, '[').append(std::to_string(at - namesakes.begin() + 1)).append(1, ']');
        }
    }
    return address;
}
