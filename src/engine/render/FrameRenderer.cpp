/*
 * Draws a whole frame with OpenGL: the cameras from lowest to highest depth, then the UI pass,
 * then the debug overlay. For each camera a shared DrawList is filled by the enabled renderers,
 * its buffers are uploaded once, and the batches are drawn, opaque before transparent. Three
 * programs are used: lit and unlit for instanced meshes, and a dynamic one for unlit geometry,
 * which the UI and overlay can also use through DrawUnlit. GL state carries over between these
 * steps, so their order matters.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundZone.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace rn {
namespace {

// Slots of the unlit program's attributes.
constexpr GLuint kUnlitPosition = 0, kUnlitUv = 1, kUnlitColor = 2;
// Weight of the newest frame in the frame-time readout: it follows about the last 20 frames.
constexpr float kFrameTimeSmoothing = 0.05f;

// With a buffer bound, GL reads these pointer arguments as byte offsets into it.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// Returns null at the first program that fails to build, having passed the caller's error string
// to that build. The two mesh programs share their sources and differ only in the LIT define.
std::unique_ptr<FrameRenderer> FrameRenderer::Create(Window& window, std::string& error) {
    auto lit =
        GpuProgram::Build(ShaderSources::kMeshVertex, ShaderSources::kMeshFragment, "#define LIT\n", error);
    if (!lit) {
        return nullptr;
    }
    auto unlit = GpuProgram::Build(ShaderSources::kMeshVertex, ShaderSources::kMeshFragment, "", error);
    if (!unlit) {
        return nullptr;
    }
    auto dynamic = GpuProgram::Build(ShaderSources::kUnlitVertex, ShaderSources::kUnlitFragment, "", error);
    if (!dynamic) {
        return nullptr;
    }
    return std::unique_ptr<FrameRenderer>(
        new FrameRenderer(window, std::move(*lit), std::move(*unlit), std::move(*dynamic)));
}

// Makes GL calls throughout, so a GL context must be current on this thread.
FrameRenderer::FrameRenderer(Window& window, GpuProgram lit, GpuProgram unlit, GpuProgram dynamic)
    : window_(window),
      litProgram_(std::move(lit)),
      unlitProgram_(std::move(unlit)),
      dynamicProgram_(std::move(dynamic)),
      white_(std::make_shared<Texture>("white", 1, 1)),
      instanceBuffer_(GL_ARRAY_BUFFER),
      unlitVertices_(GL_ARRAY_BUFFER),
      unlitIndices_(GL_ELEMENT_ARRAY_BUFFER) {
    // Locations belong to a single program, so the same names are looked up separately for the lit
    // and unlit ones.
    auto meshUniforms = [](const GpuProgram& program) {
        return MeshUniforms{program.Uniform("uViewProjection"),
                            program.Uniform("uTiling"),
                            program.Uniform("uMainTexture"),
                            program.Uniform("uColor"),
                            program.Uniform("uEmission"),
                            program.Uniform("uAmbientSky"),
                            program.Uniform("uAmbientGround"),
                            program.Uniform("uSunDirection"),
                            program.Uniform("uSunColor"),
                            program.Uniform("uPointCount"),
                            program.Uniform("uPointPosition"),
                            program.Uniform("uPointColor"),
                            program.Uniform("uEye"),
                            program.Uniform("uZoneCount"),
                            program.Uniform("uZoneSphere"),
                            program.Uniform("uZoneColor")};
    };
    lit_ = meshUniforms(litProgram_);
    unlit_ = meshUniforms(unlitProgram_);
    dynamic_ = {dynamicProgram_.Uniform("uViewProjection"), dynamicProgram_.Uniform("uTiling"),
                dynamicProgram_.Uniform("uMainTexture"), dynamicProgram_.Uniform("uColor")};

    glGenVertexArrays(1, &unlitVertexArray_);
    glBindVertexArray(unlitVertexArray_);
    // The vertex array remembers the element buffer bound while it is current, and each attribute
    // pointer captures the array buffer bound at that moment. Both must therefore be bound before
    // the attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, unlitVertices_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, unlitIndices_.id());
    constexpr GLsizei stride = sizeof(UnlitVertex);
    glEnableVertexAttribArray(kUnlitPosition);
    glVertexAttribPointer(kUnlitPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          Offset(offsetof(UnlitVertex, position)));
    glEnableVertexAttribArray(kUnlitUv);
    glVertexAttribPointer(kUnlitUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UnlitVertex, uv)));
    glEnableVertexAttribArray(kUnlitColor);
    glVertexAttribPointer(kUnlitColor, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UnlitVertex, color)));
    glBindVertexArray(0);

    // Clockwise fronts, as meshes are built.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    // Starts the clock here so the first frame's interval runs from construction rather than from
    // counter zero.
    lastFrameCounter_ = SDL_GetPerformanceCounter();
}

FrameRenderer::~FrameRenderer() {
    if (unlitVertexArray_) {
        glDeleteVertexArrays(1, &unlitVertexArray_);
    }
}

// Returns true when the event was used up. Key repeats are ignored, so holding F3 doesn't make the
// overlay flicker.
bool FrameRenderer::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && !event.key.repeat) {
        overlay_.Toggle();
        return true;
    }
    return false;
}

void FrameRenderer::Render() {
    const std::uint64_t start = SDL_GetPerformanceCounter();
    const double ticksPerMillisecond = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    const float interval =
        static_cast<float>(static_cast<double>(start - lastFrameCounter_) / ticksPerMillisecond);
    lastFrameCounter_ = start;
    // A stored time of zero means no history yet, so the interval is taken whole. Later, 16 ms
    // followed by a 36 ms frame gives 16 * 0.95 + 36 * 0.05 = 17 ms.
    const float smoothedFrame = stats_.frameMilliseconds > 0.0f
                                    ? glm::mix(stats_.frameMilliseconds, interval, kFrameTimeSmoothing)
                                    : interval;
    // The overlay is drawn before this frame's totals are complete, so it shows this copy of the
    // last frame's. The counters then restart at zero while the smoothed time carries on.
    const FrameStats previous = stats_;
    stats_ = {};
    stats_.frameMilliseconds = smoothedFrame;

    width_ = window_.PixelWidth();
    height_ = window_.PixelHeight();
    Screen::width = width_;
    Screen::height = height_;
    meshes_.Sweep();
    textures_.Sweep();
    glViewport(0, 0, width_, height_);

    // Sorting works on a copy, which leaves the global camera list in its own order.
    cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    // A stable insertion sort: ties keep the order the cameras were enabled in, and a handful of
    // cameras needs nothing faster.
    for (std::size_t i = 1; i < cameras_.size(); ++i) {
        for (std::size_t j = i; j > 0 && cameras_[j - 1]->depth() > cameras_[j]->depth(); --j) {
            std::swap(cameras_[j - 1], cameras_[j]);
        }
    }
    // Clearing is otherwise done by the cameras, so with none the old picture would remain under
    // the UI.
    if (cameras_.empty()) {
        glDepthMask(GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* camera : cameras_) {
        DrawCamera(*camera);
    }
    stats_.cameras = static_cast<int>(cameras_.size());

    // UI and overlay ignore depth and winding, so whatever is drawn later covers what came before.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (uiPass_) {
        SetBlend(BlendMode::Alpha);
        uiPass_(*this);
    }
    overlay_.Draw(*this, previous, width_, height_);
    glBindVertexArray(0);
    // This is the time spent on this thread issuing the frame; the GPU may still be working on it.
    stats_.renderMilliseconds =
        static_cast<float>(static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerMillisecond);
}

void FrameRenderer::DrawCamera(const Camera& camera) {
    const CameraView view = camera.View();
    // glClear obeys the depth mask, so with writes off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
        case CameraClearFlags::SolidColor: {
            const glm::vec4& background = camera.backgroundColor();
            glClearColor(background.x, background.y, background.z, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Keeps the colours already drawn but forgets their depth, so this camera's picture lies
        // over that of earlier cameras.
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    drawList_.Begin(view);
    const std::uint32_t mask = camera.cullingMask();
    for (const Renderer* renderer : Renderer::enabledRenderers()) {
        const int layer = renderer->gameObject().layer();
        // The range check comes first because shifting by a negative amount or by 32 is undefined;
        // a layer outside 0 to 31 is not drawn. A mask of 5 admits layers 0 and 2.
        if (layer >= 0 && layer < 32 && (mask >> layer) & 1u) {
            renderer->Collect(drawList_);
        }
    }
    drawList_.Finish();
    // The instances and merged geometry exist only after Finish. They are uploaded once per
    // camera, and each batch then picks out its part by offset.
    instanceBuffer_.Upload(drawList_.instances().data(), drawList_.instances().size() * sizeof(MeshInstance));
    UploadUnlit(drawList_.unlitGeometry().vertices, drawList_.unlitGeometry().indices);

    const glm::mat4 viewProjection = view.ViewProjection();
    // glUniform calls write to the current program, so the lit program must stay in use until
    // SetLights and SetZones have run.
    glUseProgram(litProgram_.id());
    glUniformMatrix4fv(lit_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    SetLights(view);
    // Must come before any batch is drawn, because it also sets the zone count that UseMaterial
    // reads.
    SetZones(view);
    glUseProgram(unlitProgram_.id());
    glUniformMatrix4fv(unlit_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUseProgram(dynamicProgram_.id());
    glUniformMatrix4fv(dynamic_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    SetBlend(BlendMode::Opaque);
    for (const DrawBatch& batch : drawList_.opaqueBatches()) {
        DrawMeshBatch(batch);
    }
    // Transparent surfaces test depth but leave it alone, so what lies behind them still shows.
    glDepthMask(GL_FALSE);
    for (const DrawBatch& batch : drawList_.transparentBatches()) {
        // The transparent order is by depth, not by state, so blending and culling are set again
        // for each batch.
        SetBlend(batch.material->shader().blend());
        if (batch.mesh) {
            glEnable(GL_CULL_FACE);
            DrawMeshBatch(batch);
        } else {
            // Unlit geometry has no dependable front side, so both faces are drawn.
            glDisable(GL_CULL_FACE);
            DrawUnlitBatch(batch);
        }
    }
    glDepthMask(GL_TRUE);
}

// Fills the light uniforms of the lit program, which must be current. One directional light and at
// most kMaxPointLights point lights are used.
void FrameRenderer::SetLights(const CameraView& view) {
    glm::vec3 sunDirection(0.0f, 1.0f, 0.0f), sunColor(0.0f);
    pointLights_.clear();
    for (const Light* light : Light::activeLights()) {
        if (light->type() == LightType::Directional) {
            // Black doubles as the mark for no sun found yet, so the first directional light with
            // a colour other than black wins and later ones are ignored. The direction is negated
            // to point towards the light.
            if (sunColor == glm::vec3(0.0f)) {
                sunDirection = -light->transform().forward();
                sunColor = light->color() * light->intensity();
            }
        } else {
            pointLights_.push_back(light);
        }
    }
    // Over the limit, the point lights nearest the camera are kept. A partial sort is enough
    // because the rest are cut off straight after.
    if (pointLights_.size() > Light::kMaxPointLights) {
        auto distance = [&](const Light* light) {
            return glm::distance(light->transform().position(), view.position);
        };
        std::partial_sort(pointLights_.begin(), pointLights_.begin() + Light::kMaxPointLights,
                          pointLights_.end(),
                          [&](const Light* a, const Light* b) { return distance(a) < distance(b); });
        pointLights_.resize(Light::kMaxPointLights);
    }
    glm::vec4 positions[Light::kMaxPointLights];
    glm::vec3 colors[Light::kMaxPointLights];
    for (std::size_t i = 0; i < pointLights_.size(); ++i) {
        // Position and range share one vec4, and the floor keeps a zero or negative range from
        // reaching the shader.
        positions[i] =
            glm::vec4(pointLights_[i]->transform().position(), std::max(pointLights_[i]->range(), 1e-3f));
        colors[i] = pointLights_[i]->color() * pointLights_[i]->intensity();
    }
    glUniform3fv(lit_.ambientSky, 1, glm::value_ptr(RenderSettings::ambientSkyColor));
    glUniform3fv(lit_.ambientGround, 1, glm::value_ptr(RenderSettings::ambientGroundColor));
    glUniform3fv(lit_.sunDirection, 1, glm::value_ptr(sunDirection));
    glUniform3fv(lit_.sunColor, 1, glm::value_ptr(sunColor));
    const auto count = static_cast<GLsizei>(pointLights_.size());
    glUniform1i(lit_.pointCount, count);
    // With no lights the arrays are left unset and are not uploaded; the count of zero has already
    // been sent.
    if (count > 0) {
        glUniform4fv(lit_.pointPosition, count, glm::value_ptr(positions[0]));
        glUniform3fv(lit_.pointColor, count, glm::value_ptr(colors[0]));
    }
}

// Takes zones in list order and drops those past kMaxZones, without regard to distance. The count
// stays in a member because each material decides later whether it receives zones.
void FrameRenderer::SetZones(const CameraView& view) {
    glm::vec4 spheres[GroundZone::kMaxZones];
    glm::vec4 colors[GroundZone::kMaxZones];
    zoneCount_ = 0;
    for (const GroundZone* zone : GroundZone::activeZones()) {
        if (zoneCount_ == GroundZone::kMaxZones) {
            break;
        }
        spheres[zoneCount_] = glm::vec4(zone->transform().position(), zone->radius());
        colors[zoneCount_] = zone->color();
        ++zoneCount_;
    }
    glUniform3fv(lit_.eye, 1, glm::value_ptr(view.position));
    if (zoneCount_ > 0) {
        glUniform4fv(lit_.zoneSphere, zoneCount_, glm::value_ptr(spheres[0]));
        glUniform4fv(lit_.zoneColor, zoneCount_, glm::value_ptr(colors[0]));
    }
}

void FrameRenderer::SetBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Destination alpha stays opaque, so screenshots are never see-through.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds the source, weighted by its alpha, to what is there: 0.5 at alpha 0.5 over 0.4
            // gives 0.65. The alpha factors leave the destination's alpha unchanged.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

// Null maps to the 1x1 white_ texture, so untextured draws can use the same program as textured
// ones.
GLuint FrameRenderer::TextureName(const Texture* texture) {
    return textures_.Get(texture ? *texture : *white_).id();
}

void FrameRenderer::BindTexture(const Texture* texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureName(texture));
}

// The program that owns these locations must already be in use. The sampler is set to 0 to match
// the GL_TEXTURE0 unit that BindTexture fills.
void FrameRenderer::UseMaterial(const MeshUniforms& uniforms, const Material& material,
                                const Texture* texture) {
    glUniform4fv(uniforms.color, 1, glm::value_ptr(material.color()));
    glUniform3fv(uniforms.emission, 1, glm::value_ptr(material.emissionColor()));
    glUniform4fv(uniforms.tiling, 1, glm::value_ptr(material.tiling()));
    glUniform1i(uniforms.mainTexture, 0);
    // Sent for each material, since the program is shared and would otherwise keep the count of
    // the previous one.
    glUniform1i(uniforms.zoneCount, material.shader().takesZones() ? zoneCount_ : 0);
    BindTexture(texture);
}

void FrameRenderer::DrawMeshBatch(const DrawBatch& batch) {
    const bool lit = batch.material->shader().lit();
    glUseProgram(lit ? litProgram_.id() : unlitProgram_.id());
    UseMaterial(lit ? lit_ : unlit_, *batch.material, batch.texture);
    const GpuMesh& gpu = meshes_.Get(*batch.mesh);
    // glDrawElementsInstanced has no parameter for a starting instance, so the batch's first one
    // is passed when the mesh is bound.
    gpu.Bind(instanceBuffer_.id(), batch.first);
    const Mesh::SubMesh& subMesh = batch.mesh->subMeshes()[batch.subMesh];
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(subMesh.indexCount), GL_UNSIGNED_INT,
                            Offset(subMesh.firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(batch.count));
    ++stats_.drawCalls;
    // Counts triangles over all instances: 36 indices drawn 10 times add 120.
    stats_.triangles += static_cast<int>(subMesh.indexCount / 3 * batch.count);
}

// Relies on DrawCamera having uploaded the merged geometry and set this program's view-projection,
// so only material values and the index range change here.
void FrameRenderer::DrawUnlitBatch(const DrawBatch& batch) {
    glUseProgram(dynamicProgram_.id());
    glUniform4fv(dynamic_.color, 1, glm::value_ptr(batch.material->color()));
    glUniform4fv(dynamic_.tiling, 1, glm::value_ptr(batch.material->tiling()));
    glUniform1i(dynamic_.mainTexture, 0);
    BindTexture(batch.texture);
    glBindVertexArray(unlitVertexArray_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                   Offset(batch.first * sizeof(std::uint32_t)));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(batch.count / 3);
}

void FrameRenderer::UploadUnlit(std::span<const UnlitVertex> vertices,
                                std::span<const std::uint32_t> indices) {
    // An element buffer binding is recorded in whichever vertex array is current, so this one is
    // bound first to keep the upload from altering a mesh's. It stays bound, which DrawUnlit
    // depends on.
    glBindVertexArray(unlitVertexArray_);
    unlitVertices_.Upload(vertices.data(), vertices.size_bytes());
    unlitIndices_.Upload(indices.data(), indices.size_bytes());
}

// Draws caller-supplied triangles at once, replacing the contents of the shared unlit buffers and
// the dynamic program's matrix. It must not run between a camera's upload and its last batch.
// Depth testing and culling stay as the caller left them.
void FrameRenderer::DrawUnlit(std::span<const UnlitVertex> vertices, std::span<const std::uint32_t> indices,
                              const Texture* texture, const glm::mat4& viewProjection, BlendMode blend) {
    if (indices.empty()) {
        return;
    }
    UploadUnlit(vertices, indices);
    SetBlend(blend);
    glUseProgram(dynamicProgram_.id());
    glUniformMatrix4fv(dynamic_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const glm::vec4 white(1.0f), noTiling(1.0f, 1.0f, 0.0f, 0.0f);
    glUniform4fv(dynamic_.color, 1, glm::value_ptr(white));
    glUniform4fv(dynamic_.tiling, 1, glm::value_ptr(noTiling));
    glUniform1i(dynamic_.mainTexture, 0);
    BindTexture(texture);
    // The null pointer means offset zero, as the upload placed these indices at the start of the
    // buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(indices.size() / 3);
}

}  // namespace rn
