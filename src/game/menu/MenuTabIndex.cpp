/*
 * Turns a click on a tab button into a click sound, a hub event carrying the tab's number, and a
 * log line.
 */
#include "game/menu/MenuTabIndex.h"

#include <string>

#include "engine/core/Log.h"
#include "game/frame/EventSender.h"

void MenuTabIndex::ReciveTubIndex() {
    EventSender::receiveUISound.Raise(SoundTipe::ButtonSound);
    EventSender::receiveTabIndex.Raise(static_cast<int>(tab));
    rn::Log(std::to_string(static_cast<int>(tab)));
}
