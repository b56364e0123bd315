/*
 * Turns a level file into a LevelData or a list of errors. LoadLevelFile reads the text and hands
 * it to ParseLevel, which parses the JSON and fills the level list by list, with small functions
 * that each read one kind of entry. Bad values are recorded and reading goes on, so one load can
 * report many mistakes. CheckLevelLimits then adds its findings to the same errors, and the level
 * is handed over only if there are none. Ground is read before the generators, because a
 * generator's ground index is checked against the number of ground pieces.
 */
#include "game/level/LevelParser.h"

#include <stb_image.h>

#include "engine/core/LoadStages.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/RegularFile.h"
#include "game/level/LevelLimits.h"
#include "game/frame/EnumJson.h"

using rn::JsonReader;
using rn::ParseJson;

namespace {

constexpr float kFar = 500.0f;  // no field reaches further from the origin
constexpr float kBig = 200.0f;  // no piece is larger

// Reports only the first axis out of range and still returns the value as read. The recorded error
// is what keeps such a level from being handed over.
glm::vec3 Position(const JsonReader& item) {
    const glm::vec3 p = item.RequiredVec3("position");
    for (int i = 0; i < 3; ++i) {
        if (p[i] < -kFar || p[i] > kFar) {
            item.ErrorAt("position", "must lie within " + std::to_string(static_cast<int>(kFar)) +
                                         " units of the origin");
            break;
        }
    }
    return p;
}

float Rotation(const JsonReader& item) {
    return item.Number("rotation", 0.0f, -360.0f, 360.0f);
}

// Serves every list of boxes; the lists differ only in the looks they permit and the default size.
// The first look is the default, so a wall without one is "stone".
BoxPiece ReadBox(const JsonReader& item, std::initializer_list<std::string_view> looks,
                 glm::vec3 defaultSize) {
    item.AllowOnly({"position", "size", "rotation", "look"});
    BoxPiece piece;
    piece.position = Position(item);
    piece.size = item.Vec3("size", defaultSize);
    for (int i = 0; i < 3; ++i) {
        // The range is tested positively and then negated, so a NaN, which fails every comparison,
        // is refused too.
        if (!(piece.size[i] > 0.0f && piece.size[i] <= kBig)) {
            item.ErrorAt("size",
                         "every side must be above 0 and at most " + std::to_string(static_cast<int>(kBig)));
            break;
        }
    }
    piece.rotation = Rotation(item);
    const int look = item.Choice("look", looks, 0);
    // Choice gives an index into the same list it was passed, so the name can be picked straight
    // from it.
    piece.look = std::string(*(looks.begin() + look));
    return piece;
}

// Pieces keep the order of the file, which matters for ground: generators name their piece by its
// index.
std::vector<BoxPiece> ReadBoxes(const JsonReader& root, std::string_view key,
                                std::initializer_list<std::string_view> looks, glm::vec3 defaultSize) {
    std::vector<BoxPiece> pieces;
    for (const JsonReader& item : root.Array(key)) {
        pieces.push_back(ReadBox(item, looks, defaultSize));
    }
    return pieces;
}

GuardSetup ReadGuard(const JsonReader& item) {
    item.AllowOnly({"position", "rotation", "behaviour", "patrolDistance", "stopDist", "runSpeed",
                    "moveSpeed", "fillSpeed", "lesson"});
    // The struct's own values serve as fallbacks below, so the defaults are kept in one place,
    // LevelData.h.
    GuardSetup guard;
    guard.position = Position(item);
    guard.rotation = Rotation(item);
    // Only the index is stored, so the order of these names must stay that of the enum noted
    // beside the field in LevelData.h.
    guard.behaviour = item.Choice("behaviour", {"Idle", "Patrol", "Alarm"}, 0);
    guard.patrolDistance = item.Number("patrolDistance", guard.patrolDistance, 0.5f, 50.0f);
    guard.stopDist = item.Number("stopDist", guard.stopDist, 0.05f, 5.0f);
    guard.runSpeed = item.Number("runSpeed", guard.runSpeed, 0.1f, 30.0f);
    guard.moveSpeed = item.Number("moveSpeed", guard.moveSpeed, 0.1f, 30.0f);
    guard.fillSpeed = item.Number("fillSpeed", guard.fillSpeed, 0.05f, 20.0f);
    // The fallback of -1 lies outside the permitted 0 to 8. It marks a guard who is there from the
    // start and is reached by leaving the key out.
    guard.lesson = item.Integer("lesson", guard.lesson, 0, kTrainingLessonCount - 1);
    return guard;
}

PropSetup ReadProp(const JsonReader& item) {
    item.AllowOnly({"kind", "position", "rotation", "noisyDist"});
    PropSetup prop;
    prop.kind = RequiredEnum<PropKind>(item, "kind");
    prop.position = Position(item);
    prop.rotation = Rotation(item);
    prop.noisyDist = item.Number("noisyDist", prop.noisyDist, 0.5f, 100.0f);
    return prop;
}

SearchlightSetup ReadSearchlight(const JsonReader& item) {
    item.AllowOnly({"position", "rotation", "side", "noisyDist", "beamLength"});
    SearchlightSetup light;
    light.position = Position(item);
    light.rotation = Rotation(item);
    // As with a guard's behaviour, the index is what gets stored, so the names must keep the
    // TurnSide order.
    light.side = item.Choice("side", {"Right", "Left", "LookAt"}, 0);
    light.noisyDist = item.Number("noisyDist", light.noisyDist, 0.5f, 100.0f);
    light.beamLength = item.Number("beamLength", light.beamLength, 1.0f, 30.0f);
    return light;
}

TrapSetup ReadTrap(const JsonReader& item) {
    item.AllowOnly({"kind", "position", "rotation", "size", "detectionRadius", "trapDuration"});
    TrapSetup trap;
    trap.kind = RequiredEnum<TrapKind>(item, "kind");
    trap.position = Position(item);
    trap.rotation = Rotation(item);
    trap.size = item.Vec2("size", trap.size);
    // Checked for every kind of trap, though only the grid uses the size.
    if (!(trap.size.x > 0.0f && trap.size.y > 0.0f && trap.size.x <= kBig && trap.size.y <= kBig)) {
        item.ErrorAt("size",
                     "both sides must be above 0 and at most " + std::to_string(static_cast<int>(kBig)));
    }
    trap.detectionRadius = item.Number("detectionRadius", trap.detectionRadius, 0.5f, 100.0f);
    trap.trapDuration = item.Number("trapDuration", trap.trapDuration, 0.1f, 60.0f);
    return trap;
}

std::vector<PointSetup> ReadPoints(const JsonReader& root, std::string_view key) {
    std::vector<PointSetup> points;
    for (const JsonReader& item : root.Array(key)) {
        item.AllowOnly({"position"});
        points.push_back({Position(item)});
    }
    return points;
}

// Resolves links and ".." in both paths, then compares them part by part. With the folder
// /a/levels, "../x.png" becomes /a/x.png, which differs at "levels" and is outside. Comparing
// whole parts also keeps /a/levels2 from passing as /a/levels.
bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& candidate) {
    const auto base = std::filesystem::weakly_canonical(folder);
    const auto full = std::filesystem::weakly_canonical(folder / candidate);
    auto [baseEnd, unused] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    return baseEnd == base.end();
}

bool WithinCellLimit(const JsonReader& item, std::string_view key, int width, int height) {
    // Widened before multiplying, because a picture's header can claim sides whose product
    // overflows an int, such as 100000 by 100000.
    if (static_cast<long long>(width) * height <= level_limits::kMaxGeneratorCells) {
        return true;
    }
    item.ErrorAt(key, std::to_string(width) + " x " + std::to_string(height) + " cells, more than the " +
                          std::to_string(level_limits::kMaxGeneratorCells) + " a generator may have");
    return false;
}

// Reads a picture into grey values, bottom row first, as the generator counts rows. Its size is
// checked before it is decoded: a small file may unpack to gigabytes.
bool ReadPicture(const JsonReader& item, const std::filesystem::path& file, GeneratorSetup& generator) {
    // 4 MiB for the packed file; the cell limit bounds the unpacked picture separately.
    constexpr std::size_t kMaxPictureBytes = 4u << 20;
    const rn::FileRead read = rn::ReadRegularFile(file, kMaxPictureBytes);
    if (!read.contents) {
        item.ErrorAt("picture", "cannot read " + file.string() + ": it " + read.problem);
        return false;
    }
    // stb_image also decodes other formats, such as JPEG, so the signature is what holds pictures
    // to PNG.
    static constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
    if (!read.contents->starts_with(kPngSignature)) {
        item.ErrorAt("picture", "cannot read " + file.string() + ": not a PNG picture");
        return false;
    }
    const auto* bytes = reinterpret_cast<const stbi_uc*>(read.contents->data());
    const int length = static_cast<int>(read.contents->size());
    int width = 0, height = 0, channels = 0;
    // Gets the sides from the header alone, without decoding the pixels.
    if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) {
        item.ErrorAt("picture", "cannot read " + file.string() + ": " + stbi_failure_reason());
        return false;
    }
    if (!WithinCellLimit(item, "picture", width, height)) {
        return false;
    }
    // The final 3 asks for three channels whatever the file holds, which is why the loop below can
    // step 3 bytes per pixel. The file's own count lands in channels and must not be used for that
    // step.
    unsigned char* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 3);
    if (!pixels) {
        item.ErrorAt("picture", "cannot read " + file.string() + ": " + stbi_failure_reason());
        return false;
    }
    generator.width = width;
    generator.height = height;
    generator.grey.resize(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned char* p = pixels + (static_cast<std::size_t>(row) * width + column) * 3;
            // The picture's top row comes first in memory and goes to the highest j: with 4 rows,
            // row 0 lands at j = 3 and row 3 at j = 0.
            const int j = height - 1 - row;
            // Uses the brightness weights of LevelGenerator and scales bytes to the range 0 to 1,
            // so pure red gives 0.299.
            generator.grey[static_cast<std::size_t>(j) * width + column] =
                (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
        }
    }
    // The buffer was allocated by stb_image and must go back to it; a return added between the
    // load and this line would leak it.
    stbi_image_free(pixels);
    return true;
}

// Gathers all rows before filling any cell, because the number of rows is needed both for the cell
// limit and for turning the map upside down.
void ReadTextMap(const JsonReader& item, GeneratorSetup& generator) {
    std::vector<std::string> rows;
    for (const JsonReader& row : item.Array("map")) {
        if (!row.value().is_string()) {
            row.Error("expected a row of '#' (dark) and '.' (light)");
            return;
        }
        rows.push_back(row.value().get<std::string>());
    }
    if (rows.empty() || rows[0].empty()) {
        item.ErrorAt("map", "needs at least one row with at least one cell");
        return;
    }
    if (!WithinCellLimit(item, "map", static_cast<int>(rows[0].size()), static_cast<int>(rows.size()))) {
        return;
    }
    // The first row sets the width that the others must match.
    generator.width = static_cast<int>(rows[0].size());
    generator.height = static_cast<int>(rows.size());
    // Starts with every cell light, so a row skipped below as malformed leaves valid cells that
    // add nothing to the later count of generated objects.
    generator.grey.assign(static_cast<std::size_t>(generator.width) * generator.height, 1.0f);
    for (int r = 0; r < generator.height; ++r) {
        const std::string& row = rows[r];
        if (static_cast<int>(row.size()) != generator.width ||
            row.find_first_not_of("#.") != std::string::npos) {
            item.ErrorAt("map/" + std::to_string(r),
                         "every row must have " + std::to_string(generator.width) + " cells of '#' or '.'");
            continue;
        }
        // The first row written is the far (+z) edge of the ground.
        const int j = generator.height - 1 - r;
        // For the rows "#." and "..", the '#' has j = 1 and i = 0 and goes to index 1 * 2 + 0 = 2.
        // Dark is 0 and light is 1, which even a threshold of 1 leaves empty, because the
        // comparison is strict.
        for (int i = 0; i < generator.width; ++i) {
            generator.grey[static_cast<std::size_t>(j) * generator.width + i] = row[i] == '#' ? 0.0f : 1.0f;
        }
    }
}

GeneratorSetup ReadGenerator(const JsonReader& item, const std::filesystem::path& folder, int groundCount) {
    item.AllowOnly({"ground", "look", "threshold", "offset", "map", "picture"});
    GeneratorSetup generator;
    // With 3 ground pieces the index may be 0 to 2. With none the upper bound stays at 0 instead
    // of -1, and ParseLevel reports the missing ground itself.
    generator.ground = item.RequiredInteger("ground", 0, std::max(0, groundCount - 1));
    // Must list the same names in the same order as the call to Choice below, whose index picks
    // from this list.
    const auto looks = {"crate", "bush", "rock", "barrelStack"};
    generator.objectLook =
        *(looks.begin() + item.Choice("look", {"crate", "bush", "rock", "barrelStack"}, 0));
    generator.threshold = item.Number("threshold", generator.threshold, 0.0f, 1.0f);
    generator.offset = item.Vec3("offset", generator.offset);
    const bool hasMap = item.Has("map");
    const bool hasPicture = item.Has("picture");
    // Equal flags mean that both keys are present or neither is.
    if (hasMap == hasPicture) {
        item.Error("needs exactly one of \"map\" (rows of text) and \"picture\" (a PNG beside the level)");
    } else if (hasMap) {
        ReadTextMap(item, generator);
    } else {
        const std::filesystem::path name = item.String("picture", "");
        // An empty name would stand for the folder itself, and joining an absolute one with "/"
        // would discard the folder.
        if (name.empty() || name.is_absolute() || !IsInside(folder, name)) {
            item.ErrorAt("picture", "must name a file inside " + folder.string());
        } else {
            // The result can be ignored, because each failure has already recorded its error.
            ReadPicture(item, folder / name, generator);
        }
    }
    return generator;
}

PromptSpot ReadPrompt(const JsonReader& item) {
    item.AllowOnly({"position", "prompt"});
    PromptSpot spot;
    spot.position = Position(item);
    spot.prompt = item.RequiredInteger("prompt", 0, kTrainingLessonCount - 1);
    return spot;
}

}  // namespace

// Picture names are resolved against the folder; the file name only labels the messages.
LevelLoad ParseLevel(std::string_view text, const std::filesystem::path& folder,
                     const std::string& fileName) {
    LevelLoad result;
    std::string syntax;
    const auto document = ParseJson(text, syntax);
    // A syntax error ends the work at once, since there is no document to read values from.
    if (!document) {
        result.errors.push_back(fileName + ": " + syntax);
        return result;
    }
    // Collects messages that begin with a JSON path; the file name is put in front of each at the
    // end. Declared before the reader that is given it, so it outlives that reader.
    std::vector<std::string> errors;
    const JsonReader root(*document, "", errors);
    root.AllowOnly({"title",        "hint",         "environment",  "fieldOfView",   "camera",
                    "pointerStart", "ground",       "walls",        "obstacles",     "terminators",
                    "guards",       "props",        "searchlights", "traps",         "treasure",
                    "lanterns",     "spotEmitters", "generators",   "trainingSpots", "prompts"});
    LevelData level;
    level.title = root.String("title", "");
    level.hint = root.String("hint", "");
    if (level.hint.find('\n') != std::string::npos || level.hint.size() > kHintMaxLength) {
        root.ErrorAt("hint", "must be one line of at most " + std::to_string(kHintMaxLength) + " characters");
    }
    level.environment = RequiredEnum<EnvironmentTipe>(root, "environment");
    level.fieldOfView = root.Number("fieldOfView", level.fieldOfView, 10.0f, 120.0f);
    // Without a camera object the defaults of CameraSetup stand.
    if (auto camera = root.Object("camera")) {
        camera->AllowOnly({"target", "distance", "pitch", "yaw"});
        level.camera.target = camera->Vec3("target", level.camera.target);
        level.camera.distance = camera->Number("distance", level.camera.distance, 2.0f, 200.0f);
        level.camera.pitch = camera->Number("pitch", level.camera.pitch, 5.0f, 89.0f);
        level.camera.yaw = camera->Number("yaw", level.camera.yaw, -360.0f, 360.0f);
    }
    level.pointerStart = root.Vec3("pointerStart", level.pointerStart);
    level.ground = ReadBoxes(root, "ground", {"grass", "stone", "deck", "sand"}, {10.0f, 1.0f, 10.0f});
    // An empty list is refused here because CheckGround only looks at the pieces there are and
    // would pass it.
    if (level.ground.empty()) {
        root.ErrorAt("ground", "a level needs at least one ground piece");
    }
    level.walls = ReadBoxes(root, "walls", {"stone", "wood", "hedge"}, {1.0f, 2.0f, 1.0f});
    level.obstacles = ReadBoxes(root, "obstacles", {"crate", "rock", "pillar", "bush"}, {1.0f, 1.0f, 1.0f});
    level.terminators = ReadBoxes(root, "terminators", {"none"}, {10.0f, 1.0f, 10.0f});
    for (const JsonReader& item : root.Array("guards")) {
        level.guards.push_back(ReadGuard(item));
    }
    for (const JsonReader& item : root.Array("props")) {
        level.props.push_back(ReadProp(item));
    }
    for (const JsonReader& item : root.Array("searchlights")) {
        level.searchlights.push_back(ReadSearchlight(item));
    }
    for (const JsonReader& item : root.Array("traps")) {
        level.traps.push_back(ReadTrap(item));
    }
    level.treasure = ReadPoints(root, "treasure");
    level.lanterns = ReadPoints(root, "lanterns");
    level.spotEmitters = ReadPoints(root, "spotEmitters");
    for (const JsonReader& item : root.Array("generators")) {
        level.generators.push_back(ReadGenerator(item, folder, static_cast<int>(level.ground.size())));
    }
    level.trainingSpots = ReadBoxes(root, "trainingSpots", {"mat"}, {2.0f, 0.1f, 2.0f});
    for (const JsonReader& item : root.Array("prompts")) {
        level.prompts.push_back(ReadPrompt(item));
    }
    // Has to follow the last list, since it counts them all. It runs even when errors were found,
    // so mistakes in values and broken limits are reported together.
    CheckLevelLimits(level, errors);
    for (std::string& error : errors) {
        result.errors.push_back(fileName + ": " + error);
    }
    // One error is enough to withhold the whole level, so a caller does not receive a partly read
    // one.
    if (result.errors.empty()) {
        result.level = std::move(level);
    }
    return result;
}

LevelLoad LoadLevelFile(const std::filesystem::path& file) {
    rn::FileRead read;
    {
        // The inner block ends this timer before the next one is created, which keeps reading and
        // validating apart.
        rn::StageTimer timer("read");
        read = rn::ReadRegularFile(file, rn::kMaxTextFileBytes);
    }
    if (!read.contents) {
        LevelLoad result;
        result.errors.push_back(file.string() + ": " + read.problem);
        return result;
    }
    rn::StageTimer validate("validate");
    // The level file's own folder becomes the base for the pictures its generators name.
    return ParseLevel(*read.contents, file.parent_path(), file.string());
}
