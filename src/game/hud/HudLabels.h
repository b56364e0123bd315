#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// Writes a label the scene may have left unset.
inline void SetLabel(const rn::Ref<rn::Text>& label, std::string text) {
    if (rn::Text* target = label.Get()) {
        target->SetText(std::move(text));
    }
}
