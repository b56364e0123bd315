#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Motion.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace rn {

class GameObject;

// Plays the states of an AnimatorController on the child transforms of its object, chosen by
// named bool parameters and triggers. Each LateUpdate (scaled time, so pausing stops it) it picks
// the first state that may play, blends into it when it changes and writes every bone's pose as
// its rest pose (taken when the bones are first moved) plus the state's offset and waves.
// Bones are looked up by name below this object once, when the animator first plays.
class Animator : public Component {
public:
    // The states to play from now on. The bones go back to rest and are looked up again. Each
    // problem of the controller is logged as an error; states on unknown parameters never play.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // A name the controller lacks, or one of the other type, logs a warning (once per name) and
    // changes nothing; reading it gives false.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Fired and not yet used to start its state.
    bool IsTriggerSet(std::string_view name) const;

    // The state playing, or empty while none may play (and before the first frame).
    const std::string& currentState() const;

protected:
    void LateUpdate() override;

private:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        bool value = false;
    };
    struct Bone {
        Ref<GameObject> object;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 restScale{1.0f};
        PoseOffset applied;
        PoseOffset blendFrom;
    };
    static constexpr std::size_t kNoState = static_cast<std::size_t>(-1);

    void Step(float seconds);
    void Bind();
    void ReturnBonesToRest();
    void CountDownHolds(float seconds);
    // The first state that may play; starts a fired trigger's state (`restart` then true).
    std::size_t ChooseState(bool& restart);
    bool MayPlay(std::size_t state) const;
    void Enter(std::size_t state);
    void Pose(Bone& bone, std::size_t boneIndex, float weight);
    Parameter* Lookup(std::string_view name);
    const Parameter* Lookup(std::string_view name) const;
    // The parameter of this name and type for the public calls, warning when there is none.
    Parameter* Find(std::string_view name, AnimatorParameterType type);
    const Parameter* Find(std::string_view name, AnimatorParameterType type) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Parameter> parameters_;
    std::vector<float> holdLeft_;  // per state: seconds its trigger still holds it, 0 when not held
    std::vector<Bone> bones_;
    // For every state, the index of its motion's entry for each bone, or -1.
    std::vector<std::vector<int>> boneMotions_;
    bool bound_ = false;
    std::size_t current_ = kNoState;
    float stateTime_ = 0.0f;
    float blendTime_ = 0.0f;
    float blendElapsed_ = 0.0f;
    Ease blendEase_ = Ease::Linear;
    mutable std::vector<std::string> warned_;
};

}  // namespace rn
