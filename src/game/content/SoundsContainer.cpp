#include "game/content/SoundsContainer.h"

#include <algorithm>
#include <functional>
#include <future>
#include <string>

#include "engine/core/Parallel.h"
#include "game/content/SoundRecipes.h"
#include "game/content/SynthFilter.h"

namespace {

using Kind = SoundsContainer::Kind;

// Heard loudness of each kind (LUFS of the loudest 400 ms, at the volume and pitch it is played at).
// Interface clicks answer a touch without covering the music; rewards sound above them; the
// weapons and the field's hits lead in a level and the bomb tops them; noises that call the guards
// are clear but heard again and again; footsteps and the backgrounds stay underneath. A clip the
// peak limit holds back (the alarms play at a twentieth of full volume) is made dense instead, so
// that it comes close.
float HeardLevel(Kind kind) {
    switch (kind) {
        case Kind::Click:
            return -30.0f;
        case Kind::Reward:
            return -25.0f;
        case Kind::Hit:
            return -21.0f;
        case Kind::Blast:
            return -16.0f;
        case Kind::Alert:
            return -28.0f;
        case Kind::Step:
            return -36.0f;
        case Kind::Voice:
            return -25.0f;
        case Kind::Music:
            return -28.0f;
        case Kind::Ambience:
            return -30.0f;
    }
    return -30.0f;
}
// No clip may pass this peak: the mix of several sources keeps headroom, and rounding never clips.
constexpr float kPeakLimit = 0.89f;
// Below hearing; takes out the slow drift some recipes leave, which would click when a clip is cut.
constexpr float kOffsetCutoff = 20.0f;

struct Recipe {
    rn::ClipPtr SoundsContainer::*field;
    const char* name;
    synth::Signal (*make)();
    Kind kind;
    synth::Playback playback;
};

constexpr bool kLoop = true;

// The volumes and pitches are those of the sources that play the clips: the dispatcher's table,
// the guards' voice sources (pitched 0.8 to 0.9), their spirit (0.15) and the switch trap's buzz.
constexpr Recipe kRecipes[] = {
    {&SoundsContainer::menuSound, "menuSound", recipes::MenuSound, Kind::Music, {0.6f, 1.0f, kLoop}},
    {&SoundsContainer::seaSound, "seaSound", recipes::SeaSound, Kind::Ambience, {0.6f, 1.0f, kLoop}},
    {&SoundsContainer::natureSound, "natureSound", recipes::NatureSound, Kind::Ambience, {0.6f, 1.0f, kLoop}},
    {&SoundsContainer::nightSound, "nightSound", recipes::NightSound, Kind::Ambience, {0.6f, 1.0f, kLoop}},
    {&SoundsContainer::buttonSound, "buttonSound", recipes::ButtonSound, Kind::Click, {0.3f, 1.0f}},
    {&SoundsContainer::errorSound, "errorSound", recipes::ErrorSound, Kind::Click, {0.3f, 1.0f}},
    {&SoundsContainer::scrollSound, "scrollSound", recipes::ScrollSound, Kind::Click, {0.05f, 1.0f}},
    {&SoundsContainer::bellSound, "bellSound", recipes::BellSound, Kind::Click, {0.1f, 1.0f}},
    {&SoundsContainer::coinsSound, "coinsSound", recipes::CoinsSound, Kind::Reward, {1.0f, 1.2f}},
    {&SoundsContainer::gemSound, "gemSound", recipes::GemSound, Kind::Reward, {1.0f, 1.2f}},
    {&SoundsContainer::noiseSound, "noiseSound", recipes::NoiseSound, Kind::Alert, {0.1f, 1.2f}},
    {&SoundsContainer::winSound, "winSound", recipes::WinSound, Kind::Reward, {0.2f, 1.0f}},
    {&SoundsContainer::stepSound, "stepSound", recipes::StepSound, Kind::Step, {0.1f, 2.2f, kLoop}},
    {&SoundsContainer::carAlarmSound, "carAlarmSound", recipes::CarAlarmSound, Kind::Alert, {0.05f, 1.0f}},
    {&SoundsContainer::swordSound, "swordSound", recipes::SwordSound, Kind::Hit, {0.5f, 1.0f}},
    {&SoundsContainer::kunaiSound, "kunaiSound", recipes::KunaiSound, Kind::Hit, {0.5f, 1.0f}},
    {&SoundsContainer::telephoneSound, "telephoneSound", recipes::TelephoneSound, Kind::Alert, {0.1f, 1.0f}},
    {&SoundsContainer::smokeSound, "smokeSound", recipes::SmokeSound, Kind::Hit, {0.25f, 1.0f}},
    {&SoundsContainer::airAlarmSound, "airAlarmSound", recipes::AirAlarmSound, Kind::Alert, {0.05f, 0.6f}},
    {&SoundsContainer::barrelHitSound, "barrelHitSound", recipes::BarrelHitSound, Kind::Hit, {0.5f, 1.2f}},
    {&SoundsContainer::trapSound, "trapSound", recipes::TrapSound, Kind::Hit, {0.5f, 1.0f}},
    {&SoundsContainer::explSound, "explSound", recipes::ExplSound, Kind::Blast, {0.8f, 1.0f}},
    {&SoundsContainer::enemyAlarmed, "enemyAlarmed", recipes::EnemyAlarmed, Kind::Voice, {0.2f, 0.85f}},
    {&SoundsContainer::enemyDie, "enemyDie", recipes::EnemyDie, Kind::Voice, {0.15f, 1.0f}},
    {&SoundsContainer::enemyElectrocuted,
     "enemyElectrocuted",
     recipes::EnemyElectrocuted,
     Kind::Alert,
     {0.6f, 1.0f, kLoop}},
    {&SoundsContainer::playerEndAttack,
     "playerEndAttack",
     recipes::PlayerEndAttack,
     Kind::Voice,
     {0.3f, 1.0f}},
    {&SoundsContainer::playerFail, "playerFail", recipes::PlayerFail, Kind::Voice, {0.3f, 1.0f}},
};
constexpr synth::Playback kPlayerWinPlayback{0.3f, 1.0f};

// Through a filter far below hearing, a one-shot still starts and ends in silence and a loop still
// runs on across its seam, while the pauses between its sounds come back to zero.
void RemoveOffset(synth::Signal& signal, bool loop) {
    if (loop) {
        synth::ApplyFilterLooped(signal, synth::FilterType::HighPass, kOffsetCutoff);
    } else {
        synth::ApplyFilter(signal, synth::FilterType::HighPass, kOffsetCutoff);
    }
}

rn::ClipPtr Finish(std::string name, synth::Signal signal, Kind kind, const synth::Playback& playback) {
    RemoveOffset(signal, playback.loop);
    synth::SetHeardLoudness(signal, playback, HeardLevel(kind), kPeakLimit);
    return synth::ToClip(std::move(name), signal);
}

}  // namespace

SoundsContainer SoundsContainer::Build() {
    // Each recipe fills its own field from its own seeds, so building them side by side gives the
    // same set as building them one after another. The long loops come first in the table.
    SoundsContainer sounds;
    std::vector<std::function<void()>> jobs;
    for (const Recipe& recipe : kRecipes) {
        jobs.emplace_back([&sounds, &recipe] {
            sounds.*recipe.field = Finish(recipe.name, recipe.make(), recipe.kind, recipe.playback);
        });
    }
    jobs.emplace_back([&sounds] {
        int number = 0;
        for (synth::Signal& voice : recipes::PlayerWin()) {
            sounds.playerWin.push_back(Finish("playerWin" + std::to_string(++number), std::move(voice),
                                              Kind::Voice, kPlayerWinPlayback));
        }
    });
    rn::RunInParallel(jobs);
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
        Prepared() = rn::StartInBackground(&SoundsContainer::Build);
    }
}

const SoundsContainer& SoundsContainer::Shared() {
    static const SoundsContainer shared = Prepared().valid() ? Prepared().get() : Build();
    return shared;
}

std::vector<SoundsContainer::Entry> SoundsContainer::Entries() const {
    std::vector<Entry> entries;
    for (const Recipe& recipe : kRecipes) {
        entries.push_back({this->*recipe.field, recipe.kind, recipe.playback});
    }
    for (const rn::ClipPtr& clip : playerWin) {
        entries.push_back({clip, Kind::Voice, kPlayerWinPlayback});
    }
    return entries;
}
