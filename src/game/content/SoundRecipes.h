#pragma once

#include <vector>

#include "game/content/SynthSignal.h"

// One function per clip of the game's sound set. Each returns the raw sound; levels are set where
// the set is assembled, so the balance between clips is decided in one place.
namespace recipes {

// Interface
synth::Signal ButtonSound();
synth::Signal ErrorSound();
synth::Signal ScrollSound();
synth::Signal BellSound();
synth::Signal CoinsSound();
synth::Signal GemSound();
synth::Signal WinSound();

// Music and ambience loops
synth::Signal MenuSound();
synth::Signal SeaSound();
synth::Signal NatureSound();
synth::Signal NightSound();

// Props, weapons and hazards of a level
synth::Signal NoiseSound();
synth::Signal StepSound();  // a loop of two footsteps
synth::Signal CarAlarmSound();
synth::Signal SwordSound();
synth::Signal KunaiSound();
synth::Signal TelephoneSound();
synth::Signal SmokeSound();
synth::Signal AirAlarmSound();
synth::Signal BarrelHitSound();
synth::Signal TrapSound();
synth::Signal ExplSound();
synth::Signal EnemyElectrocuted();  // a loop

// Voices
synth::Signal EnemyAlarmed();
synth::Signal EnemyDie();
synth::Signal PlayerEndAttack();
std::vector<synth::Signal> PlayerWin();
synth::Signal PlayerFail();

}  // namespace recipes
