/*
 * Plays an animator controller's states on the child objects they name. Each Step counts down the
 * trigger holds, picks the first state in list order that may play, and blends every bone from its
 * pose at the last change towards the state's pose. Poses are offsets from a rest transform
 * captured at the first Step, so SetController only prepares parameters and holds, and Bind finds
 * the bones later. Parameters set from outside take effect at the next Step, which LateUpdate runs
 * once per call with the frame's time.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace rn {
namespace {

// As a hold time this never counts down, so the state stays allowed to play until the controller
// is replaced; states earlier in the list can still take over.
constexpr float kForGood = std::numeric_limits<float>::infinity();
// How fast the bones settle back to rest when no state may play.
constexpr float kRestBlendTime = 0.2f;

// Searches depth first and returns the first match, so with two children of the same name the
// earlier branch wins. The root itself is not tested.
Transform* FindBelow(Transform& root, const std::string& name) {
    for (Transform* child : root.children()) {
        if (child->gameObject().name() == name) {
            return child;
        }
        if (Transform* found = FindBelow(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

bool SameOffset(const PoseOffset& a, const PoseOffset& b) {
    return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Must come before the clear, because bones_ holds the only copy of the rest transforms.
    // Without it the next Bind would take a half-animated pose as rest.
    ReturnBonesToRest();
    bones_.clear();
    boneMotions_.clear();
    bound_ = false;
    // The index belongs to the old controller's list and could be out of range in the new one.
    current_ = kNoState;
    controller_ = std::move(controller);
    parameters_.clear();
    holdLeft_.clear();
    if (!controller_) {
        return;
    }
    for (const std::string& problem : controller_->Problems()) {
        LogError("Animator on \"" + gameObject().name() + "\": " + problem);
    }
    for (const AnimatorParameter& parameter : controller_->parameters) {
        parameters_.push_back({parameter.name, parameter.type, false});
    }
    // One hold per state, at the same index; zero means not held.
    holdLeft_.assign(controller_->states.size(), 0.0f);
}

void Animator::SetBool(std::string_view name, bool value) {
    // A name that is unknown or of the other type changes nothing; Find logs it.
    if (Parameter* parameter = Find(name, AnimatorParameterType::Bool)) {
        parameter->value = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* parameter = Find(name, AnimatorParameterType::Bool);
    return parameter && parameter->value;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* parameter = Find(name, AnimatorParameterType::Trigger)) {
        parameter->value = true;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* parameter = Find(name, AnimatorParameterType::Trigger)) {
        parameter->value = false;
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* parameter = Find(name, AnimatorParameterType::Trigger);
    return parameter && parameter->value;
}

const std::string& Animator::currentState() const {
    // The result is a reference, so the "no state" answer needs a string that outlives the call.
    static const std::string none;
    return current_ == kNoState ? none : controller_->states[current_].name;
}

void Animator::LateUpdate() {
    Step(Time::deltaTime);
}

void Animator::Step(float seconds) {
    if (!controller_) {
        return;
    }
    if (!bound_) {
        Bind();
    }
    // Counting comes before choosing, so a hold that runs out in this step no longer keeps its
    // state. With a hold of 0.5 and steps of 0.2, the state plays in the step that took the
    // trigger and the next two, then is let go in the third.
    CountDownHolds(seconds);
    bool restart = false;
    const std::size_t chosen = ChooseState(restart);
    // A trigger fired again while its state is playing sets restart, which starts the motion over
    // although the index is unchanged.
    if (chosen != current_ || restart) {
        Enter(chosen);
    }
    stateTime_ += seconds;
    blendElapsed_ += seconds;
    // A blend time of zero jumps straight to the target and avoids dividing by zero.
    const float weight = blendTime_ > 0.0f ? EaseValue(blendEase_, blendElapsed_ / blendTime_) : 1.0f;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Pose(bones_[i], i, weight);
    }
}

// Lists each bone name once over all states, so bones_ and every row of boneMotions_ share one
// index per bone. The transforms found now become the rest pose.
void Animator::Bind() {
    bound_ = true;
    std::vector<std::string> names;
    for (const AnimatorState& state : controller_->states) {
        for (const BoneMotion& motion : state.motion.bones) {
            if (std::find(names.begin(), names.end(), motion.bone) == names.end()) {
                names.push_back(motion.bone);
            }
        }
    }
    for (const std::string& name : names) {
        Bone bone;
        if (Transform* found = FindBelow(transform(), name)) {
            bone.object = &found->gameObject();
            bone.restPosition = found->localPosition();
            bone.restRotation = found->localRotation();
            bone.restScale = found->localScale();
        } else {
            LogWarning("Animator on \"" + gameObject().name() + "\": no child \"" + name + "\" to move");
        }
        // Added even when no child was found: skipping it would shift the indexes of all later
        // bones. Pose passes over the empty entry.
        bones_.push_back(bone);
    }
    for (const AnimatorState& state : controller_->states) {
        // One row per state, with -1 for bones it does not move. With the names hip and arm, a
        // state that moves only arm gets -1, 0.
        std::vector<int>& entries = boneMotions_.emplace_back(names.size(), -1);
        for (std::size_t m = 0; m < state.motion.bones.size(); ++m) {
            const auto bone =
                std::find(names.begin(), names.end(), state.motion.bones[m].bone) - names.begin();
            // If a state lists a bone twice, the first entry counts.
            if (entries[bone] < 0) {
                entries[bone] = static_cast<int>(m);
            }
        }
    }
}

void Animator::ReturnBonesToRest() {
    for (Bone& bone : bones_) {
        // A bone's object may be gone by now, and is then skipped.
        if (GameObject* object = bone.object.Get()) {
            object->transform().SetLocalPosition(bone.restPosition);
            object->transform().SetLocalRotation(bone.restRotation);
            object->transform().SetLocalScale(bone.restScale);
        }
    }
}

void Animator::CountDownHolds(float seconds) {
    for (float& left : holdLeft_) {
        if (left > 0.0f && left != kForGood) {
            left = std::max(0.0f, left - seconds);
        }
    }
}

// List order is priority. A trigger is used up only when its state is chosen, so one set for a
// lower state stays set until no earlier state may play.
std::size_t Animator::ChooseState(bool& restart) {
    for (std::size_t i = 0; i < controller_->states.size(); ++i) {
        if (!MayPlay(i)) {
            continue;
        }
        const AnimatorState& state = controller_->states[i];
        if (Parameter* trigger = Lookup(state.parameter);
            trigger && trigger->type == AnimatorParameterType::Trigger && trigger->value) {
            trigger->value = false;
            // A hold time of zero or less means hold for good, not no hold.
            holdLeft_[i] = state.holdTime > 0.0f ? state.holdTime : kForGood;
            restart = true;
        }
        return i;
    }
    return kNoState;
}

bool Animator::MayPlay(std::size_t index) const {
    const AnimatorState& state = controller_->states[index];
    // A state without a parameter may play at any time, so it serves as the fallback and states
    // listed after it are never reached.
    if (state.parameter.empty()) {
        return true;
    }
    const Parameter* parameter = std::as_const(*this).Lookup(state.parameter);
    // A bool state lasts while its value is true; a trigger state also lasts while its hold runs,
    // since ChooseState has cleared the value by then.
    return parameter && (parameter->value ||
                         (parameter->type == AnimatorParameterType::Trigger && holdLeft_[index] > 0.0f));
}

void Animator::Enter(std::size_t state) {
    current_ = state;
    stateTime_ = 0.0f;
    blendElapsed_ = 0.0f;
    if (state == kNoState) {
        blendTime_ = kRestBlendTime;
        blendEase_ = Ease::InOutSine;
    } else {
        blendTime_ = controller_->states[state].motion.blendTime;
        blendEase_ = controller_->states[state].motion.blendEase;
    }
    for (Bone& bone : bones_) {
        // The blend starts from what is on the bone now, even halfway through an earlier blend, so
        // a change of state makes no jump.
        bone.blendFrom = bone.applied;
    }
}

void Animator::Pose(Bone& bone, std::size_t boneIndex, float weight) {
    GameObject* object = bone.object.Get();
    if (!object) {
        return;
    }
    // Left at its default when there is no state, or the state does not move this bone, so the
    // bone blends back to rest.
    PoseOffset target;
    if (current_ != kNoState) {
        if (const int entry = boneMotions_[current_][boneIndex]; entry >= 0) {
            target = EvaluateBone(controller_->states[current_].motion.bones[entry], stateTime_);
        }
    }
    const PoseOffset pose = PoseOffset::Blend(bone.blendFrom, target, weight);
    // An unchanged offset writes nothing to the transform, so a settled bone costs no updates.
    if (SameOffset(pose, bone.applied)) {
        return;
    }
    bone.applied = pose;
    Transform& moved = object->transform();
    // Offsets go on top of the rest values, not the current ones, so they cannot pile up: rest x 1
    // with offset 0.2 gives 1.2 in every frame.
    moved.SetLocalPosition(bone.restPosition + pose.position);
    moved.SetLocalRotation(bone.restRotation * pose.rotation);
    moved.SetLocalScale(bone.restScale * pose.scale);
}

Animator::Parameter* Animator::Lookup(std::string_view name) {
    // Casting const away is sound here, as this overload runs only on an Animator that is not
    // const.
    return const_cast<Parameter*>(std::as_const(*this).Lookup(name));
}

const Animator::Parameter* Animator::Lookup(std::string_view name) const {
    for (const Parameter& parameter : parameters_) {
        if (parameter.name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type) {
    return const_cast<Parameter*>(std::as_const(*this).Find(name, type));
}

const Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type) const {
    // Lookup takes any type and stays silent, as the state choice needs; Find adds the type check
    // and the warning for callers outside.
    const Parameter* parameter = Lookup(name);
    if (parameter && parameter->type == type) {
        return parameter;
    }
    // Callers ask every frame; one line per name is enough to find the typo.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        // Remembered by name alone, so asking for one name as both bool and trigger gives a single
        // warning, for whichever failed first.
        warned_.emplace_back(name);
        const char* wanted = type == AnimatorParameterType::Bool ? "bool" : "trigger";
        LogWarning("Animator on \"" + gameObject().name() + "\": no " + wanted + " parameter \"" +
                   std::string(name) + "\"");
    }
    return nullptr;
}

}  // namespace rn
