/*
 * Builds a world pose recursively from the root down, multiplying scales component by component,
 * so a rotated child under an uneven scale gets no shear.
 */
#include "engine/physics/Pose.h"

#include "engine/core/Transform.h"

namespace rn {

Pose WorldPoseOf(const Transform& transform) {
    Pose local{transform.localPosition(), transform.localRotation(), transform.localScale()};
    const Transform* parent = transform.parent();
    if (!parent) {
        return local;
    }
    const Pose above = WorldPoseOf(*parent);
    return {above.position + above.rotation * (above.scale * local.position), above.rotation * local.rotation,
            above.scale * local.scale};
}

}  // namespace rn
