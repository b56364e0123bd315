/*
 * Passes game events on to an animator as parameter changes. The handlers are connected while the
 * component is enabled, and each does nothing when there is no animator. Movement and dust hold
 * their state until the next event, while an attack fires once per event.
 */
#include "game/camera/AnimationManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/frame/EventSender.h"

void AnimationManager::Awake() {
    if (rn::SceneManager::GetActiveScene().name() == "MenuScene" && anim) {
        anim->SetBool("menu", true);
    }
}

void AnimationManager::OnEnable() {
    subscriptions_.Connect(EventSender::receiveMoveAnim, this, &AnimationManager::Move);
    subscriptions_.Connect(EventSender::receiveDustAnim, this, &AnimationManager::Dust);
    subscriptions_.Connect(EventSender::receiveAttackAnim, this, &AnimationManager::Attack);
    subscriptions_.Connect(EventSender::gameOver, this, &AnimationManager::GameOver);
}

void AnimationManager::OnDisable() {
    subscriptions_.DisconnectAll();
}

void AnimationManager::Move(bool moving) {
    if (anim) {
        anim->SetBool("move", moving);
    }
}

void AnimationManager::Dust(bool dust) {
    if (anim) {
        anim->SetBool("dust", dust);
    }
}

void AnimationManager::Attack() {
    if (anim) {
        anim->SetTrigger("atc");
    }
}

// OnEnable connects this to no event, so it has to be called directly.
void AnimationManager::Shock(bool shocked) {
    if (anim) {
        anim->SetBool("shock", shocked);
    }
}

void AnimationManager::GameOver(bool win, std::string) {
    if (!anim) {
        return;
    }
    // Winning fires a trigger, but failing sets a bool that nothing in this class clears.
    if (win) {
        anim->SetTrigger("win");
    } else {
        anim->SetBool("fail", true);
    }
}
