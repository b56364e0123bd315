#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"

// Scatters copies of a template over a ground piece: one cell per pixel of a colour map, and a
// copy at each cell whose pixel is darker than the threshold.
class LevelGenerator : public rn::Component {
public:
    rn::Template objectTemplate;
    std::shared_ptr<rn::Texture> colorMap;
    rn::Ref<rn::GameObject> ground;
    float threshold = 0.1f;
    glm::vec3 offset{0.0f};

    // Places the copies once; later calls do nothing. The level load calls it, so its time counts
    // toward the load, and Start catches a generator made some other way.
    void GenerateLevel();

protected:
    void Start() override { GenerateLevel(); }

private:
    bool generated_ = false;
};
