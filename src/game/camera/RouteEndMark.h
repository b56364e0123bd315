#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/player/DashForecast.h"

namespace rn {
class SpriteRenderer;
class Text;
class Texture;
}  // namespace rn
class PlayerController;

// A mark on the ground where the aimed dash stops or the aimed kunai lands, in the aim line's
// colour, shown only while the line is: a ring where the route ends (the line does not draw its
// last point once the ricochets run out), a barred ring with a word of why where a trap or the
// ground's edge stops the ninja first, and a cross at the kunai's point.
class RouteEndMark : public rn::Component {
public:
    rn::Ref<PlayerController> player;
    rn::Ref<rn::SpriteRenderer> mark;
    rn::Ref<rn::GameObject> reasonCanvas;  // over the stop, turned to the camera
    rn::Ref<rn::Text> reason;
    std::shared_ptr<rn::Texture> endSprite;
    std::shared_ptr<rn::Texture> stopSprite;
    std::shared_ptr<rn::Texture> kunaiSprite;

    // The words under a stop's mark.
    static std::string ReasonOf(DashForecast::End end);

protected:
    void LateUpdate() override;

private:
    void ShowReason(const std::string& words, const glm::vec3& at);

    std::string shownReason_;
};
