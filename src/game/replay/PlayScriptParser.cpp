/*
 * Turns the JSON text of a play script into a PlayScript, or into a list of what is wrong with it.
 * ParsePlayScript reads the start conditions first and the steps after them; a step is matched to
 * an entry of the Verbs table, whose function reads it through a StepReader into a step::Action.
 * Readers report a mistake and carry on with a fallback value, so one load can list many mistakes.
 * They share one error list, and a script is handed out only when that list is empty, so the
 * fallbacks are not played.
 */
#include "game/replay/PlayScriptParser.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Quoted.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/RegularFile.h"
#include "game/frame/EnumList.h"
#include "game/level/LevelFileOverride.h"
#include "game/replay/ControlPaths.h"
#include "game/replay/EventTap.h"
#include "game/replay/GameFlags.h"
#include "game/replay/InterfaceElements.h"
#include "game/save/SaveObjectJson.h"

using rn::JsonReader;
using rn::Quoted;

namespace {

constexpr float kDefaultTimeoutSeconds = 10.0f;
// A day is 5,184,000 frames at 60 a second, which fits both an int and the exact whole numbers of
// a float.
constexpr float kLongestSeconds = 24.0f * 3600.0f;

template <class Names>
std::string ListNames(const Names& names) {
    std::string text;
    for (std::string_view name : names) {
        text += (text.empty() ? "" : ", ") + Quoted(name);
    }
    return text;
}

// The value of a step's verb key, read in the terms of that verb.
class StepReader {
public:
    StepReader(const JsonReader& step, std::string_view verb) : step_(step), verb_(verb) {}

    const JsonReader& reader() const { return step_; }
    // The key has to exist, as nothing tests for it here. It does, because ReadStep takes the verb
    // from the step's own keys.
    const nlohmann::json& value() const { return step_.value()[std::string(verb_)]; }
    void Error(const std::string& message) const { step_.ErrorAt(verb_, message); }

    std::string Text() const { return step_.String(verb_, ""); }
    float Number(float min, float max) const { return step_.Number(verb_, 0.0f, min, max); }
    int Integer(int min, int max) const { return step_.Integer(verb_, 0, min, max); }

    // [x, z] on the ground plane, or [x, y, z].
    glm::vec3 Point() const {
        const nlohmann::json& found = value();
        bool numbers = found.is_array() && (found.size() == 2 || found.size() == 3);
        for (std::size_t i = 0; numbers && i < found.size(); ++i) {
            numbers = found[i].is_number();
        }
        if (!numbers) {
            Error("expected a world point [x, z] or [x, y, z], got " + found.dump());
            return glm::vec3(0.0f);
        }
        const auto at = [&](std::size_t i) { return found[i].get<float>(); };
        // [3, 5] becomes (3, 0, 5): the second number is z, not y.
        return found.size() == 2 ? glm::vec3(at(0), 0.0f, at(1)) : glm::vec3(at(0), at(1), at(2));
    }

    glm::vec2 ScreenPoint() const { return step_.Vec2(verb_, glm::vec2(0.0f)); }

    // An interface element's address, "TaskRow[2]/Collect".
    std::string Address() const {
        const std::string address = Text();
        // The address is judged only when the script wrote a text. Otherwise the message would be
        // about the fallback and not about what stands in the file.
        if (std::optional<std::string> problem = ElementAddressProblem(address);
            problem && value().is_string()) {
            Error(*problem);
        }
        return address;
    }

    std::string Control() const {
        const std::string name = Text();
        std::string problem;
        if (std::optional<std::string> path = PressableControl(name, problem)) {
            return *path;
        }
        if (!name.empty()) {
            Error(problem);
        }
        return name;
    }

    // Takes its own reader because the name may stand in the step itself, as with "waitFor", or in
    // the object under "expect". An empty name skips the lookup.
    std::string EventName(const JsonReader& reader, std::string_view key) const {
        const std::string name = reader.RequiredString(key);
        if (!name.empty() && !EventTap::IsEvent(name)) {
            reader.ErrorAt(key, "no event named " + Quoted(name));
        }
        return name;
    }

    int TimeoutFrames() const {
        // The shortest timeout accepted is one frame; without the key it is 10 s, or 600 frames.
        return FramesOf(step_.Number("timeout", kDefaultTimeoutSeconds, kFrameSeconds, kLongestSeconds));
    }

    // No key gives nothing, which is different from an empty list: the first lets an event match
    // whatever its arguments, the second is a payload to compare.
    std::optional<nlohmann::json> Payload(const JsonReader& reader) const {
        if (!reader.Has("payload")) {
            return std::nullopt;
        }
        const nlohmann::json& payload = reader.value()["payload"];
        if (!payload.is_array()) {
            reader.ErrorAt("payload", "expected the event's arguments as a list, got " + payload.dump());
        }
        return payload;
    }

    // "within": [from, to] and "since": event, as `reader` has them.
    std::optional<step::FrameWindow> Window(const JsonReader& reader) const {
        if (!reader.Has("within")) {
            if (reader.Has("since")) {
                reader.ErrorAt("since",
                               "\"since\" names where a \"within\" window is counted from; give one");
            }
            return std::nullopt;
        }
        const nlohmann::json& bounds = reader.value()["within"];
        // The unsigned tests come before the numbers are read, so -1 or 0.5 is refused and not
        // converted. Comparing as 64-bit values keeps a huge number from wrapping; with the last
        // limit passed, both bounds fit an int below.
        const bool frames =
            bounds.is_array() && bounds.size() == 2 && bounds[0].is_number_unsigned() &&
            bounds[1].is_number_unsigned() &&
            bounds[0].get<std::uint64_t>() <= bounds[1].get<std::uint64_t>() &&
            bounds[1].get<std::uint64_t>() <= static_cast<std::uint64_t>(FramesOf(kLongestSeconds));
        if (!frames) {
            reader.ErrorAt("within", "expected whole frames [from, to] with from <= to, like [0, 30]; got " +
                                         bounds.dump());
            return std::nullopt;
        }
        step::FrameWindow window{bounds[0].get<int>(), bounds[1].get<int>(), std::nullopt};
        if (reader.Has("since")) {
            window.since = EventName(reader, "since");
        }
        return window;
    }

    step::InterfaceCheck Check(const JsonReader& reader) const {
        step::InterfaceCheck check{reader.RequiredString("ui"), std::nullopt, std::nullopt, std::nullopt,
                                   std::nullopt};
        if (std::optional<std::string> problem = ElementAddressProblem(check.element);
            problem && reader.Has("ui")) {
            reader.ErrorAt("ui", *problem);
        }
        if (reader.Has("text")) {
            check.text = reader.RequiredString("text");
        }
        if (reader.Has("textContains")) {
            check.textContains = reader.RequiredString("textContains");
        }
        if (reader.Has("shown")) {
            check.shown = reader.Bool("shown", true);
        }
        if (reader.Has("interactable")) {
            check.interactable = reader.Bool("interactable", true);
        }
        // Without one of these parts the check would have nothing to compare and would hold for
        // whatever the element shows.
        if (!check.text && !check.textContains && !check.shown && !check.interactable) {
            reader.Error(
                "an interface check gives \"text\", \"textContains\", \"shown\" or \"interactable\"");
        }
        return check;
    }

private:
    const JsonReader& step_;
    std::string_view verb_;
};

// "range": [low, high] or "oneOf": [...] instead of "value".
void ReadAllowedValues(const JsonReader& what, step::ExpectSave& expect) {
    // Counts the keys so that none and several are refused alike: "value" with "range" gives 2, an
    // expectation without any gives 0.
    const int given = (what.Has("value") ? 1 : 0) + (what.Has("oneOf") ? 1 : 0) + (what.Has("range") ? 1 : 0);
    if (given != 1) {
        what.Error("a save expectation gives one of \"value\", \"oneOf\" or \"range\"");
        return;
    }
    if (what.Has("value")) {
        expect.value = what.value()["value"];
    } else if (what.Has("oneOf")) {
        const nlohmann::json& values = what.value()["oneOf"];
        if (!values.is_array() || values.empty()) {
            what.ErrorAt("oneOf", "expected a list of the values allowed, got " + values.dump());
            return;
        }
        expect.oneOf = values.get<std::vector<nlohmann::json>>();
    } else {
        const nlohmann::json& range = what.value()["range"];
        // Equal ends are accepted: [3, 3] allows just 3. The number tests run before the two are
        // compared, as get<double> throws on a text.
        if (!range.is_array() || range.size() != 2 || !range[0].is_number() || !range[1].is_number() ||
            range[0].get<double>() > range[1].get<double>()) {
            what.ErrorAt("range", "expected numbers [low, high] with low <= high, got " + range.dump());
            return;
        }
        expect.range = step::NumberRange{range[0].get<double>(), range[1].get<double>()};
    }
}

// The first key found in the order event, ui, flag, save, log decides the kind, and AllowOnly then
// checks the rest against it. So an object with both "event" and "flag" is read as an event, and
// "flag" is the key reported.
step::Action ReadExpectation(const StepReader& step) {
    const JsonReader& outer = step.reader();
    const std::optional<JsonReader> what = outer.Object("expect");
    if (!what) {
        return step::ExpectLog{};
    }
    if (what->Has("event")) {
        what->AllowOnly({"event", "payload", "times", "within", "since"});
        step::ExpectEvent expect{step.EventName(*what, "event"), step.Payload(*what), std::nullopt,
                                 step.Window(*what)};
        if (what->Has("times")) {
            // Zero is accepted and expects that the event has not been raised.
            expect.times = what->Integer("times", 0, 0);
        }
        return expect;
    }
    if (what->Has("ui")) {
        what->AllowOnly({"ui", "text", "textContains", "shown", "interactable", "within", "since"});
        return step::ExpectInterface{step.Check(*what), step.Window(*what)};
    }
    if (what->Has("flag")) {
        what->AllowOnly({"flag", "value"});
        const std::string flag = what->RequiredString("flag");
        if (!flag.empty() && !IsGameFlag(flag)) {
            what->ErrorAt("flag", "no flag named " + Quoted(flag));
        }
        // Null must not take the place of a missing value: JsonMatches is declared to fit null to
        // anything, so the check would hold whatever the flag is.
        if (!what->Has("value")) {
            what->ErrorAt("value", "required key is missing");
            return step::ExpectFlag{flag, nullptr};
        }
        return step::ExpectFlag{flag, what->value()["value"]};
    }
    if (what->Has("save")) {
        what->AllowOnly({"save", "value", "oneOf", "range", "stored"});
        std::string pointer = what->RequiredString("save");
        // The leading '/' may be left out: "levelInfos/0/stars" becomes "/levelInfos/0/stars". An
        // empty text stays empty.
        if (!pointer.empty() && pointer.front() != '/') {
            pointer.insert(pointer.begin(), '/');
        }
        // Built only for its syntax check, which throws for a bad escape such as "/a~2". Whether
        // the save record has such a field is not looked at here.
        try {
            (void)nlohmann::json::json_pointer(pointer);
        } catch (const nlohmann::json::exception&) {
            what->ErrorAt("save", "not a JSON pointer like \"/levelInfos/0/stars\": " + Quoted(pointer));
        }
        step::ExpectSave expect{pointer, nullptr, what->Bool("stored", false)};
        ReadAllowedValues(*what, expect);
        return expect;
    }
    if (what->Has("log")) {
        what->AllowOnly({"log", "level"});
        step::ExpectLog expect{what->RequiredString("log"), std::nullopt};
        if (what->Has("level")) {
            // Choice gives a position in this list, which is cast straight to rn::LogLevel, so
            // both must keep the same order.
            expect.level = static_cast<rn::LogLevel>(what->Choice("level", {"info", "warning", "error"}, 0));
        }
        return expect;
    }
    what->Error("an expectation names one of \"event\", \"ui\", \"flag\", \"save\" or \"log\"");
    return step::ExpectLog{};
}

// An event's name, or an interface check as an object. A window, when given, is the timeout.
step::Action ReadWaitFor(const StepReader& s) {
    const JsonReader& reader = s.reader();
    // Read from the step, beside "waitFor", while an expectation has its window inside the
    // "expect" object.
    const std::optional<step::FrameWindow> window = s.Window(reader);
    if (window && reader.Has("timeout")) {
        reader.ErrorAt("timeout", "a \"within\" window already says how long to wait; leave the timeout out");
    }
    // A window of [0, 30] gives a timeout of 30 frames, and "timeout" is then not read.
    const int timeout = window ? window->to : s.TimeoutFrames();
    if (s.value().is_object()) {
        const std::optional<JsonReader> what = reader.Object("waitFor");
        what->AllowOnly({"ui", "text", "textContains", "shown", "interactable"});
        if (reader.Has("payload")) {
            reader.ErrorAt("payload", "only an event's wait takes a payload");
        }
        return step::WaitForInterface{s.Check(*what), timeout, window};
    }
    return step::WaitForEvent{s.EventName(reader, "waitFor"), s.Payload(reader), timeout, window};
}

// One kind of step. `modifiers` are the keys allowed beside the verb, apart from "note", which
// ReadStep accepts for every verb; `read` gets a StepReader bound to the verb's key.
struct Verb {
    std::string_view name;
    std::vector<std::string_view> modifiers;
    std::function<step::Action(const StepReader&)> read;
};

// Built on the first call and kept, so the pointers FindVerb gives out stay good. Names must be
// unique, as FindVerb stops at the first match. A modifier must not share its name with a verb, or
// ReadStep would take it for a second one.
const std::vector<Verb>& Verbs() {
    using namespace step;
    static const std::vector<Verb> verbs = {
        {"pointer",
         {},
         [](const StepReader& s) { return Action(MovePointer{ScreenPoint{s.ScreenPoint()}}); }},
        {"pointerWorld", {}, [](const StepReader& s) { return Action(MovePointer{WorldPoint{s.Point()}}); }},
        {"pointerOn",
         {},
         [](const StepReader& s) { return Action(MovePointer{InterfaceElement{s.Address()}}); }},
        {"press", {}, [](const StepReader& s) { return Action(Press{s.Control()}); }},
        {"hold",
         {"seconds"},
         [](const StepReader& s) {
             // Without "seconds" the frames stay empty and the control just goes down; 0.5 s gives
             // 30 frames.
             Hold hold{s.Control(), std::nullopt};
             if (s.reader().Has("seconds")) {
                 hold.frames = FramesOf(s.reader().Number("seconds", 0.0f, 0.0f, kLongestSeconds));
             }
             return Action(hold);
         }},
        {"release", {}, [](const StepReader& s) { return Action(Release{s.Control()}); }},
        {"scroll", {}, [](const StepReader& s) { return Action(Scroll{s.Number(-100.0f, 100.0f)}); }},
        {"click", {}, [](const StepReader& s) { return Action(Click{s.Address()}); }},
        {"place", {}, [](const StepReader& s) { return Action(Place{s.Point()}); }},
        {"turnTo",
         {"timeout"},
         [](const StepReader& s) {
             return Action(TurnTo{s.Point(), s.TimeoutFrames()});
         }},
        {"select",
         {},
         [](const StepReader& s) {
             const std::string name = s.Text();
             const auto ability = EnumFromName<AbilityTipe>(name);
             if (!ability) {
                 s.Error("expected one of " + ListNames(NamesOf<AbilityTipe>()) + ", got " +
                         s.value().dump());
             }
             // Attack only fills the field after an unknown name has been reported.
             return Action(Select{ability.value_or(AbilityTipe::Attack)});
         }},
        {"act",
         {},
         [](const StepReader& s) {
             // The bare word "act" arrives here as true, put there by ReadSteps; false or a number
             // is refused.
             if (s.value() != true) {
                 s.Error("write \"act\" or {\"act\": true}");
             }
             return Action(Act{});
         }},
        {"wait",
         {},
         [](const StepReader& s) { return Action(Wait{FramesOf(s.Number(0.0f, kLongestSeconds))}); }},
        {"waitFrames",
         {},
         [](const StepReader& s) { return Action(Wait{s.Integer(0, FramesOf(kLongestSeconds))}); }},
        {"waitFor", {"payload", "timeout", "within", "since"}, ReadWaitFor},
        {"waitForScene",
         {"timeout"},
         [](const StepReader& s) {
             return Action(WaitForScene{s.Text(), s.TimeoutFrames()});
         }},
        {"expect", {}, ReadExpectation},
    };
    return verbs;
}

// Null is an ordinary answer: ReadStep also asks about keys that turn out to be modifiers or
// notes.
const Verb* FindVerb(std::string_view name) {
    for (const Verb& verb : Verbs()) {
        if (verb.name == name) {
            return &verb;
        }
    }
    return nullptr;
}

std::string VerbNames() {
    std::string text;
    for (const Verb& verb : Verbs()) {
        text += (text.empty() ? "" : ", ") + Quoted(verb.name);
    }
    return text;
}

std::optional<ScriptStep> ReadStep(const JsonReader& reader) {
    if (!reader.IsObject()) {
        reader.Error("a step is an object such as {\"wait\": 1}, or a bare \"act\"");
        return std::nullopt;
    }
    const Verb* verb = nullptr;
    // The verb is looked for before the other keys are judged, because the keys come in sorted
    // order: in {"payload": [], "waitFor": "X"} the modifier is met before the verb that allows
    // it.
    for (const auto& [key, unused] : reader.value().items()) {
        if (const Verb* found = FindVerb(key)) {
            if (verb) {
                reader.Error("one verb per step, got " + Quoted(verb->name) + " and " + Quoted(found->name));
                return std::nullopt;
            }
            verb = found;
        }
    }
    if (!verb) {
        reader.Error("a step names one of " + VerbNames() + "; got " + reader.value().dump());
        return std::nullopt;
    }
    for (const auto& [key, unused] : reader.value().items()) {
        // Unknown keys are reported one by one and the step is still read, so errors in its values
        // show up in the same load.
        if (key != verb->name && key != "note" &&
            std::find(verb->modifiers.begin(), verb->modifiers.end(), key) == verb->modifiers.end()) {
            std::vector<std::string_view> known = verb->modifiers;
            known.push_back("note");
            reader.ErrorAt(
                key, "unknown key for a " + Quoted(verb->name) + " step (known: " + ListNames(known) + ")");
        }
    }
    ScriptStep step{verb->read(StepReader(reader, verb->name)), reader.path(), reader.String("note", "")};
    return step;
}

std::vector<ScriptStep> ReadSteps(const JsonReader& root, std::vector<std::string>& errors) {
    std::vector<ScriptStep> steps;
    for (const JsonReader& item : root.Array("steps")) {
        // A bare verb stands for {"verb": true}.
        if (item.value().is_string()) {
            // The new object has a name because the reader works on it during the call. It keeps
            // the path of the original item, so errors point to the script as written. A bare
            // "wait" becomes {"wait": true} and is left for that verb's reader to judge.
            const nlohmann::json expanded = nlohmann::json::object({{item.value().get<std::string>(), true}});
            if (auto step = ReadStep(JsonReader(expanded, item.path(), errors))) {
                steps.push_back(*std::move(step));
            }
        } else if (auto step = ReadStep(item)) {
            steps.push_back(*std::move(step));
        }
    }
    if (!root.Has("steps")) {
        root.ErrorAt("steps", "required key is missing");
    }
    return steps;
}

// A level file given by its place from the script's folder; the script may not reach outside it.
std::optional<std::filesystem::path> LevelFileBeside(const JsonReader& root,
                                                     const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const std::string given = root.String("levelFile", "");
    // Normalising first shows where the path ends up: "a/../b.json" becomes "b.json" and passes,
    // "a/../../b.json" becomes "../b.json" and is refused.
    const fs::path relative = fs::path(given).lexically_normal();
    if (given.empty() || relative.has_root_path() || relative.empty() || *relative.begin() == "..") {
        root.ErrorAt("levelFile",
                     "expected a level file inside the script's folder, like \"fixtures/arena.json\"; " +
                         Quoted(given) + " is outside it");
        return std::nullopt;
    }
    std::error_code error;
    // The text alone cannot show a symbolic link, so both paths are resolved on disk.
    // weakly_canonical also takes a path whose end does not exist; a missing file gets its own
    // message further down.
    const fs::path home = fs::weakly_canonical(fs::absolute(folder, error), error);
    const fs::path file = fs::weakly_canonical(home / relative, error);
    // Compares part by part: the file lies inside when the whole of `home` is its beginning. With
    // a home of /a/play, /a/play2/x.json differs at the last name of the home, which a comparison
    // of characters would miss.
    if (error || std::mismatch(home.begin(), home.end(), file.begin(), file.end()).first != home.end()) {
        root.ErrorAt("levelFile", Quoted(given) + " leads outside the script's folder " + home.string());
        return std::nullopt;
    }
    if (!fs::is_regular_file(file, error)) {
        root.ErrorAt("levelFile", "no level file " + file.string());
        return std::nullopt;
    }
    return file;
}

// Fills in what the script gives and leaves the other members empty. `errors` is the list behind
// `root`, passed along for the save problems, which arrive as plain texts.
void ReadStart(const JsonReader& root, PlayScript& script, const std::filesystem::path& folder,
               std::vector<std::string>& errors) {
    if (root.Has("levelFile")) {
        if (root.Has("level")) {
            root.ErrorAt("levelFile", "a script plays one level: give \"level\" or \"levelFile\", not both");
        } else {
            script.levelFile = LevelFileBeside(root, folder);
        }
    }
    if (root.Has("level")) {
        const std::string level = root.String("level", "");
        if (!ShippedLevelFile(level)) {
            root.ErrorAt("level",
                         "no level file " + Quoted(level) +
                             " in the game's levels folder (give a plain file name like \"01.json\")");
        }
        script.level = level;
    }
    if (root.Has("seed")) {
        // The limits keep the number from 0 to the largest int, so the cast loses nothing.
        script.seed = static_cast<std::uint32_t>(root.Integer("seed", 0, 0, std::numeric_limits<int>::max()));
    }
    if (root.Has("screen")) {
        // Beyond what any window or framebuffer can be, and past int once converted.
        constexpr float kLargestSide = 16384.0f;
        glm::vec2 size = root.Vec2("screen", glm::vec2(1280.0f, 720.0f));
        // Both refusals put back 1280 by 720, because a float beyond an int's range must not reach
        // the ivec2 conversion below.
        if (size.x < 1.0f || size.y < 1.0f || size.x != std::floor(size.x) || size.y != std::floor(size.y)) {
            root.ErrorAt("screen", "expected a size in whole pixels like [1280, 720]");
            size = glm::vec2(1280.0f, 720.0f);
        } else if (size.x > kLargestSide || size.y > kLargestSide) {
            root.ErrorAt("screen", "at most 16384 pixels a side");
            size = glm::vec2(1280.0f, 720.0f);
        }
        script.screen = glm::ivec2(size);
    }
    if (root.Has("clock")) {
        const std::string text = root.String("clock", "");
        script.clock = MomentFromText(text);
        if (!script.clock) {
            root.ErrorAt("clock",
                         "expected a date and time like \"2026-12-23 09:30:00\", not " + Quoted(text));
        }
    }
    // A shipped solution states the fewest stars it wins with; its test reads the number, the run
    // only checks that it is one.
    if (root.Has("expectStars")) {
        root.Integer("expectStars", 0, 0, 3);
    }
    if (std::optional<JsonReader> save = root.Object("save")) {
        std::vector<std::string> problems;
        // The record is written out again because SaveObjectFromJson reads text. Its problems know
        // nothing of the script around it, so "/save" is put in front.
        script.save = SaveObjectFromJson(save->value().dump(), problems);
        for (const std::string& problem : problems) {
            errors.push_back("/save" + problem);
        }
    }
}

}  // namespace

// Text that is not JSON ends the load at once with one error. Otherwise the steps are read even
// when the start has mistakes. The folder of `fileName` is where a "levelFile" is looked for, so
// the name must be the script's real path when it uses one.
ScriptLoad ParsePlayScript(std::string_view text, const std::string& fileName) {
    ScriptLoad load;
    std::string syntaxError;
    const std::optional<nlohmann::json> document = rn::ParseJson(text, syntaxError);
    if (!document) {
        load.errors.push_back(fileName + ": not JSON: " + syntaxError);
        return load;
    }
    std::vector<std::string> errors;
    const JsonReader root(*document, "", errors);
    root.AllowOnly({"level", "levelFile", "seed", "save", "screen", "clock", "steps", "note", "expectStars"});
    PlayScript script;
    if (root.IsObject()) {
        ReadStart(root, script, std::filesystem::path(fileName).parent_path(), errors);
        script.steps = ReadSteps(root, errors);
    }
    for (const std::string& error : errors) {
        load.errors.push_back(fileName + ": " + error);
    }
    if (load.errors.empty()) {
        load.script = std::move(script);
    }
    return load;
}

// A failed read gives one error in the same form as a parse error: the path, then the problem.
ScriptLoad LoadPlayScriptFile(const std::filesystem::path& file) {
    const rn::FileRead read = rn::ReadRegularFile(file, rn::kMaxTextFileBytes);
    if (!read.contents) {
        return {std::nullopt, {file.string() + ": " + read.problem}};
    }
    return ParsePlayScript(*read.contents, file.string());
}
