/*
 * While enabled, listens for the selected tab's index and shows the page's canvas when it equals
 * `tab`, hiding it otherwise.
 */
#include "game/menu/TabPage.h"

#include "engine/ui/Canvas.h"
#include "game/frame/EventSender.h"

void TabPage::OnEnable() {
    subscriptions_.Connect(EventSender::receiveTabIndex, this, &TabPage::ShowForTab);
}

void TabPage::OnDisable() {
    subscriptions_.DisconnectAll();
}

void TabPage::ShowForTab(int tabIndex) {
    if (rn::Canvas* canvas = page.Get()) {
        canvas->SetEnabled(tabIndex == tab);
    }
}
