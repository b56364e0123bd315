/*
 * Shows or hides one canvas on each tab announcement heard while enabled, by comparing the
 * announced index with its own tab.
 */
#include "game/menu/TabPage.h"

#include "engine/ui/Canvas.h"
#include "game/frame/EventSender.h"

void TabPage::OnEnable() {
    EventSender::receiveTabIndex.Add(this, &TabPage::ShowForTab);
}

void TabPage::OnDisable() {
    EventSender::receiveTabIndex.Remove(this, &TabPage::ShowForTab);
}

void TabPage::ShowForTab(int tabIndex) {
    if (rn::Canvas* canvas = page.Get()) {
        canvas->SetEnabled(tabIndex == tab);
    }
}
