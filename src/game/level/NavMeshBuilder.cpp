/*
 * Bakes the object's navigation surface on waking, timed as a load stage; without a surface it
 * does nothing.
 */
#include "game/level/NavMeshBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/LoadStages.h"
#include "engine/nav/NavMeshSurface.h"

void NavMeshBuilder::Awake() {
    if (auto* surface = GetComponent<rn::NavMeshSurface>()) {
        rn::StageTimer timer("navigation mesh");
        surface->BuildNavMesh();
    }
}
