#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"

namespace rn {
class Image;
class Text;
}  // namespace rn

// The one-line warning of the game scene. A text, even an empty one, is shown on its background;
// no text clears the line.
class WarningManager : public rn::Component {
public:
    // Set with the scene.
    rn::Ref<rn::Text> warningText;
    rn::Ref<rn::Image> bgImage;

    void ShowWarning(std::optional<std::string> message);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
