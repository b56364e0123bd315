/*
 * Shows the page of the selected tab by enabling its canvas and disabling the others, then colours
 * the buttons to match. Selections arrive as an index through receiveTabIndex while the component
 * is enabled, and Start takes the same path with currentTub. The colours are worked out from
 * currentTub, so it has to be set before UpdateTabButtons runs.
 */
#include "game/menu/MenuTabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/frame/EventSender.h"
#include "game/menu/ButtonAnimation.h"

void MenuTabs::OnEnable() {
    subscriptions_.Connect(EventSender::receiveTabIndex, this, &MenuTabs::SelectTab);
}

void MenuTabs::OnDisable() {
    subscriptions_.DisconnectAll();
}

void MenuTabs::Start() {
    SelectTab(currentTub);
}

void MenuTabs::SelectTab(int tabIndex) {
    // A bad index changes nothing: the page, currentTub and the colours stay as they were.
    if (tabIndex < 0 || tabIndex >= static_cast<int>(tabs.size())) {
        rn::LogWarning("MenuTabs: there is no tab " + std::to_string(tabIndex));
        return;
    }
    for (const rn::Ref<rn::Canvas>& tab : tabs) {
        if (tab) {
            tab->SetEnabled(false);
        }
    }
    rn::Canvas* selected = tabs[tabIndex].Get();
    if (selected && !selected->enabled()) {
        selected->SetEnabled(true);
        if (kScrollExtraPage < static_cast<int>(tabs.size()) && tabs[kScrollExtraPage]) {
            tabs[kScrollExtraPage]->SetEnabled(tabIndex == kScrollTab);
        }
    }
    currentTub = tabIndex;
    UpdateTabButtons();
}

void MenuTabs::UpdateTabButtons() {
    for (std::size_t j = 0; j < buttons.size(); ++j) {
        rn::Button* button = buttons[j].Get();
        ButtonAnimation* animation = button ? button->GetComponent<ButtonAnimation>() : nullptr;
        // An empty slot, or a button without the animation, is passed over so that the rest still
        // get their colours.
        if (!animation) {
            continue;
        }
        const bool selected = static_cast<int>(j) == currentTub;
        animation->active = selected;
        animation->ButtonColor(selected);
    }
}
