/*
 * Checks the screen's shape every frame but touches the canvases and shifted elements only when it
 * changes.
 */
#include "game/hud/HudOrientation.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// Forgetting the last orientation makes Update apply the layout afresh, since an empty optional
// differs from both true and false.
void HudOrientation::OnEnable() {
    portrait_.reset();
    Update();
}

void HudOrientation::Update() {
    // A square screen counts as landscape.
    const bool portrait = rn::Screen::height > rn::Screen::width;
    if (portrait_ != portrait) {
        Apply(portrait);
    }
}

void HudOrientation::Apply(bool portrait) {
    portrait_ = portrait;
    for (const auto& canvas : canvases) {
        if (rn::Canvas* target = canvas.Get()) {
            target->SetReferenceResolution(portrait ? portraitReference : landscapeReference);
        }
    }
    for (const Shift& shift : shifts) {
        if (rn::RectTransform* layout = shift.target.Get()) {
            layout->SetAnchoredPosition(portrait ? shift.portrait : shift.landscape);
        }
    }
}
