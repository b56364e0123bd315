/*
 * Adds animation, faces, the aim line's look, signs, confetti and the end-of-level camera to a
 * character object that already exists. The helpers create child objects and components and
 * connect them by pointers; after that the components work by themselves. AddNinjaEffects puts
 * together the whole set for the ninja, while guards and their broken pieces get only a
 * FaceManager. The route and forecast marks look up the ninja's PlayerController while they are
 * built, so it must be on the ninja before AddNinjaEffects is called.
 */
#include "game/scenes/CharacterEffects.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera/AnimationManager.h"
#include "game/camera/Confetti.h"
#include "game/camera/EndViewFraming.h"
#include "game/camera/FaceManager.h"
#include "game/camera/ForecastMarks.h"
#include "game/camera/GameOverCameraManager.h"
#include "game/camera/LineImage.h"
#include "game/camera/LineOcclusion.h"
#include "game/camera/PlayerUI.h"
#include "game/camera/RotateCanvasTowardsCamera.h"
#include "game/camera/RouteEndMark.h"
#include "game/content/CharacterMotions.h"
#include "game/content/EffectArt.h"
#include "game/content/Faces.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/frame/GameLayers.h"
#include "game/scenes/UiParts.h"

namespace {

// Where the effects sit, in the character's frame (feet at the origin, facing +z).
constexpr glm::vec3 kUnseenIconOffset{0.0f, 2.2f, 0.0f};
constexpr glm::vec2 kUnseenIconSize{0.5f, 0.5f};  // world units
constexpr glm::vec3 kConfettiOffset{0.0f, 0.3f, 0.9f};
constexpr float kRouteEndSize = 0.9f;       // world units across
constexpr float kForecastMarkSize = 1.15f;  // round a guard's feet
// The stop's words: a canvas this many pixels, shrunk to world units.
constexpr glm::vec2 kReasonCanvas{320.0f, 90.0f};
constexpr float kReasonScale = 0.006f;
constexpr float kReasonFontSize = 72.0f;
constexpr glm::vec4 kReasonBacking{0.05f, 0.05f, 0.08f, 0.7f};
// The end-of-level view, taken from the side the player looks from (offsets across, up and along
// that view from the ninja's feet), with the ninja off to the left of a wide screen so the result
// panel in the middle leaves it in sight.
constexpr glm::vec3 kEndCameraOffset{2.3f, 2.5f, -4.5f};
// The 2.3 across matches kEndCameraOffset, so the camera looks straight along the view and the
// ninja stays 2.3 units to the side. It drops 1.5 units over a distance of 4.5, looking down by
// about 18 degrees.
constexpr glm::vec3 kEndCameraTarget{2.3f, 1.0f, 0.0f};
constexpr float kEndCameraFieldOfView = 40.0f;
// Above the rig's cameras, so it covers their picture once on.
constexpr float kEndCameraDepth = 2.0f;

// The position is local to the parent, so the child follows the character as it moves and turns.
rn::GameObject& Child(const char* name, rn::GameObject& parent, const glm::vec3& position, int layer) {
    rn::GameObject* child = rn::GameObject::Create(name, &parent.transform());
    child->SetLayer(layer);
    child->transform().SetLocalPosition(position);
    return *child;
}

// `guard` is null for the ninja, whose face has no enemy state to follow.
void AddFace(rn::GameObject& character, rn::SkinnedMeshRenderer& look, EnemyController* guard) {
    auto& face = character.AddComponent<FaceManager>();
    face.skinnedMesh = &look;
    face.faceTexture = FaceTextures();
    face.enemyController = guard;
}

// Splits the aim line in two: `aimLine` keeps the route and a second renderer shows it, with
// LineOcclusion holding both. The marks at the route's end, the words for a stop and the forecast
// rings are made here as well.
void AddAimLineLook(rn::GameObject& ninja, rn::LineRenderer& aimLine) {
    // The pattern repeats along the route; the melee one shows until an ability is chosen.
    aimLine.SetTextureMode(rn::LineTextureMode::Tile);
    aimLine.material().SetMainTexture(EffectArt::DashLine());
    auto& drawn =
        Child("AimLineDrawn", ninja, glm::vec3(0.0f), Layer::Player).AddComponent<rn::LineRenderer>();
    // The widths must be copied before the original's are set to zero below; the other way round
    // both lines would have no width.
    drawn.SetStartWidth(aimLine.startWidth());
    drawn.SetEndWidth(aimLine.endWidth());
    drawn.SetTextureMode(rn::LineTextureMode::Tile);
    // The points are world positions, so the line is not dragged along when its parent, the ninja,
    // moves or turns.
    drawn.SetUseWorldSpace(true);
    drawn.SetEnabled(false);
    aimLine.SetStartWidth(0.0f);
    aimLine.SetEndWidth(0.0f);
    auto& occlusion = ninja.AddComponent<LineOcclusion>();
    occlusion.lineRenderer = &aimLine;
    occlusion.drawnLine = &drawn;
    occlusion.occluders = Mask::Reflect | Bit(Layer::Obstacle);
    auto& lineImage = ninja.AddComponent<LineImage>();
    lineImage.lineRenderer = &aimLine;
    lineImage.dashTex = EffectArt::DashLine();
    lineImage.kunaiTex = EffectArt::KunaiLine();

    // On the ninja's layer, drawn over the field like the line, so a guard or a wall at the end
    // does not hide it.
    rn::GameObject& ringObject = Child("RouteEnd", ninja, glm::vec3(0.0f), Layer::Player);
    // A quarter turn about x lays the ring flat on the ground, and with the billboard off it stays
    // flat instead of turning to the camera.
    ringObject.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& ring = ringObject.AddComponent<rn::SpriteRenderer>();
    ring.SetBillboard(false);
    ring.SetSprite(EffectArt::RouteEnd());
    ring.SetSize(glm::vec2(kRouteEndSize));
    ring.SetEnabled(false);
    auto& routeEnd = ringObject.AddComponent<RouteEndMark>();
    // Looked up once, here; a PlayerController added to the ninja later would not reach the mark.
    routeEnd.player = ninja.GetComponent<PlayerController>();
    routeEnd.mark = &ring;
    routeEnd.endSprite = EffectArt::RouteEnd();
    routeEnd.stopSprite = EffectArt::RouteStop();
    routeEnd.kunaiSprite = EffectArt::KunaiEnd();

    rn::GameObject& reasonCanvas = Child("RouteStopReason", ninja, glm::vec3(0.0f), Layer::UI);
    rn::RequireRectTransform(reasonCanvas).SetSizeDelta(kReasonCanvas);
    // Laid out in 320 by 90 pixels, the sign comes out 1.92 by 0.54 world units. The large canvas
    // gives the 72-unit font room, and the scale alone sets the size in the world.
    reasonCanvas.transform().SetLocalScale(glm::vec3(kReasonScale));
    reasonCanvas.AddComponent<rn::Canvas>().SetRenderMode(rn::RenderMode::WorldSpace);
    reasonCanvas.AddComponent<RotateCanvasTowardsCamera>();
    routeEnd.reasonCanvas = &reasonCanvas;
    auto& backing = UiParts::Stretched("Backing", reasonCanvas.transform()).AddComponent<rn::Image>();
    backing.SetColor(kReasonBacking);
    backing.SetRaycastTarget(false);
    routeEnd.reason = &UiParts::Label(UiParts::Stretched("Reason", reasonCanvas.transform()), kReasonFontSize,
                                      rn::TextAnchor::MiddleCenter, true);
    // The sign starts hidden. RouteEndMark sits on the ring's object and not on this canvas, so it
    // is not switched off along with it.
    reasonCanvas.SetActive(false);

    rn::GameObject& marksObject = Child("ForecastMarks", ninja, glm::vec3(0.0f), Layer::Player);
    auto& marks = marksObject.AddComponent<ForecastMarks>();
    marks.player = ninja.GetComponent<PlayerController>();
    marks.strikeSprite = EffectArt::StrikeRing();
    marks.likelySprite = EffectArt::LikelyRing();
    marks.missSprite = EffectArt::MissRing();
    marks.size = kForecastMarkSize;
}

void AddUnseenIcon(rn::GameObject& ninja) {
    rn::GameObject& canvas = Child("UnseenIcon", ninja, kUnseenIconOffset, Layer::UI);
    // Unlike the stop's sign this canvas gets no scale, so its size is given directly in world
    // units.
    rn::RequireRectTransform(canvas).SetSizeDelta(kUnseenIconSize);
    canvas.AddComponent<rn::Canvas>().SetRenderMode(rn::RenderMode::WorldSpace);
    canvas.AddComponent<RotateCanvasTowardsCamera>();
    auto& icon = UiParts::Stretched("Icon", canvas.transform()).AddComponent<rn::Image>();
    icon.SetSprite(EffectArt::UnseenIcon());
    // Left out of pointer hits, so that the sign over the ninja's head does not catch a click
    // meant for what lies behind it.
    icon.SetRaycastTarget(false);
    ninja.AddComponent<PlayerUI>().icon = &icon;
}

// Gives back a function that makes a new burst each time it is called, so nothing is created here.
// It captures nothing and can be kept for any length of time.
rn::Template ConfettiBurst() {
    return [] {
        rn::GameObject* burst = rn::GameObject::Create("ConfettiBurst");
        burst->AddComponent<rn::ParticleSystem>(rn::ParticlePresets::Confetti());
        return burst;
    };
}

// The camera's depth, the offsets and the framing are set here; the position is left at the
// ninja's feet for EndViewFraming to work from.
void AddEndCamera(rn::GameObject& ninja) {
    rn::GameObject& cameraObject = Child("GameOverCamera", ninja, glm::vec3(0.0f), Layer::Default);
    auto& camera = cameraObject.AddComponent<rn::Camera>();
    camera.SetFieldOfView(kEndCameraFieldOfView);
    camera.SetDepth(kEndCameraDepth);
    cameraObject.AddComponent<GameOverCameraManager>().cam = &camera;
    auto& framing = cameraObject.AddComponent<EndViewFraming>();
    framing.endCamera = &camera;
    framing.cameraOffset = kEndCameraOffset;
    framing.lookOffset = kEndCameraTarget;
    // The ninja is made after the level has set the sky, so the end view takes the same one.
    if (rn::Camera* main = rn::Camera::main()) {
        camera.SetBackgroundColor(main->backgroundColor());
        framing.viewFrom = main;
    }
}

}  // namespace

rn::Animator& AddNinjaAnimation(rn::GameObject& ninja, rn::SkinnedMeshRenderer& look) {
    auto& animator = ninja.AddComponent<rn::Animator>();
    // The motions are chosen by the name of the look's object, so renaming that object can change
    // what the animator is given.
    animator.SetController(NinjaMotions(look.gameObject().name()));
    ninja.AddComponent<AnimationManager>().anim = &animator;
    AddFace(ninja, look, nullptr);
    return animator;
}

// Includes AddNinjaAnimation, so a caller uses one or the other; calling both would add the
// animator, its driver and the face a second time.
void AddNinjaEffects(rn::GameObject& ninja, rn::SkinnedMeshRenderer& look, rn::LineRenderer& aimLine) {
    AddNinjaAnimation(ninja, look);
    AddAimLineLook(ninja, aimLine);
    AddUnseenIcon(ninja);
    Child("Confetti", ninja, kConfettiOffset, Layer::Default).AddComponent<Confetti>().confettiTemplate =
        ConfettiBurst();
    AddEndCamera(ninja);
}

// The face keeps a pointer to `controller`, which therefore has to live as long as the face is in
// use.
void AddGuardFace(rn::GameObject& guard, rn::SkinnedMeshRenderer& look, EnemyController& controller) {
    AddFace(guard, look, &controller);
}

void AddBrokenBodyFace(rn::GameObject& piece) {
    auto& face = piece.AddComponent<FaceManager>();
    face.faceTexture = FaceTextures();
    // A loose piece has no controller to ask, so its state is fixed here once.
    face.enemy_D = true;
}
