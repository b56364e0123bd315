#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/frame/EventConnection.h"
#include "game/frame/EventSlot.h"
#include "game/save/SaveObject.h"

namespace {

using ::testing::ElementsAreArray;

// Listeners and the free function write to the same list, so the order between different handlers
// can be seen. It outlives a single test, which is why the tests clear it before they raise
// anything.
std::vector<std::string> heard;

// A listener whose hearing can also act on the slots, as a component's handler might.
struct Listener {
    std::string name;
    std::function<void()> whenHeard;

    void Hear(int value) {
        heard.push_back(name + std::to_string(value));
        if (whenHeard) {
            // Moved out and emptied before the call, so the action runs for the first value heard
            // and not again. If the action raises the same slot, Hear is entered a second time
            // while this call is still running; it then finds nothing to run, records its value
            // and returns instead of recursing without end.
            std::function<void()> once = std::move(whenHeard);
            whenHeard = nullptr;
            once();
        }
    }
    void HearOther(int value) { heard.push_back(name + "-other" + std::to_string(value)); }
    // Taken by value and then spoiled on purpose: if listeners shared one record, the next would
    // write -1 instead of the coins that were sent.
    void HearRecord(SaveObject record) {
        heard.push_back(name + std::to_string(record.coins));
        record.coins = -1;
    }
};

void HearFree(int value) {
    heard.push_back("free" + std::to_string(value));
}

struct Stage {
    EventSlot<int> slot;
    EventSlot<int> otherSlot;
    Listener a{"a", {}};
    Listener b{"b", {}};
    Listener c{"c", {}};
    std::deque<EventConnection> kept;  // the scripts hold references into it

    template <class... Bind>
    EventConnection& Keep(EventSlot<int>& into, Bind... bind) {
        kept.push_back(into.Connect(bind...));
        return kept.back();
    }
};

struct RaiseCase {
    const char* name;
    std::function<void(Stage&)> script;
    std::vector<std::string> expected;
};

class RaiseRules : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(RaiseRules, CallsTheExpectedHandlers) {
    heard.clear();
    Stage stage;
    GetParam().script(stage);
    EXPECT_THAT(heard, ElementsAreArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaiseRules,
    ::testing::Values(RaiseCase{"EmptySlotDoesNothing", [](Stage& s) { s.slot.Raise(1); }, {}},
                      RaiseCase{"InTheOrderConnected",
                                [](Stage& s) {
                                    s.Keep(s.slot, &s.b, &Listener::Hear);
                                    s.Keep(s.slot, &s.a, &Listener::Hear);
                                    s.Keep(s.slot, &HearFree);
                                    s.Keep(s.slot, &s.c, &Listener::Hear);
                                    s.slot.Raise(1);
                                },
                                {"b1", "a1", "free1", "c1"}},
                      RaiseCase{"ConnectedTwiceRunsTwiceAndDroppingOneLeavesTheOther",
                                [](Stage& s) {
                                    EventConnection& first = s.Keep(s.slot, &s.a, &Listener::Hear);
                                    s.Keep(s.slot, &s.a, &Listener::HearOther);
                                    s.Keep(s.slot, &s.a, &Listener::Hear);
                                    s.slot.Raise(1);
                                    first.Disconnect();
                                    first.Disconnect();
                                    s.slot.Raise(2);
                                },
                                {"a1", "a-other1", "a1", "a-other2", "a2"}},
                      RaiseCase{"AConnectionDroppedUnraisedTakesOnlyItsOwnHandler",
                                [](Stage& s) {
                                    s.Keep(s.slot, &s.a, &Listener::Hear);
                                    { const EventConnection scoped = s.slot.Connect(&s.b, &Listener::Hear); }
                                    s.Keep(s.slot, &HearFree);
                                    s.slot.Raise(1);
                                },
                                {"a1", "free1"}},
                      RaiseCase{"HandlerConnectedDuringARaiseHearsOnlyTheNextOne",
                                [](Stage& s) {
                                    s.a.whenHeard = [&s] { s.Keep(s.slot, &s.c, &Listener::Hear); };
                                    s.Keep(s.slot, &s.a, &Listener::Hear);
                                    s.Keep(s.slot, &s.b, &Listener::Hear);
                                    s.slot.Raise(1);
                                    s.slot.Raise(2);
                                },
                                {"a1", "b1", "a2", "b2", "c2"}},
                      RaiseCase{"HandlerDisconnectedDuringARaiseIsStillCalledByIt",
                                [](Stage& s) {
                                    s.Keep(s.slot, &s.a, &Listener::Hear);
                                    EventConnection& b = s.Keep(s.slot, &s.b, &Listener::Hear);
                                    s.a.whenHeard = [&b] { b.Disconnect(); };
                                    s.slot.Raise(1);
                                    s.slot.Raise(2);
                                },
                                {"a1", "b1", "a2"}},
                      RaiseCase{"RaiseInsideAHandlerRunsBeforeItReturns",
                                [](Stage& s) {
                                    s.a.whenHeard = [&s] { s.otherSlot.Raise(9); };
                                    s.Keep(s.slot, &s.a, &Listener::Hear);
                                    s.Keep(s.slot, &s.b, &Listener::Hear);
                                    s.Keep(s.otherSlot, &s.c, &Listener::Hear);
                                    s.slot.Raise(1);
                                },
                                {"a1", "c9", "b1"}},
                      RaiseCase{"SameSlotRaisedAgainFromItsOwnHandler",
                                [](Stage& s) {
                                    s.a.whenHeard = [&s] { s.slot.Raise(2); };
                                    s.Keep(s.slot, &s.a, &Listener::Hear);
                                    s.Keep(s.slot, &s.b, &Listener::Hear);
                                    s.slot.Raise(1);
                                },
                                {"a1", "a2", "b2", "b1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EventSlot, EveryHandlerGetsItsOwnCopyOfThePayload) {
    heard.clear();
    EventSlot<SaveObject> slot;
    Listener a{"a", {}};
    Listener b{"b", {}};
    const EventConnection first = slot.Connect(&a, &Listener::HearRecord);
    const EventConnection second = slot.Connect(&b, &Listener::HearRecord);
    SaveObject record;
    record.coins = 5;
    slot.Raise(record);
    EXPECT_THAT(heard, ElementsAreArray({"a5", "b5"}));
    EXPECT_EQ(record.coins, 5);
}

TEST(EventSlot, ManyHandlersAreAllCalledInOrder) {
    heard.clear();
    EventSlot<int> slot;
    std::vector<Listener> listeners;
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        listeners.push_back(Listener{"l" + std::to_string(i) + ":", {}});
        expected.push_back("l" + std::to_string(i) + ":7");
    }
    std::vector<EventConnection> connections;
    for (Listener& listener : listeners) {
        connections.push_back(slot.Connect(&listener, &Listener::Hear));
    }
    listeners[0].whenHeard = [&] { connections[39].Disconnect(); };
    slot.Raise(7);
    EXPECT_THAT(heard, ElementsAreArray(expected));
    EXPECT_EQ(slot.HandlerCount(), 39u);
}

TEST(EventConnection, MovingKeepsTheHandlerAndAssigningOverDropsTheOldOne) {
    heard.clear();
    EventSlot<int> slot;
    Listener a{"a", {}};
    Listener b{"b", {}};
    EventConnection held = slot.Connect(&a, &Listener::Hear);
    EventConnection moved = std::move(held);
    held.Disconnect();  // moved from: holds nothing
    slot.Raise(1);
    moved = slot.Connect(&b, &Listener::Hear);
    slot.Raise(2);
    EXPECT_THAT(heard, ElementsAreArray({"a1", "b2"}));
    EXPECT_EQ(slot.HandlerCount(), 1u);
}

TEST(EventConnection, OutlivingItsSlotIsHarmless) {
    heard.clear();
    Listener a{"a", {}};
    EventConnection connection;
    {
        EventSlot<int> slot;
        connection = slot.Connect(&a, &Listener::Hear);
        slot.Raise(1);
    }
    connection.Disconnect();
    EXPECT_THAT(heard, ElementsAreArray({"a1"}));
}

}  // namespace
