/*
 * Judges a level's data for oddities of play by geometry alone, without running the level.
 * LevelWarnings builds one FieldPlan and passes it, with the sight distance and a shared output
 * list, through checks that append their findings in a fixed order. Two of the checks sample the
 * ground into cells: one tries each as a drop spot, the other floods outward from the spots where
 * a drop is allowed. Most distances are measured on the ground plane, but those between guards,
 * and from a guard to the ninja's feet, include height.
 */
#include "game/scenes/LevelWarnings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "game/scenes/FieldPlan.h"
#include "game/save/SaveObject.h"

namespace {

// As the ninja and guard templates build them: the ninja's body radius, and how near a guard's
// centre comes to the ninja's before the blade's box strikes it.
constexpr float kNinjaRadius = 0.35f;
constexpr float kStrikeReach = 0.8f;
// Spacing for sampling the ground, and also the bucket size in ReachableCells, whose neighbour
// search depends on the two being equal.
constexpr float kCell = 0.25f;
// Ground pieces whose tops differ by more than this are not one walk.
constexpr float kStep = 0.5f;

constexpr int kPatrol = 1;  // GuardSetup's behaviours: Idle, Patrol, Alarm
constexpr int kAlarm = 2;
// Multiplies a searchlight's noisyDist: with a noisyDist of 4, guards nearer than 12 hear the
// beam.
constexpr float kBeamHearing = 3.0f;

// Gives "/guards/2" for the list "guards" and index 2. CheckLevels recognises a path by the
// leading slash and splits the warning at the first ": ", so neither may change alone.
std::string Path(const char* list, std::size_t index) {
    return std::string("/") + list + "/" + std::to_string(index);
}

std::string Decimal(float value) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << value;
    return text.str();
}

std::string Point(glm::vec2 point) {
    std::string text(1, '(');
    return text.append(Decimal(point.x)).append(", ").append(Decimal(point.y)).append(1, ')');
}

// World z becomes the vector's y. Code that goes back to three dimensions must put y into z again,
// as EveryGuardComesTo does for the feet.
glm::vec2 Flat(const glm::vec3& position) {
    return {position.x, position.z};
}

// Compares each pair once and blames the later guard. The break limits a guard to one warning:
// with guards 0, 1 and 2 close together, 1 and 2 are each reported against guard 0. A distance
// exactly equal to the sight passes.
void GuardsInEachOthersSight(const LevelData& level, float sight, std::vector<std::string>& out) {
    for (std::size_t j = 1; j < level.guards.size(); ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            const float apart = glm::distance(level.guards[i].position, level.guards[j].position);
            if (apart < sight) {
                out.push_back(Path("guards", j) + ": starts inside the sight of guard " + std::to_string(i) +
                              " (" + Decimal(apart) + " from it, the sight reaches " + Decimal(sight) + ")");
                break;
            }
        }
    }
}

// A guard walking or running at `speed` to a standing ninja is struck before its meter fills.
bool StruckBeforeItSees(const GuardSetup& guard, float speed, float sight) {
    // The guard covers the stretch from first touching the ninja's edge with its sight to striking
    // range. With sight 5 that is 5 + 0.35 - 0.8 = 4.55; at speed 4 it takes about 1.14 s, and a
    // fillSpeed of 0.8 fills the meter to 0.91, short of 1, so the guard is struck first.
    const float secondsInSight = (sight + kNinjaRadius - kStrikeReach) / speed;
    return secondsInSight * guard.fillSpeed < 1.0f;
}

float DistanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // Clamping keeps the nearest point on the segment. When a and b coincide, t stays 0 instead of
    // dividing by zero, and the result is the distance to a.
    const float t = length2 > 0.0f ? std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(point, a + t * ab);
}

// The way a guard walks by itself: a patrol's leg, or an alarm guard's run to the world origin.
std::optional<std::pair<glm::vec2, glm::vec2>> OwnWay(const GuardSetup& guard) {
    const glm::vec2 from = Flat(guard.position);
    if (guard.behaviour == kPatrol) {
        const float yaw = glm::radians(guard.rotation);
        // Minus, because the leg runs towards negative z at rotation 0: from (0, 0) with
        // patrolDistance 6 it ends at (0, -6), and at rotation 90 at (-6, 0).
        return std::pair{from, from - guard.patrolDistance * glm::vec2(std::sin(yaw), std::cos(yaw))};
    }
    if (guard.behaviour == kAlarm) {
        return std::pair{from, glm::vec2(0.0f)};
    }
    return std::nullopt;
}

// Why every guard comes to a ninja dropped at `spot` and dies on its blade, or nothing when one
// does not.
std::optional<std::string> EveryGuardComesTo(const LevelData& level, const FieldPlan& plan, glm::vec2 spot,
                                             float sight) {
    const glm::vec3 feet{spot.x, plan.GroundTopAt(spot).value_or(0.0f), spot.y};
    const std::vector<int> props = plan.PropsTouchedAt(spot);
    const std::vector<int> sweeps = plan.SweepsCovering(spot);
    bool walkedInto = false;
    for (const GuardSetup& guard : level.guards) {
        const float apart = glm::distance(feet, guard.position);
        // A prop the ninja touches is heard within its noisyDist, a car within twice that: 3
        // becomes 6.
        const bool hearsProp = std::any_of(props.begin(), props.end(), [&](int i) {
            const PropSetup& prop = level.props[i];
            return apart < (prop.kind == PropKind::Car ? 2.0f : 1.0f) * prop.noisyDist;
        });
        const bool hearsBeam = std::any_of(sweeps.begin(), sweeps.end(), [&](int i) {
            return apart < kBeamHearing * level.searchlights[i].noisyDist;
        });
        // A guard that hears something is taken to come running, so its runSpeed decides whether
        // it sees the ninja in time.
        if ((hearsProp || hearsBeam) && StruckBeforeItSees(guard, guard.runSpeed, sight)) {
            continue;
        }
        const auto way = OwnWay(guard);
        const float speed = guard.behaviour == kPatrol ? guard.moveSpeed : guard.runSpeed;
        if (way && DistanceToSegment(spot, way->first, way->second) <= kStrikeReach &&
            StruckBeforeItSees(guard, speed, sight)) {
            walkedInto = true;
            continue;
        }
        // A single guard that stays away is enough to clear the spot.
        return std::nullopt;
    }
    // Only the first prop is named, or the first searchlight if no prop is touched. With at least
    // one guard the text can't stay empty: a guard got past the loop either by hearing one of
    // these or by setting walkedInto.
    std::string how;
    if (!props.empty()) {
        how = "beside prop " + std::to_string(props.front());
    } else if (!sweeps.empty()) {
        how = "in the sweep of searchlight " + std::to_string(sweeps.front());
    }
    if (walkedInto) {
        how += std::string(how.empty() ? "" : " and ") + "on a guard's own way";
    }
    return "every guard comes to the ninja's blade when it is dropped at " + Point(spot) + ", " + how +
           ": the level is won without moving";
}

void WonWithoutMoving(const LevelData& level, const FieldPlan& plan, float sight,
                      std::vector<std::string>& out) {
    // Without guards the loop in EveryGuardComesTo would reject nothing, and every spot would be
    // reported.
    if (level.guards.empty()) {
        return;
    }
    const FieldPlan::Cells cells = plan.SampleGround(kCell);
    for (const glm::vec2 spot : cells.centres) {
        if (!plan.CanDropNinjaAt(spot)) {
            continue;
        }
        // The first such spot settles it, so a level gets at most one of these warnings.
        if (std::optional<std::string> why = EveryGuardComesTo(level, plan, spot, sight)) {
            out.push_back(*why);
            return;
        }
    }
}

// Cells the ninja can be dropped on, and every cell a dash can run on to from them.
std::vector<bool> ReachableCells(const FieldPlan& plan, const FieldPlan::Cells& cells) {
    const std::size_t count = cells.centres.size();
    std::vector<float> top(count);
    std::map<std::pair<int, int>, std::vector<std::size_t>> buckets;
    const auto bucketOf = [](glm::vec2 point) {
        // floor rather than a plain cast, which would put -0.1 and 0.1 into the same bucket 0.
        return std::pair{static_cast<int>(std::floor(point.x / kCell)),
                         static_cast<int>(std::floor(point.y / kCell))};
    };
    for (std::size_t i = 0; i < count; ++i) {
        top[i] = plan.GroundTopAt(cells.centres[i]).value_or(0.0f);
        buckets[bucketOf(cells.centres[i])].push_back(i);
    }
    std::vector<bool> reached(count, false);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < count; ++i) {
        if (plan.CanDropNinjaAt(cells.centres[i])) {
            reached[i] = true;
            open.push_back(i);
        }
    }
    // A flood fill from the drop cells. A cell is marked when it is pushed, so it enters the list
    // only once and the loop ends.
    while (!open.empty()) {
        const std::size_t from = open.back();
        open.pop_back();
        const auto [bx, bz] = bucketOf(cells.centres[from]);
        // The reach of 1.5 cells can cross at most two bucket borders along an axis, so two
        // buckets each way miss no neighbour.
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dz = -2; dz <= 2; ++dz) {
                const auto bucket = buckets.find({bx + dx, bz + dz});
                if (bucket == buckets.end()) {
                    continue;
                }
                for (const std::size_t to : bucket->second) {
                    // 1.5 * 0.25 = 0.375 takes in a diagonal neighbour at about 0.354 but not a
                    // cell two steps away at 0.5. Heights are compared from cell to cell, so a
                    // gradual climb may rise far beyond kStep in total.
                    if (!reached[to] &&
                        glm::distance(cells.centres[from], cells.centres[to]) <= 1.5f * kCell &&
                        std::abs(top[to] - top[from]) <= kStep && !plan.UnderWall(cells.centres[to])) {
                        reached[to] = true;
                        open.push_back(to);
                    }
                }
            }
        }
    }
    return reached;
}

void UnreachableGround(const LevelData& level, const FieldPlan& plan, std::vector<std::string>& out) {
    const FieldPlan::Cells cells = plan.SampleGround(kCell);
    const std::vector<bool> reached = ReachableCells(plan, cells);
    for (std::size_t piece = 0; piece < level.ground.size(); ++piece) {
        bool any = false;
        // One reached cell makes the whole piece reachable. A piece that got no cells at all
        // counts as unreached.
        for (std::size_t i = 0; i < reached.size() && !any; ++i) {
            any = reached[i] && cells.pieceOf[i] == static_cast<int>(piece);
        }
        // A guard alone on its rock is a kunai's target, not a mistake.
        const bool holdsAGuard =
            std::any_of(level.guards.begin(), level.guards.end(), [&](const GuardSetup& guard) {
                return plan.ground()[piece].DistanceTo(Flat(guard.position)) <= 0.0f;
            });
        if (!any && !holdsAGuard) {
            out.push_back(Path("ground", piece) +
                          ": the ninja can reach no spot of this ground: it can neither be dropped there nor "
                          "dash onto it");
        }
    }
}

}  // namespace

std::vector<std::string> LevelWarnings(const LevelData& level) {
    // Taken from a default record, so the warnings don't depend on any player's progress.
    const float sight = SaveObject{}.stealthDistance;
    const FieldPlan plan(level, sight, kNinjaRadius);
    std::vector<std::string> warnings;
    GuardsInEachOthersSight(level, sight, warnings);
    WonWithoutMoving(level, plan, sight, warnings);
    UnreachableGround(level, plan, warnings);
    if (level.hint.empty() && level.prompts.empty()) {
        warnings.push_back("no hint: nothing tells the player what the level is about");
    }
    return warnings;
}
