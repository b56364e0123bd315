/*
 * Plays one seeded trial of a level: drops the ninja on a random piece of ground, turns him, notes
 * which guards the forecast marks, then lets him dash and notes which were struck. The forecast
 * has to be read before the dash starts, and the guards are listed before it too, since a struck
 * one may be gone afterwards. A trial that cannot be set up returns early; one in which a noise or
 * an alarm was raised is marked as disturbed, so the caller can leave it out of the comparison.
 */
#include "ForecastProperty.h"

#include <cmath>
#include <random>
#include <sstream>

#include "TempFolder.h"
#include "app/ScenarioGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemies/EnemyController.h"
#include "game/frame/GameLayers.h"
#include "game/frame/GlobalGameBools.h"
#include "game/player/PlayerController.h"

namespace forecast_test {
namespace {

constexpr int kPlacementTries = 30;
// Half the headings point near a guard, so that strikes and near misses both come up often.
constexpr float kNearGuardDegrees = 14.0f;
constexpr float kLandingSeconds = 0.6f;
constexpr float kLongestDashSeconds = 6.0f;
// After the dash the blade's volume still meets whoever it ended against on the next steps.
constexpr int kSettleFrames = 3;

SaveObject Record() {
    SaveObject record;
    record.tutorial = false;
    record.jumps = 3;  // the dash never spends the last move, so only the dash ends it
    return record;
}

// The name is fixed when the list is made, so it still identifies the guard after he has moved or
// gone. The Ref can be tested for a guard that no longer exists.
struct Guard {
    std::string name;
    rn::Ref<EnemyController> controller;
};

std::vector<Guard> Guards() {
    std::vector<Guard> guards;
    for (rn::Component* component : rn::World::Get().Components()) {
        if (auto* guard = dynamic_cast<EnemyController*>(component)) {
            const glm::vec3 at = guard->transform().position();
            std::ostringstream name;
            // The running number keeps names apart even when two positions print alike; the names
            // are later compared as sets, where equal ones would merge.
            name << "guard " << guards.size() << " at (" << at.x << ", " << at.z << ")";
            guards.push_back({name.str(), guard});
        }
    }
    return guards;
}

std::vector<rn::Aabb> GroundPieces() {
    std::vector<rn::Aabb> pieces;
    for (rn::Component* component : rn::World::Get().Components()) {
        auto* box = dynamic_cast<rn::BoxCollider*>(component);
        if (box && box->gameObject().CompareTag(Tag::Ground)) {
            pieces.push_back(box->bounds());
        }
    }
    return pieces;
}

// Struck by a blow, not by a barrel or a shock: knocked apart and gone, or lying with the mark.
bool StruckByTheBlade(const rn::Ref<EnemyController>& guard) {
    return !guard || (guard->Defeat && guard->abilityTipe == AbilityTipe::Attack);
}

const char* StopName(DashForecast::End end) {
    switch (end) {
        case DashForecast::End::RouteEnd:
            return "route end";
        case DashForecast::End::BearTrap:
            return "bear trap";
        case DashForecast::End::Grid:
            return "electric grid";
        case DashForecast::End::GroundEdge:
            return "ground edge";
        case DashForecast::End::Alarm:
            return "alarm";
    }
    // Reached only by a value outside the cases above.
    return "?";
}

}  // namespace

std::string Trial::Describe() const {
    std::ostringstream text;
    text << level << " seed " << seed << ": ninja at (" << x << ", " << z << ") facing " << yaw
         << " degrees, forecast stop: " << stop << "\n  forecast strikes:";
    for (const std::string& guard : forecast) {
        text << " [" << guard << "]";
    }
    text << "\n  dash struck:";
    for (const std::string& guard : struck) {
        text << " [" << guard << "]";
    }
    text << "\n  while it ran:" << happened;
    return text.str();
}

// The same level and seed give the same random draws as long as their order stays. An added or
// moved draw changes each later one, and with it what a seed reported by Describe stands for.
Trial RunTrial(const std::string& level, std::uint32_t seed) {
    Trial trial;
    trial.level = level;
    trial.seed = seed;
    std::mt19937 random(seed);
    // Declared before the game so that it is destroyed after it, and the folder outlasts the game
    // that uses it.
    rn::test::TempFolder data;
    rn::ScenarioGame game({.dataFolder = data.Path(), .level = level, .save = Record(), .seed = seed});
    if (!game.WaitFor("levelReady")) {
        return trial;
    }
    const std::vector<rn::Aabb> ground = GroundPieces();
    // Ends as soon as a player exists, so a refused drop simply leads to another try. The check
    // for empty ground also keeps size() - 1 below from wrapping round.
    for (int tries = 0; tries < kPlacementTries && !PlayerController::instance && !ground.empty(); ++tries) {
        const rn::Aabb& piece =
            ground[std::uniform_int_distribution<std::size_t>(0, ground.size() - 1)(random)];
        trial.x = std::uniform_real_distribution<float>(piece.min().x, piece.max().x)(random);
        trial.z = std::uniform_real_distribution<float>(piece.min().z, piece.max().z)(random);
        game.Place(trial.x, trial.z).WaitFrames(2);
    }
    PlayerController* ninja = PlayerController::instance.Get();
    if (!ninja) {
        return trial;
    }
    game.Wait(kLandingSeconds);
    // A ninja who is not standing on a surface, or a game already over, gives no dash worth
    // comparing.
    if (!GlobalGameBools::playerOnSurface || GlobalGameBools::gameIsOver) {
        return trial;
    }
    const std::vector<Guard> guards = Guards();
    trial.yaw = std::uniform_real_distribution<float>(-180.0f, 180.0f)(random);
    if (!guards.empty() && std::bernoulli_distribution(0.5)(random)) {
        const Guard& target =
            guards[std::uniform_int_distribution<std::size_t>(0, guards.size() - 1)(random)];
        const glm::vec3 way = target.controller->transform().position() - ninja->transform().position();
        // Yaw is measured from +z towards +x, hence x comes first: a guard 3 along both axes lies
        // at 45 degrees, and the spread makes that 31 to 59.
        trial.yaw = glm::degrees(std::atan2(way.x, way.z)) +
                    std::uniform_real_distribution<float>(-kNearGuardDegrees, kNearGuardDegrees)(random);
    }
    ninja->transform().SetEulerAngles({0.0f, trial.yaw, 0.0f});
    // Gives the game a frame with the new heading before the forecast is read.
    game.WaitFrames(1);

    std::set<std::string> likely;
    // Sure strikes form the prediction. The others go to a separate set that is taken out of the
    // struck guards below, so an uncertain strike cannot fail the trial either way.
    for (const DashForecast::Strike& strike : ninja->forecast.strikes()) {
        for (const Guard& guard : guards) {
            if (guard.controller.Get() == strike.guard.Get()) {
                (strike.certainty == DashForecast::Certainty::Sure ? trial.forecast : likely)
                    .insert(guard.name);
            }
        }
    }
    trial.stop = StopName(ninja->forecast.end());
    trial.stop += ", sets off " + std::to_string(ninja->forecast.setOff().size()) + ", shocks " +
                  std::to_string(ninja->forecast.shocked().size());
    // Counts from before the dash, so that only what is raised during it can mark the trial as
    // disturbed.
    const int noisesBefore = game.CountRaised("receivePosition");
    const int alarmsBefore = game.CountRaised("gameOver", nlohmann::json::array({false, "Alarm raised!"}));
    const std::size_t heardBefore = game.events().size();
    game.Act();
    // Gives up after 360 frames, 6 seconds at 60 frames a second, should the ninja never come to
    // rest.
    for (int frame = 0; frame < kLongestDashSeconds * 60 && ninja->isMoving && !GlobalGameBools::gameIsOver;
         ++frame) {
        game.WaitFrames(1);
    }
    game.WaitFrames(kSettleFrames);
    for (const Guard& guard : guards) {
        if (StruckByTheBlade(guard.controller) && !likely.contains(guard.name)) {
            trial.struck.insert(guard.name);
        }
    }
    // The dash's own story, without the per-frame chatter of the route and the footsteps.
    for (std::size_t index = heardBefore; index < game.events().size(); ++index) {
        const RaisedEvent& raised = game.events()[index];
        if (raised.name != "receiveHitPoint" && raised.name != "receiveStepSound" &&
            raised.name != "receiveUISound") {
            trial.happened += " " + std::string(raised.name) + raised.payload.dump();
        }
    }
    const bool disturbed =
        game.CountRaised("receivePosition") > noisesBefore ||
        game.CountRaised("gameOver", nlohmann::json::array({false, "Alarm raised!"})) > alarmsBefore;
    trial.verdict = disturbed ? Verdict::Disturbed : Verdict::Compared;
    return trial;
}

}  // namespace forecast_test
