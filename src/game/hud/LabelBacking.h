#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace rn {
class Text;
}

// A shaded plate behind a label over the field, so white words read on a bright sky as on a night
// one. It sits on its own element drawn before the label, shows only while the label says something,
// is as wide as what it says and follows the label wherever the layout puts or pulses it.
class LabelBacking : public rn::Component {
public:
    // Set with the scene.
    rn::Ref<rn::Text> label;
    float sideMargin = 0.0f;  // beyond each end of the words

protected:
    // After every Update, so it sees the words set this frame.
    void LateUpdate() override;
};
