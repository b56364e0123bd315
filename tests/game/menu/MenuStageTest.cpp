/*
 * Checks that the ninja in the menu scene uses the game's own figure mesh, wears the menu face and
 * has its menu animation flag set.
 */
#include "MenuFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/Faces.h"
#include "game/content/NinjaFigure.h"

namespace menu_test {
namespace {

using MenuStage = MenuFixture;

TEST_F(MenuStage, TheMenuShowsTheGamesOwnNinjaInItsMenuPoseAndFace) {
    OpenMenu(Returning());
    RunFrames(2);
    rn::GameObject* ninja = rn::GameObject::Find("MenuNinja");
    ASSERT_NE(ninja, nullptr);
    auto* look = ninja->GetComponentInChildren<rn::SkinnedMeshRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->mesh(), NinjaFigureMesh());
    // The face sits in the second material slot, so the count is asserted before index 1 is read.
    ASSERT_EQ(look->materials().size(), 2u);
    EXPECT_EQ(look->materials()[1]->mainTexture(), FaceTextures().texture[FaceIndex::NinjaInMenu]);
    auto* animator = ninja->GetComponent<rn::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool("menu"));
}

}  // namespace
}  // namespace menu_test
