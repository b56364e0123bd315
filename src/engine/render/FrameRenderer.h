#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GpuBuffer.h"
#include "engine/render/GpuCache.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/GpuProgram.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Shader.h"

namespace rn {

class Camera;
class Light;
class Material;
class Mesh;
class Texture;
class Window;

// Draws every frame into the window with OpenGL: each enabled camera in depth order (opaque
// batches, then transparent ones back to front), then the interface pass, then the debug
// overlay. The window must outlive it. Add it to the engine as a system; its Render hook draws.
class FrameRenderer : public EngineSystem {
public:
    // Compiles the programs; returns null and says why in `error` when the driver refuses them.
    static std::unique_ptr<FrameRenderer> Create(Window& window, std::string& error);
    ~FrameRenderer() override;

    void Render() override;

    // Called after the 3D cameras each frame, with depth testing off and alpha blending on.
    using UiPass = std::function<void(FrameRenderer&)>;
    void SetUiPass(UiPass pass) { uiPass_ = std::move(pass); }

    // Draws unlit triangles now (interface, overlay): positions go through `viewProjection`;
    // a null texture draws plain vertex colours.
    void DrawUnlit(std::span<const UnlitVertex> vertices, std::span<const std::uint32_t> indices,
                   const Texture* texture, const glm::mat4& viewProjection, BlendMode blend);
    // The GL name of a texture's GPU copy (made or refreshed now), for passes that draw on their own.
    GLuint TextureName(const Texture* texture);

    // F3 shows and hides the overlay. Returns true when the event was used.
    bool HandleEvent(const SDL_Event& event);
    DebugOverlay& overlay() { return overlay_; }
    const FrameStats& stats() const { return stats_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct MeshUniforms {
        GLint viewProjection, tiling, mainTexture, color, emission;
        GLint ambientSky, ambientGround, sunDirection, sunColor, pointCount, pointPosition, pointColor;
        GLint eye, zoneCount, zoneSphere, zoneColor;
    };
    struct UnlitUniforms {
        GLint viewProjection, tiling, mainTexture, color;
    };

    FrameRenderer(Window& window, GpuProgram lit, GpuProgram unlit, GpuProgram dynamic);
    void DrawCamera(const Camera& camera);
    void SetLights(const CameraView& view);
    void SetZones(const CameraView& view);
    void DrawMeshBatch(const DrawBatch& batch);
    void DrawUnlitBatch(const DrawBatch& batch);
    void UseMaterial(const MeshUniforms& uniforms, const Material& material, const Texture* texture);
    void SetBlend(BlendMode blend);
    void BindTexture(const Texture* texture);
    void UploadUnlit(std::span<const UnlitVertex> vertices, std::span<const std::uint32_t> indices);

    Window& window_;
    GpuProgram litProgram_;
    GpuProgram unlitProgram_;
    GpuProgram dynamicProgram_;
    MeshUniforms lit_{};
    MeshUniforms unlit_{};
    UnlitUniforms dynamic_{};
    GpuCache<Mesh, GpuMesh> meshes_;
    GpuCache<Texture, GpuTexture> textures_;
    std::shared_ptr<Texture> white_;
    GpuBuffer instanceBuffer_;
    GpuBuffer unlitVertices_;
    GpuBuffer unlitIndices_;
    GLuint unlitVertexArray_ = 0;
    DrawList drawList_;
    std::vector<const Camera*> cameras_;
    std::vector<const Light*> pointLights_;
    int zoneCount_ = 0;
    DebugOverlay overlay_;
    UiPass uiPass_;
    FrameStats stats_;
    std::uint64_t lastFrameCounter_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace rn
