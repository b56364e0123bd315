#include "game/content/SoundsContainer.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "game/content/SoundRecipes.h"
#include "game/content/SynthFilter.h"

namespace {

using Kind = SoundsContainer::Kind;

// Loudness of the loudest tenth of a second, in dB of full scale, and the peak no clip may pass.
// The interface answers a click without covering the field's sounds; the ambience and the menu tune
// play under everything else. Effects heard again and again (alarms, steps, the buzz) sit lower than
// a single hit, and the explosion above all.
constexpr float kInterfaceLevel = -18.0f;
constexpr float kVoiceLevel = -15.0f;
constexpr float kMusicLevel = -21.0f;
constexpr float kHitLevel = -15.0f;
constexpr float kRepeatedLevel = -18.0f;
constexpr float kBlastLevel = -11.0f;
constexpr float kPeakLimit = 0.89f;
// Below hearing; takes out the slow drift some recipes leave, which would click when a clip is cut.
constexpr float kOffsetCutoff = 20.0f;

struct Recipe {
    rn::ClipPtr SoundsContainer::*field;
    const char* name;
    synth::Signal (*make)();
    bool loop;
    Kind kind;
    float level;
};

constexpr Recipe kRecipes[] = {
    {&SoundsContainer::menuSound, "menuSound", recipes::MenuSound, true, Kind::Music, kMusicLevel},
    {&SoundsContainer::seaSound, "seaSound", recipes::SeaSound, true, Kind::Music, kMusicLevel},
    {&SoundsContainer::natureSound, "natureSound", recipes::NatureSound, true, Kind::Music, kMusicLevel},
    {&SoundsContainer::nightSound, "nightSound", recipes::NightSound, true, Kind::Music, kMusicLevel},
    {&SoundsContainer::buttonSound, "buttonSound", recipes::ButtonSound, false, Kind::Interface,
     kInterfaceLevel},
    {&SoundsContainer::errorSound, "errorSound", recipes::ErrorSound, false, Kind::Interface,
     kInterfaceLevel},
    {&SoundsContainer::scrollSound, "scrollSound", recipes::ScrollSound, false, Kind::Interface,
     kInterfaceLevel},
    {&SoundsContainer::bellSound, "bellSound", recipes::BellSound, false, Kind::Interface, kInterfaceLevel},
    {&SoundsContainer::coinsSound, "coinsSound", recipes::CoinsSound, false, Kind::Interface,
     kInterfaceLevel},
    {&SoundsContainer::gemSound, "gemSound", recipes::GemSound, false, Kind::Interface, kInterfaceLevel},
    {&SoundsContainer::noiseSound, "noiseSound", recipes::NoiseSound, false, Kind::Effect, kHitLevel},
    {&SoundsContainer::winSound, "winSound", recipes::WinSound, false, Kind::Interface, kInterfaceLevel},
    {&SoundsContainer::stepSound, "stepSound", recipes::StepSound, true, Kind::Effect, kRepeatedLevel},
    {&SoundsContainer::carAlarmSound, "carAlarmSound", recipes::CarAlarmSound, false, Kind::Effect,
     kRepeatedLevel},
    {&SoundsContainer::swordSound, "swordSound", recipes::SwordSound, false, Kind::Effect, kHitLevel},
    {&SoundsContainer::kunaiSound, "kunaiSound", recipes::KunaiSound, false, Kind::Effect, kHitLevel},
    {&SoundsContainer::telephoneSound, "telephoneSound", recipes::TelephoneSound, false, Kind::Effect,
     kRepeatedLevel},
    {&SoundsContainer::smokeSound, "smokeSound", recipes::SmokeSound, false, Kind::Effect, kHitLevel},
    {&SoundsContainer::airAlarmSound, "airAlarmSound", recipes::AirAlarmSound, false, Kind::Effect,
     kRepeatedLevel},
    {&SoundsContainer::barrelHitSound, "barrelHitSound", recipes::BarrelHitSound, false, Kind::Effect,
     kHitLevel},
    {&SoundsContainer::trapSound, "trapSound", recipes::TrapSound, false, Kind::Effect, kHitLevel},
    {&SoundsContainer::explSound, "explSound", recipes::ExplSound, false, Kind::Effect, kBlastLevel},
    {&SoundsContainer::enemyAlarmed, "enemyAlarmed", recipes::EnemyAlarmed, false, Kind::Voice, kVoiceLevel},
    {&SoundsContainer::enemyDie, "enemyDie", recipes::EnemyDie, false, Kind::Voice, kVoiceLevel},
    {&SoundsContainer::enemyElectrocuted, "enemyElectrocuted", recipes::EnemyElectrocuted, true, Kind::Effect,
     kRepeatedLevel},
    {&SoundsContainer::playerEndAttack, "playerEndAttack", recipes::PlayerEndAttack, false, Kind::Voice,
     kVoiceLevel},
    {&SoundsContainer::playerFail, "playerFail", recipes::PlayerFail, false, Kind::Voice, kVoiceLevel},
};

// A loop loses its offset whole, so its seam stays where it was; a one-shot through a filter far
// below hearing, so it still starts and ends in silence.
void RemoveOffset(synth::Signal& signal, bool loop) {
    if (loop) {
        synth::RemoveMean(signal);
    } else {
        synth::ApplyFilter(signal, synth::FilterType::HighPass, kOffsetCutoff);
    }
}

rn::ClipPtr Finish(std::string name, synth::Signal signal, bool loop, float level) {
    RemoveOffset(signal, loop);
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
        jobs.emplace_back([&sounds, &recipe] {
            sounds.*recipe.field = Finish(recipe.name, recipe.make(), recipe.loop, recipe.level);
        });
    }
    jobs.emplace_back([&sounds] {
        int number = 0;
        for (synth::Signal& voice : recipes::PlayerWin()) {
            sounds.playerWin.push_back(
                Finish("playerWin" + std::to_string(++number), std::move(voice), false, kVoiceLevel));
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
        entries.push_back({this->*recipe.field, recipe.loop, recipe.kind});
    }
    for (const rn::ClipPtr& clip : playerWin) {
        entries.push_back({clip, false, Kind::Voice});
    }
    return entries;
}
