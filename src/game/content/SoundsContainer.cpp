#include "game/content/SoundsContainer.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "game/content/SoundRecipes.h"

namespace {

// Loudness of the loudest tenth of a second, in dB of full scale, and the peak no clip may pass.
// Loops play under everything else, so they sit lower.
constexpr float kLoopLevel = -21.0f;
constexpr float kEffectLevel = -15.0f;
constexpr float kQuietLevel = -18.0f;
constexpr float kLoudLevel = -11.0f;
constexpr float kPeakLimit = 0.89f;

struct Recipe {
    rn::ClipPtr SoundsContainer::*field;
    const char* name;
    synth::Signal (*make)();
    bool loop;
    float level;
};

constexpr Recipe kRecipes[] = {
    {&SoundsContainer::menuSound, "menuSound", recipes::MenuSound, true, kLoopLevel},
    {&SoundsContainer::seaSound, "seaSound", recipes::SeaSound, true, kLoopLevel},
    {&SoundsContainer::natureSound, "natureSound", recipes::NatureSound, true, kLoopLevel},
    {&SoundsContainer::nightSound, "nightSound", recipes::NightSound, true, kLoopLevel},
    {&SoundsContainer::buttonSound, "buttonSound", recipes::ButtonSound, false, kEffectLevel},
    {&SoundsContainer::errorSound, "errorSound", recipes::ErrorSound, false, kQuietLevel},
    {&SoundsContainer::scrollSound, "scrollSound", recipes::ScrollSound, false, kEffectLevel},
    {&SoundsContainer::bellSound, "bellSound", recipes::BellSound, false, kQuietLevel},
    {&SoundsContainer::coinsSound, "coinsSound", recipes::CoinsSound, false, kEffectLevel},
    {&SoundsContainer::gemSound, "gemSound", recipes::GemSound, false, kQuietLevel},
    {&SoundsContainer::noiseSound, "noiseSound", recipes::NoiseSound, false, kEffectLevel},
    {&SoundsContainer::winSound, "winSound", recipes::WinSound, false, kQuietLevel},
    {&SoundsContainer::stepSound, "stepSound", recipes::StepSound, true, kQuietLevel},
    {&SoundsContainer::carAlarmSound, "carAlarmSound", recipes::CarAlarmSound, false, kQuietLevel},
    {&SoundsContainer::swordSound, "swordSound", recipes::SwordSound, false, kEffectLevel},
    {&SoundsContainer::kunaiSound, "kunaiSound", recipes::KunaiSound, false, kEffectLevel},
    {&SoundsContainer::telephoneSound, "telephoneSound", recipes::TelephoneSound, false, kQuietLevel},
    {&SoundsContainer::smokeSound, "smokeSound", recipes::SmokeSound, false, kEffectLevel},
    {&SoundsContainer::airAlarmSound, "airAlarmSound", recipes::AirAlarmSound, false, kQuietLevel},
    {&SoundsContainer::barrelHitSound, "barrelHitSound", recipes::BarrelHitSound, false, kEffectLevel},
    {&SoundsContainer::trapSound, "trapSound", recipes::TrapSound, false, kEffectLevel},
    {&SoundsContainer::explSound, "explSound", recipes::ExplSound, false, kLoudLevel},
    {&SoundsContainer::enemyAlarmed, "enemyAlarmed", recipes::EnemyAlarmed, false, kEffectLevel},
    {&SoundsContainer::enemyDie, "enemyDie", recipes::EnemyDie, false, kEffectLevel},
    {&SoundsContainer::enemyElectrocuted, "enemyElectrocuted", recipes::EnemyElectrocuted, true, kQuietLevel},
    {&SoundsContainer::playerEndAttack, "playerEndAttack", recipes::PlayerEndAttack, false, kEffectLevel},
    {&SoundsContainer::playerFail, "playerFail", recipes::PlayerFail, false, kEffectLevel},
};

rn::ClipPtr Finish(std::string name, synth::Signal signal, float level) {
    synth::SetLoudness(signal, level, kPeakLimit);
    return synth::ToClip(std::move(name), signal);
}

// Runs independent jobs on the processor's cores and returns when all are done.
void RunInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            jobs[job]();
        }
    };
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, jobs.size());
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < workers; ++i) {
        helpers.emplace_back(work);
    }
    work();
}

}  // namespace

SoundsContainer SoundsContainer::Build() {
    // Each recipe fills its own field from its own seeds, so building them side by side gives the
    // same set as building them one after another. The long loops come first in the table.
    SoundsContainer sounds;
    std::vector<std::function<void()>> jobs;
    for (const Recipe& recipe : kRecipes) {
        jobs.emplace_back(
            [&sounds, &recipe] { sounds.*recipe.field = Finish(recipe.name, recipe.make(), recipe.level); });
    }
    jobs.emplace_back([&sounds] {
        int number = 0;
        for (synth::Signal& voice : recipes::PlayerWin()) {
            sounds.playerWin.push_back(
                Finish("playerWin" + std::to_string(++number), std::move(voice), kEffectLevel));
        }
    });
    RunInParallel(jobs);
    return sounds;
}

namespace {

std::future<SoundsContainer>& Prepared() {
    static std::future<SoundsContainer> prepared;
    return prepared;
}

}  // namespace

void SoundsContainer::Prepare() {
    if (!Prepared().valid()) {
        Prepared() = std::async(std::launch::async, &SoundsContainer::Build);
    }
}

const SoundsContainer& SoundsContainer::Shared() {
    static const SoundsContainer shared = Prepared().valid() ? Prepared().get() : Build();
    return shared;
}

std::vector<SoundsContainer::Entry> SoundsContainer::Entries() const {
    std::vector<Entry> entries;
    for (const Recipe& recipe : kRecipes) {
        entries.push_back({this->*recipe.field, recipe.loop});
    }
    for (const rn::ClipPtr& clip : playerWin) {
        entries.push_back({clip, false});
    }
    return entries;
}
