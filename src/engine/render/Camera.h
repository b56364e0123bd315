#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/MathUtil.h"
#include "engine/render/CameraView.h"
#include "engine/render/Registry.h"

namespace rn {

enum class CameraClearFlags {
    SolidColor,  // colour and depth
    Depth,       // depth only: draws over the cameras before it
    Nothing,
};

// Looks along its object's forward axis. Enabled cameras draw in ascending depth order, so a
// second camera with a higher depth draws over the first.
class Camera : public RegisteredComponent<Camera> {
public:
    // The first enabled camera on an object tagged "MainCamera", or nullptr.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // Vertical, on screens at least as wide as the kept aspect (below).
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // On a screen narrower than this width-to-height shape, the view keeps the width it has at this
    // shape and grows taller instead, so a phone held upright sees as far to the sides as a 4:3
    // screen. 0 keeps the vertical field of view on every screen.
    float keptAspect() const { return keptAspect_; }
    void SetKeptAspect(float aspect) { keptAspect_ = aspect; }
    float nearClipPlane() const { return nearClip_; }
    void SetNearClipPlane(float distance) { nearClip_ = distance; }
    float farClipPlane() const { return farClip_; }
    void SetFarClipPlane(float distance) { farClip_ = distance; }
    const glm::vec4& backgroundColor() const { return background_; }
    void SetBackgroundColor(const glm::vec4& color) { background_ = color; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Layers this camera draws, one bit per layer.
    std::uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

    int pixelWidth() const;
    int pixelHeight() const;
    CameraView View() const;

    Ray ScreenPointToRay(const glm::vec2& screenPoint) const { return View().ScreenPointToRay(screenPoint); }
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const { return View().WorldToScreenPoint(world); }
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const { return View().ScreenToWorldPoint(screen); }

private:
    float fieldOfView_ = 60.0f;
    float keptAspect_ = 0.0f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.0f;
    glm::vec4 background_{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float depth_ = 0.0f;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace rn
