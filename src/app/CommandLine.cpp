/*
 * Turns the program's arguments into an Options value, or into a message saying what was wrong
 * with them. One table drives both directions: ParseCommandLine looks each argument up in it and
 * runs the entry's apply function, and Usage prints the same entries as help. The apply functions
 * write straight into the Options and hand back an error text, where empty means success. Parsing
 * stops at the first error. Rules that involve two options are checked once all arguments are
 * read, so the order they were typed in does not matter.
 */
#include "CommandLine.h"

#include <charconv>
#include <functional>
#include <span>

#include "engine/storage/DataFolder.h"

namespace rn {
namespace {

// One row of the option table. A null valueName makes the parser leave the next argument alone and
// pass apply an empty text; otherwise the name also appears in the help and in the message for a
// missing value.
struct OptionSpec {
    const char* name;
    const char* valueName;  // nullptr for a switch
    const char* help;
    std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

// Accepts digits that fill the whole text: 60 passes, while 60x, +60, 0, an empty text and a
// number too large for an int are refused. The option name is passed in so that the message names
// the flag the player typed.
std::string ParsePositiveInt(const std::string& text, const char* option, std::optional<int>& out) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        return std::string(option) + " needs a positive whole number, not '" + text + "'";
    }
    // Written only after every check, so a refused text leaves the earlier value in place.
    out = value;
    return "";
}

// The platforms a desktop can pretend to be, so their layouts and touch play can be tried.
std::string ParsePlatform(const std::string& text, Options& out) {
    // Two rows share WebGLPlayer and differ only in mobileBrowser, so the platform alone does not
    // tell a phone's browser from a desktop's.
    struct Pretended {
        const char* name;
        RuntimePlatform platform;
        bool mobileBrowser;
    };
    static constexpr Pretended kPretended[] = {
        {"android", RuntimePlatform::Android, false},
        {"web-mobile", RuntimePlatform::WebGLPlayer, true},
        {"web-desktop", RuntimePlatform::WebGLPlayer, false},
    };
    for (const Pretended& pretended : kPretended) {
        if (text == pretended.name) {
            // Both fields are set together, so a later --platform android after web-mobile also
            // clears the mobile browser flag.
            out.platform = pretended.platform;
            out.mobileBrowser = pretended.mobileBrowser;
            return "";
        }
    }
    return "--platform needs android, web-mobile or web-desktop, not '" + text + "'";
}

// "720x1280": a phone held upright. Small enough to fit a screen, large enough to lay out the HUD.
std::string ParseWindowSize(const std::string& text, std::optional<glm::ivec2>& out) {
    // Both limits are inclusive and hold for each side separately; the error text is built from
    // them, so changing one here changes the message too.
    constexpr int kSmallest = 160;
    constexpr int kLargest = 8192;
    // Zero lies below the smallest size, so a side that from_chars could not store is refused by
    // the range check.
    int width = 0;
    int height = 0;
    const char* end = text.data() + text.size();
    const auto [afterWidth, widthError] = std::from_chars(text.data(), end, width);
    // For 720x1280 the first number stops at the x and the second must reach the end of the text.
    // The end test comes before the x is read, so a bare 720 fails without reading past its
    // digits. The last test refuses 720x, where nothing follows the x. The second call's error
    // code is not looked at: a height too large for an int leaves height at 0, which the range
    // check turns away.
    const bool parsed = widthError == std::errc() && afterWidth != end && *afterWidth == 'x' &&
                        std::from_chars(afterWidth + 1, end, height).ptr == end && afterWidth + 1 != end;
    if (!parsed || width < kSmallest || height < kSmallest || width > kLargest || height > kLargest) {
        return "--window needs WIDTHxHEIGHT in pixels, each from " + std::to_string(kSmallest) + " to " +
               std::to_string(kLargest) + " (720x1280, say), not '" + text + "'";
    }
    out = glm::ivec2(width, height);
    return "";
}

// Zero is a valid seed here, unlike in ParsePositiveInt. Reading into an unsigned 32-bit value
// makes from_chars refuse a minus sign and anything above 4294967295, so no separate range check
// is needed.
std::string ParseSeed(const std::string& text, std::optional<std::uint32_t>& out) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return "--seed needs a whole number from 0 to 4294967295, not '" + text + "'";
    }
    out = value;
    return "";
}

// Built on the first call and then shared by the parser and the help. The row order is the order
// of the help text. Most apply functions use the comma operator: the assignment happens first,
// then the empty string is returned as the sign of success. Options that write the same field,
// such as --windowed and --fullscreen, override each other, and the last one given wins.
const std::vector<OptionSpec>& Specs() {
    static const std::vector<OptionSpec> specs = {
        {"--help", nullptr, "show this help and exit",
         [](Options& o, const std::string&) { return o.help = true, std::string(); }},
        {"--version", nullptr, "print the version and exit",
         [](Options& o, const std::string&) { return o.version = true, std::string(); }},
        {"--headless", nullptr, "run without window or sound",
         [](Options& o, const std::string&) { return o.headless = true, std::string(); }},
        {"--frames", "N", "stop after N frames",
         [](Options& o, const std::string& v) { return ParsePositiveInt(v, "--frames", o.frames); }},
        {"--data-dir", "DIR", "keep saves and logs in DIR",
         [](Options& o, const std::string& v) {
             // An empty folder would fall back to the player's own one, which a replay must not touch.
             if (v.empty()) {
                 return std::string("--data-dir needs a folder, not an empty text");
             }
             // The second flag records that the player named the folder, which can no longer be
             // told from dataDir once the default has been filled in.
             return o.dataDir = v, o.dataDirChosen = true, std::string();
         }},
        {"--windowed", nullptr, "start in a window (the default)",
         [](Options& o, const std::string&) { return o.fullscreen = false, std::string(); }},
        {"--window", "WxH", "open the window at this size in pixels (720x1280: a phone held upright)",
         [](Options& o, const std::string& v) { return ParseWindowSize(v, o.window); }},
        {"--fullscreen", nullptr, "start full screen (F11 toggles)",
         [](Options& o, const std::string&) { return o.fullscreen = true, std::string(); }},
        {"--mute", nullptr, "run without sound",
         [](Options& o, const std::string&) { return o.mute = true, std::string(); }},
        {"--export-sounds", "DIR", "write every sound of the game as a WAV file into DIR and exit",
         [](Options& o, const std::string& v) { return o.exportSounds = v, std::string(); }},
        {"--check-levels", nullptr, "load every level, print its problems and exit",
         [](Options& o, const std::string&) { return o.checkLevels = true, std::string(); }},
        {"--screenshot", "FILE", "write a PNG of the last frame to FILE",
         [](Options& o, const std::string& v) { return o.screenshot = v, std::string(); }},
        {"--level", "FILE", "play this level file at once, skipping the menu",
         [](Options& o, const std::string& v) { return o.level = v, std::string(); }},
        {"--replay", "FILE", "play a script (*.play.json) and print a JSON summary line",
         [](Options& o, const std::string& v) { return o.replay = v, std::string(); }},
        {"--record", "FILE", "write live play down as a script that replays it",
         [](Options& o, const std::string& v) { return o.record = v, std::string(); }},
        {"--seed", "N", "seed the game's random numbers",
         [](Options& o, const std::string& v) { return ParseSeed(v, o.seed); }},
        {"--save-file", "FILE", "start from this save record (JSON as stored)",
         [](Options& o, const std::string& v) { return o.saveFile = v, std::string(); }},
        {"--dump-save", nullptr, "print the stored save record at exit",
         [](Options& o, const std::string&) { return o.dumpSave = true, std::string(); }},
        {"--grant-rewards", nullptr,
         "developer switch: grant every reward offered for an advertisement at once",
         [](Options& o, const std::string&) { return o.grantRewards = true, std::string(); }},
        {"--platform", "NAME",
         "play as on android, web-mobile or web-desktop (the phone layout, on-screen controls)",
         [](Options& o, const std::string& v) { return ParsePlatform(v, o); }},
        {"--print-ui", nullptr,
         "developer switch: print the buttons, texts and camera on screen as a JSON line every 15 game "
         "frames",
         [](Options& o, const std::string&) { return o.printUi = true, std::string(); }},
        {"--print-ui-every", "N", "developer switch: --print-ui, every N game frames",
         [](Options& o, const std::string& v) {
             // Giving an interval switches the output on by itself, so --print-ui is not needed
             // beside it.
             o.printUi = true;
             return ParsePositiveInt(v, "--print-ui-every", o.printUiEvery);
         }},
        {"--virtual-gamepad", "FILE",
         "developer switch: attach a gamepad pressed by the lines written to FILE (a FIFO), for tests",
         [](Options& o, const std::string& v) { return o.virtualGamepad = v, std::string(); }},
    };
    return specs;
}

}  // namespace

// On an error the options hold whatever was applied before it, and dataDir may still be empty, so
// a caller must look at error before using them.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const OptionSpec* spec = nullptr;
        for (const auto& candidate : Specs()) {
            // The whole argument must equal the name, so --frames=60 is an unknown option; the
            // value has to be the next argument.
            if (argument == candidate.name) {
                spec = &candidate;
            }
        }
        if (!spec) {
            result.error = "unknown option '" + argument + "'";
            return result;
        }
        std::string value;
        if (spec->valueName) {
            if (i + 1 >= arguments.size()) {
                result.error = std::string(spec->name) + " needs a value (" + spec->valueName + ")";
                return result;
            }
            // Moving the index on keeps the value from being read as an option. It is taken
            // whatever it looks like: in --frames --mute, the text --mute becomes the frame count
            // and ParsePositiveInt refuses it.
            value = arguments[++i];
        }
        // Each option overwrites the error of the one before, which is always empty at this point
        // because the loop returns on the first that is not.
        result.error = spec->apply(result.options, value);
        if (!result.error.empty()) {
            return result;
        }
    }
    if (result.options.record && result.options.headless) {
        result.error = "--record writes down live play, which needs a window (leave out --headless)";
        return result;
    }
    if (result.options.virtualGamepad && result.options.headless) {
        result.error =
            "--virtual-gamepad plays through the window's controller events (leave out --headless)";
        return result;
    }
    // The default is asked for only when no folder was given and everything else was accepted.
    // dataDirChosen stays false, which keeps the two cases apart.
    if (result.options.dataDir.empty()) {
        result.options.dataDir = DefaultDataFolder();
    }
    return result;
}

std::string Usage() {
    std::string text = "usage: ricochet-ninja [options]\n\noptions:\n";
    for (const auto& spec : Specs()) {
        std::string left = std::string("  ") + spec.name;
        if (spec.valueName) {
            left += std::string(" ") + spec.valueName;
        }
        // Pads the left column to 24 characters, or to two spaces past a longer entry, so the help
        // text never touches it. The 8 characters of --help with its indent grow to 24;
        // --virtual-gamepad FILE fills 24 by itself and grows to 26, which pushes its help text
        // two columns to the right.
        left.resize(std::max<size_t>(left.size() + 2, 24), ' ');
        text += left + spec.help + "\n";
    }
    return text;
}

}  // namespace rn
