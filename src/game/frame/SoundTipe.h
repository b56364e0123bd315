/*
 * Keeps the sounds in a single list, RN_SOUND_TIPES, from which RN_ENUM builds SoundTipe, so a new
 * sound needs one more X(...) row here.
 */
#pragma once

#include "game/frame/EnumList.h"

// Every sound the dispatcher can play.
#define RN_SOUND_TIPES(X) \
    X(ButtonSound)        \
    X(BellSound)          \
    X(ScrollSound)        \
    X(ErrorSound)         \
    X(StepSound)          \
    X(AhSound)            \
    X(NoiseSound)         \
    X(WinSound)           \
    X(FallingSound)       \
    X(CarAlarm)           \
    X(SwordSound)         \
    X(KunaiSound)         \
    X(Telephone)          \
    X(Menu)               \
    X(Sea)                \
    X(Nature)             \
    X(Night)              \
    X(SmokeBombSound)     \
    X(SearchLightAlarm)   \
    X(Coins)              \
    X(BarrelHit)          \
    X(TrapSound)          \
    X(ElectricTrapSound)  \
    X(PlayerEndAttack)    \
    X(PlayerWin)          \
    X(PlayerFail)         \
    X(GemSound)           \
    X(ExplSound)

// Telephone is also an entry of PropKind, and Menu of UIButtonTipe, so write these values with
// their SoundTipe:: prefix.
RN_ENUM(SoundTipe, RN_SOUND_TIPES);
