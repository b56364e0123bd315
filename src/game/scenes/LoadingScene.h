#pragma once

namespace rn {
class Scene;
}

// "LoadingScene": the save controller and the advertisement broker, which both outlive it.
void BuildLoadingScene(rn::Scene& scene);
