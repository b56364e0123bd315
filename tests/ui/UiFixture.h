/*
 * Builds canvases and elements for the UI tests and gives them a screen of known size. UiBuilders
 * holds static helpers and has no test base of its own, so fixtures with different bases can mix
 * it in; UiFixture joins it to EngineFixture. The screen size is global state, which UiFixture
 * saves during SetUp and puts back in TearDown, so that one test's size doesn't carry over into
 * the next.
 */
#pragma once

#include <string>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace rn::test {

// Helpers to build UI trees.
class UiBuilders {
protected:
    static void SetScreen(int width, int height) {
        Screen::width = width;
        Screen::height = height;
    }

    static Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* object = GameObject::Create(name);
        RequireRectTransform(*object);
        auto& canvas = object->AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A fixed-size element centred on a point of the parent's rectangle.
    static RectTransform& MakeElement(const std::string& name, Component& parent, glm::vec2 position,
                                      glm::vec2 size) {
        GameObject* object = GameObject::Create(name, &parent.transform());
        RectTransform& layout = RequireRectTransform(*object);
        // This is the full size while the anchors coincide; once a test spreads them apart, it is
        // an addition to the span between them.
        layout.SetSizeDelta(size);
        layout.SetAnchoredPosition(position);
        return layout;
    }

    // The bounds of a mesh's vertices on the x-y plane.
    static Rect Bounds(const UiMesh& mesh) {
        // Opposite extremes, so that the first vertex replaces both; with no vertices they remain
        // and the result is inside out.
        glm::vec2 low(1e9f);
        glm::vec2 high(-1e9f);
        for (const UiVertex& vertex : mesh.vertices()) {
            low = glm::min(low, glm::vec2(vertex.position));
            high = glm::max(high, glm::vec2(vertex.position));
        }
        return Rect::MinMax(low, high);
    }
};

// An empty world with a 1920×1080 screen.
class UiFixture : public EngineFixture, protected UiBuilders {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        saved_ = {Screen::width, Screen::height};
        SetScreen(1920, 1080);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        SetScreen(saved_.x, saved_.y);
    }

private:
    glm::ivec2 saved_{0};
};

}  // namespace rn::test
