/*
 * Chooses a face index from the scene and the character's state in Awake, and again for the ninja
 * at game over, then puts that texture on the second material. Both paths end in SetFace, which
 * fetches the materials once and keeps them.
 */
#include "game/camera/FaceManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/EnemyController.h"
#include "game/frame/EventSender.h"

void FaceManager::Awake() {
    if (rn::SceneManager::GetActiveScene().name() == "MenuScene") {
        SetFace(FaceIndex::NinjaInMenu);
        return;
    }
    // The guard's state is read only here, so a guard defeated later keeps the face set now. The
    // enemy_D test comes last because a broken body has no guard and would otherwise keep the
    // ninja's face.
    if (EnemyController* guard = enemyController.Get()) {
        SetFace(guard->Defeat ? FaceIndex::GuardDefeated : FaceIndex::GuardAlive);
    } else {
        SetFace(FaceIndex::NinjaInLevel);
    }
    if (enemy_D) {
        SetFace(FaceIndex::GuardDefeated);
    }
}

void FaceManager::OnEnable() {
    subscriptions_.Connect(EventSender::gameOver, this, &FaceManager::SetUpPlayerFace);
}

void FaceManager::OnDisable() {
    subscriptions_.DisconnectAll();
}

// A broken body has no guard either, but it is no ninja.
void FaceManager::SetUpPlayerFace(bool win, std::string) {
    if (!enemyController && !enemy_D) {
        SetFace(win ? FaceIndex::NinjaWon : FaceIndex::NinjaLost);
    }
}

void FaceManager::SetFace(int index) {
    if (materials.empty()) {
        rn::Renderer* renderer = enemy_D ? static_cast<rn::Renderer*>(GetComponent<rn::MeshRenderer>())
                                         : static_cast<rn::Renderer*>(skinnedMesh.Get());
        if (renderer) {
            materials = renderer->materials();
        }
    }
    // Slot 1 needs at least two materials, and with four textures the highest index allowed is 3.
    if (materials.size() < 2 || index >= static_cast<int>(faceTexture.texture.size())) {
        rn::LogError("FaceManager on \"" + gameObject().name() + "\": no face material or no face " +
                     std::to_string(index) + " to show");
        return;
    }
    mat = materials[1];
    mat->SetMainTexture(faceTexture.texture[index]);
}
