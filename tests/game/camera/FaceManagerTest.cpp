/*
 * Tests which face FaceManager puts on a character's second material, given the scene, the level's
 * result and whether the character is a ninja, a guard or a piece of a broken body. A table of
 * cases covers whole characters, each in a newly started game; pieces get a test of their own
 * because they have neither a guard nor a skinned mesh assigned. The last test makes sure the
 * faces can be told apart at all.
 */
#include <gtest/gtest.h>

#include <optional>

#include "PresentationFixture.h"
#include "engine/render/Texture.h"
#include "game/camera/FaceManager.h"
#include "game/content/Faces.h"
#include "game/enemies/EnemyController.h"
#include "game/frame/EventSender.h"

namespace camera_test {
namespace {

using Faces = PresentationFixture;

struct FaceCase {
    const char* what;
    const char* scene;
    bool guard;
    bool alreadyDefeated;
    std::optional<bool> levelWon;  // the level's end, if it came
    int face;
};

TEST_F(Faces, EachCharacterShowsTheFaceOfItsState) {
    const FaceCase cases[] = {
        {"ninja in a level", "GameScene", false, false, std::nullopt, FaceIndex::NinjaInLevel},
        {"ninja after a win", "GameScene", false, false, true, FaceIndex::NinjaWon},
        {"ninja after a loss", "GameScene", false, false, false, FaceIndex::NinjaLost},
        {"ninja in the menu", "MenuScene", false, false, std::nullopt, FaceIndex::NinjaInMenu},
        {"guard", "GameScene", true, false, std::nullopt, FaceIndex::GuardAlive},
        {"guard at a loss", "GameScene", true, false, false, FaceIndex::GuardAlive},
        {"guard at a win", "GameScene", true, false, true, FaceIndex::GuardAlive},
        {"guard made defeated", "GameScene", true, true, std::nullopt, FaceIndex::GuardDefeated},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs a fresh game, so that no earlier character or result lingers.
        // GameFixture::SetUp is called rather than the derived one, which would enter GameScene
        // before the case's own scene.
        TearDown();
        GameFixture::SetUp();
        EnterScene(c.scene);
        rn::SkinnedMeshRenderer* shown = nullptr;
        MakeCharacter([&](rn::GameObject& character, rn::SkinnedMeshRenderer& look) {
            shown = &look;
            auto& face = character.AddComponent<FaceManager>();
            face.skinnedMesh = &look;
            face.faceTexture = FaceTextures();
            // A null enemyController is what marks a ninja, so the field is set for guards only.
            // Defeat is set in here too, so the guard is already defeated when MakeCharacter
            // returns.
            if (c.guard) {
                auto& guard = character.AddComponent<EnemyController>();
                guard.Defeat = c.alreadyDefeated;
                face.enemyController = &guard;
            }
        });
        if (c.levelWon) {
            EventSender::gameOver.Raise(*c.levelWon, *c.levelWon ? "Mission success!" : "No moves left!");
        }
        EXPECT_EQ(FaceOn(*shown), FaceTextures().texture[c.face].get());
    }
}

TEST_F(Faces, EveryBrokenBodyPieceShowsTheDefeatedFace) {
    rn::MeshRenderer* piece = nullptr;
    rn::Instantiate([&] {
        rn::GameObject* object = rn::GameObject::Create("Piece");
        piece = &object->AddComponent<rn::MeshRenderer>();
        // The renderer is not handed to FaceManager, as skinnedMesh stays unset; it has to find
        // the one on its own object.
        piece->SetSharedMaterials(CharacterMaterials());
        auto& face = object->AddComponent<FaceManager>();
        face.faceTexture = FaceTextures();
        // Marks the piece as part of a defeated guard. Without the flag its null enemyController
        // would make it pass for a ninja, and the win below would change its face.
        face.enemy_D = true;
        return object;
    });
    EXPECT_EQ(FaceOn(*piece), FaceTextures().texture[FaceIndex::GuardDefeated].get());
    EventSender::gameOver.Raise(true, "Mission success!");
    EXPECT_EQ(FaceOn(*piece), FaceTextures().texture[FaceIndex::GuardDefeated].get())
        << "a piece has no guard of its own, yet it is no ninja";
}

TEST_F(Faces, TheSixFacesAreDifferentPictures) {
    const Face& faces = FaceTextures();
    // Checked first and fatally, because the loops index the textures up to Count.
    ASSERT_EQ(faces.texture.size(), static_cast<std::size_t>(FaceIndex::Count));
    for (int a = 0; a < FaceIndex::Count; ++a) {
        // Starting at a + 1 compares each pair once, 15 for six faces. Pixels are compared, since
        // two separate textures could still hold the same picture.
        for (int b = a + 1; b < FaceIndex::Count; ++b) {
            EXPECT_NE(faces.texture[a]->pixels(), faces.texture[b]->pixels()) << a << " and " << b;
        }
    }
}

}  // namespace
}  // namespace camera_test
