#include "game/content/CharacterMotions.h"

#include "engine/anim/AnimatorController.h"

namespace {

using rn::AnimatorParameterType;
using rn::MotionChannel;
using rn::WaveShape;

// Every motion moves one bone whose pivot is at the feet, so turning about x leans the whole body
// (+x forward, -x back) and moving it down sinks it into the ground.
struct Pose {
    glm::vec3 offset{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    std::vector<rn::Wave> waves{};
    float blendTime = 0.2f;
    rn::Ease blendEase = rn::Ease::InOutSine;
};

rn::Motion Move(const std::string& bone, const Pose& pose) {
    rn::Motion motion;
    motion.bones = {{bone, pose.offset, pose.rotation, pose.scale, pose.waves}};
    motion.blendTime = pose.blendTime;
    motion.blendEase = pose.blendEase;
    return motion;
}

rn::Wave Sine(MotionChannel channel, glm::vec3 amplitude, float frequency, float phase = 0.0f) {
    return {channel, WaveShape::Sine, amplitude, frequency, phase};
}

// Standing still, the chest rising and falling.
Pose Breathe() {
    return {.waves = {Sine(MotionChannel::Scale, {0.0f, 0.015f, 0.0f}, 0.5f)}, .blendTime = 0.25f};
}

// Leaning into the run, a hop with every step and a little roll from side to side.
Pose Run(float lean, float hop, float steps) {
    return {.rotation = {lean, 0.0f, 0.0f},
            .waves = {{MotionChannel::Position, WaveShape::Bounce, {0.0f, hop, 0.0f}, steps, 0.0f},
                      Sine(MotionChannel::Rotation, {0.0f, 0.0f, 4.0f}, steps * 0.5f)},
            .blendTime = 0.12f};
}

// Electric trembling: fast noise in place and in angle.
Pose Tremble(float strength) {
    return {.waves = {{MotionChannel::Position, WaveShape::Jitter, glm::vec3(0.05f, 0.03f, 0.05f) * strength,
                       24.0f, 0.0f},
                      {MotionChannel::Rotation, WaveShape::Jitter, glm::vec3(7.0f, 4.0f, 7.0f) * strength,
                       18.0f, 0.0f}},
            .blendTime = 0.05f};
}

}  // namespace

std::shared_ptr<const rn::AnimatorController> NinjaMotions(const std::string& bone) {
    auto controller = std::make_shared<rn::AnimatorController>();
    controller->parameters = {
        {"menu", AnimatorParameterType::Bool},   {"move", AnimatorParameterType::Bool},
        {"dust", AnimatorParameterType::Bool},   {"fail", AnimatorParameterType::Bool},
        {"shock", AnimatorParameterType::Bool},  {"atc", AnimatorParameterType::Trigger},
        {"win", AnimatorParameterType::Trigger},
    };
    constexpr float kSpinTime = 0.35f;
    // Slumped forward, squashed, swaying slowly.
    const Pose fail{.offset = {0.0f, -0.05f, 0.0f},
                    .rotation = {22.0f, 0.0f, 0.0f},
                    .scale = {1.05f, 0.9f, 1.05f},
                    .waves = {Sine(MotionChannel::Rotation, {3.0f, 0.0f, 2.0f}, 0.3f)},
                    .blendTime = 0.6f,
                    .blendEase = rn::Ease::OutQuad};
    // Jumping for joy, rocking from side to side between the hops.
    const Pose win{.waves = {{MotionChannel::Position, WaveShape::Bounce, {0.0f, 0.6f, 0.0f}, 1.4f, 0.0f},
                             Sine(MotionChannel::Rotation, {0.0f, 0.0f, 8.0f}, 0.7f)}};
    // One whole turn with the blade, leaning in.
    const Pose attack{
        .rotation = {12.0f, 0.0f, 0.0f},
        .waves = {{MotionChannel::Rotation, WaveShape::Ramp, {0.0f, 360.0f, 0.0f}, 1.0f / kSpinTime, 0.0f}},
        .blendTime = 0.05f};
    // Landing in a crouch.
    const Pose dust{.offset = {0.0f, -0.05f, 0.0f}, .scale = {1.08f, 0.85f, 1.08f}, .blendTime = 0.08f};
    // Turned a little towards the viewer, swaying at ease.
    const Pose menu{.rotation = {0.0f, -20.0f, 0.0f},
                    .waves = {Sine(MotionChannel::Rotation, {0.0f, 0.0f, 3.0f}, 0.4f),
                              Sine(MotionChannel::Scale, {0.0f, 0.02f, 0.0f}, 0.5f)},
                    .blendTime = 0.3f};
    controller->states = {
        {"Shocked", "shock", 0.0f, Move(bone, Tremble(1.0f))},
        {"Failed", "fail", 0.0f, Move(bone, fail)},
        {"Won", "win", 0.0f, Move(bone, win)},
        {"Attack", "atc", kSpinTime, Move(bone, attack)},
        {"Run", "move", 0.0f, Move(bone, Run(15.0f, 0.12f, 3.0f))},
        {"Dust", "dust", 0.0f, Move(bone, dust)},
        {"Menu", "menu", 0.0f, Move(bone, menu)},
        {"Idle", "", 0.0f, Move(bone, Breathe())},
    };
    return controller;
}

std::shared_ptr<const rn::AnimatorController> GuardMotions(const std::string& bone) {
    auto controller = std::make_shared<rn::AnimatorController>();
    controller->parameters = {
        {"run", AnimatorParameterType::Bool},
        {"walk", AnimatorParameterType::Bool},
        {"shock", AnimatorParameterType::Bool},
        {"die", AnimatorParameterType::Trigger},
    };
    // Falling flat on the back with a bump, lifted by the body's half thickness to lie on the ground.
    const Pose die{.offset = {0.0f, 0.35f, 0.0f},
                   .rotation = {-90.0f, 0.0f, 0.0f},
                   .blendTime = 0.7f,
                   .blendEase = rn::Ease::OutBounce};
    controller->states = {
        {"Die", "die", 0.0f, Move(bone, die)},
        {"Shocked", "shock", 0.0f, Move(bone, Tremble(1.4f))},
        {"Run", "run", 0.0f, Move(bone, Run(12.0f, 0.1f, 3.0f))},
        {"Walk", "walk", 0.0f, Move(bone, Run(3.0f, 0.05f, 1.8f))},
        {"Idle", "", 0.0f, Move(bone, Breathe())},
    };
    return controller;
}
