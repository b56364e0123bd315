#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace rn {
class Image;
}  // namespace rn

// The symbol of a sound switch: a speaker while sound plays, the speaker crossed out while it is
// muted, whichever switch (a button, the M key) muted it.
class MuteStateIcon : public rn::Component {
public:
    rn::Ref<rn::Image> symbol;
    rn::Sprite soundOn;
    rn::Sprite muted;

protected:
    void LateUpdate() override;
};
