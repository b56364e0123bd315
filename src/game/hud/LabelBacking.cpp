/*
 * Copies the label's placement onto the plate every frame, or hides the plate when the label is
 * empty or inactive.
 */
#include "game/hud/LabelBacking.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void LabelBacking::LateUpdate() {
    rn::Text* text = label.Get();
    rn::Image* plate = GetComponent<rn::Image>();
    rn::RectTransform* own = GetComponent<rn::RectTransform>();
    if (!text || !plate || !own) {
        return;
    }
    const bool saysSomething = !text->text().empty() && text->isActiveAndEnabled();
    plate->SetEnabled(saysSomething);
    if (!saysSomething) {
        return;
    }
    rn::RectTransform& words = *text->GetComponent<rn::RectTransform>();
    own->SetAnchors(words.anchorMin(), words.anchorMax());
    own->SetPivot(words.pivot());
    own->SetAnchoredPosition(words.anchoredPosition());
    // Text wider than its box is cut to the box: words of 500 in a box of 400 with a margin of 20
    // give 400 + 40 = 440.
    const float width = std::min(text->Layout().size.x, words.rect().width) + 2.0f * sideMargin;
    own->SetSizeDelta({width, words.sizeDelta().y});
    transform().SetLocalScale(text->transform().localScale());
}
