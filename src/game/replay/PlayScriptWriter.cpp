/*
 * Turns a play script back into JSON text. PlayScriptText writes the start settings first and the
 * steps last; it gets a step's JSON from StepJson, which visits the action to choose the keys and
 * then adds the note. Holds and timeouts, kept as frame counts, go out in seconds, while plain
 * waits and windows stay in frames. Unset optional fields leave no key behind, so a missing key
 * means an unset field. The ordered JSON type keeps keys in the order they are added, which fixes
 * the layout of a step.
 */
#include "game/replay/PlayScriptWriter.h"

#include "game/frame/EnumList.h"
#include "game/replay/EventPayloadJson.h"
#include "game/save/SaveObjectJson.h"

namespace {

using json = nlohmann::ordered_json;

// A point with y exactly 0 is cut to two numbers, x and z, so (3, 0, 5) gives 3 and 5. At any
// other height the whole vector is written, or the height would be lost.
json PointJson(glm::vec3 point) {
    return point.y == 0.0f ? json::array({json(PayloadJson(point.x)), json(PayloadJson(point.z))})
                           : json(PayloadJson(point));
}

// The cast comes before the division, so half of kFramesPerSecond gives 0.5 and not 0.
double Seconds(int frames) {
    return static_cast<double>(frames) / kFramesPerSecond;
}

// Each kind of target gets its own key, which is what tells pixels, world points and named
// elements apart in the text.
json TargetJson(const step::PointerTarget& target) {
    struct {
        json operator()(const step::ScreenPoint& p) const {
            return {{"pointer", json(PayloadJson(p.pixels))}};
        }
        json operator()(const step::WorldPoint& p) const { return {{"pointerWorld", PointJson(p.position)}}; }
        json operator()(const step::InterfaceElement& e) const { return {{"pointerOn", e.name}}; }
    } visitor;
    return std::visit(visitor, target);
}

// Adds to the object it is given: waits pass their outer object, expectations the one inside
// "expect". Without "since" the window counts from the frame the step began.
void AddWindow(json& j, const std::optional<step::FrameWindow>& window) {
    if (window) {
        j["within"] = json::array({window->from, window->to});
        if (window->since) {
            j["since"] = *window->since;
        }
    }
}

// The tests ask whether a field is set, not what it holds, so a "shown" of false is still written.
json CheckJson(const step::InterfaceCheck& check) {
    json j = {{"ui", check.element}};
    if (check.text) {
        j["text"] = *check.text;
    }
    if (check.textContains) {
        j["textContains"] = *check.textContains;
    }
    if (check.shown) {
        j["shown"] = *check.shown;
    }
    if (check.interactable) {
        j["interactable"] = *check.interactable;
    }
    return j;
}

// std::visit needs an overload for each kind of action, so a new kind does not compile until it is
// given one here.
json ActionJson(const step::Action& action) {
    struct {
        json operator()(const step::MovePointer& s) const { return TargetJson(s.target); }
        json operator()(const step::Press& s) const { return {{"press", s.control}}; }
        json operator()(const step::Hold& s) const {
            json j = {{"hold", s.control}};
            // Without a length the button stays down until a release step. Leaving "seconds" out
            // keeps that apart from a hold of 0 seconds.
            if (s.frames) {
                j["seconds"] = Seconds(*s.frames);
            }
            return j;
        }
        json operator()(const step::Release& s) const { return {{"release", s.control}}; }
        json operator()(const step::Scroll& s) const { return {{"scroll", json(PayloadJson(s.notches))}}; }
        json operator()(const step::Click& s) const { return {{"click", s.element}}; }
        json operator()(const step::Place& s) const { return {{"place", PointJson(s.point)}}; }
        json operator()(const step::TurnTo& s) const {
            return {{"turnTo", PointJson(s.point)}, {"timeout", Seconds(s.timeoutFrames)}};
        }
        json operator()(const step::Select& s) const { return {{"select", EnumName(s.ability)}}; }
        json operator()(const step::Act&) const { return {{"act", true}}; }
        json operator()(const step::Wait& s) const { return {{"waitFrames", s.frames}}; }
        json operator()(const step::WaitForEvent& s) const {
            json j = {{"waitFor", s.event}};
            // A window takes the place of the timeout: the runner ignores timeoutFrames when there
            // is one, so one of the two is written.
            if (!s.within) {
                j["timeout"] = Seconds(s.timeoutFrames);
            }
            if (s.payload) {
                j["payload"] = json(*s.payload);
            }
            AddWindow(j, s.within);
            return j;
        }
        json operator()(const step::WaitForInterface& s) const {
            json j = {{"waitFor", CheckJson(s.check)}};
            if (!s.within) {
                j["timeout"] = Seconds(s.timeoutFrames);
            }
            AddWindow(j, s.within);
            return j;
        }
        json operator()(const step::ExpectInterface& s) const {
            json what = CheckJson(s.check);
            AddWindow(what, s.within);
            return {{"expect", what}};
        }
        json operator()(const step::WaitForScene& s) const {
            return {{"waitForScene", s.scene}, {"timeout", Seconds(s.timeoutFrames)}};
        }
        json operator()(const step::ExpectEvent& s) const {
            json what = {{"event", s.event}};
            if (s.payload) {
                what["payload"] = json(*s.payload);
            }
            if (s.times) {
                what["times"] = *s.times;
            }
            AddWindow(what, s.within);
            return {{"expect", what}};
        }
        json operator()(const step::ExpectFlag& s) const {
            // Both inner pairs start with a string, so nlohmann::json makes them an object and not
            // a list of lists.
            return {{"expect", {{"flag", s.flag}, {"value", json(s.value)}}}};
        }
        json operator()(const step::ExpectSave& s) const {
            json what = {{"save", s.pointer}};
            // Range comes before oneOf and oneOf before value, the order the runner checks them
            // in. An empty oneOf counts as not given.
            if (s.range) {
                what["range"] = json::array({s.range->low, s.range->high});
            } else if (!s.oneOf.empty()) {
                what["oneOf"] = json(s.oneOf);
            } else {
                what["value"] = json(s.value);
            }
            if (s.stored) {
                what["stored"] = true;
            }
            return {{"expect", what}};
        }
        json operator()(const step::ExpectLog& s) const {
            json what = {{"log", s.text}};
            if (s.level) {
                constexpr const char* kLevels[] = {"info", "warning", "error"};
                // The level's number is the index, so the names must stand in the order of the
                // enum.
                what["level"] = kLevels[static_cast<int>(*s.level)];
            }
            return {{"expect", what}};
        }
    } visitor;
    return std::visit(visitor, action);
}

}  // namespace

// The runner also quotes this JSON in its failure messages, so a change here shows up there.
json StepJson(const ScriptStep& step) {
    json j = ActionJson(step.action);
    if (!step.note.empty()) {
        j["note"] = step.note;
    }
    return j;
}

// Lays out the outer object by hand, because dump would put the whole script on one line or spread
// every step over many. With seed 7 and no steps the text has four lines: the opening brace,
// "seed": 7 with a comma, "steps": [] and the closing brace.
std::string PlayScriptText(const PlayScript& script) {
    json start = json::object();
    if (script.level) {
        start["level"] = *script.level;
    }
    if (script.seed) {
        start["seed"] = *script.seed;
    }
    if (script.clock) {
        start["clock"] = MomentText(*script.clock);
    }
    if (script.screen) {
        start["screen"] = json::array({script.screen->x, script.screen->y});
    }
    std::string text = "{\n";
    // Ending each entry with a comma is valid because "steps" follows in every case.
    for (const auto& [key, value] : start.items()) {
        text += "  \"" + key + "\": " + value.dump() + ",\n";
    }
    // The save is already JSON text and is added as it is; put into the start object, it would
    // come out as a quoted string.
    if (script.save) {
        text += "  \"save\": " + SaveObjectToJson(*script.save) + ",\n";
    }
    text += "  \"steps\": [";
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
        // The comma goes in front of each step but the first, so none is left after the last.
        text += (i == 0 ? "\n    " : ",\n    ") + StepJson(script.steps[i]).dump();
    }
    text += script.steps.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}
