/*
 * Pins down the order and timing rules of EventSlot: who is called, how often, and what happens
 * when a handler changes or raises a slot during a raise. Handlers write what they hear into one
 * shared list, and each case compares that list with the expected sequence. Most rules are rows of
 * a table, a script run on a fresh Stage plus its expected words; payload copies and a long
 * handler list have tests of their own.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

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

// Handlers are bound to the addresses of these listeners, so slots and listeners are kept together
// for the length of one case.
struct Stage {
    EventSlot<int> slot;
    EventSlot<int> otherSlot;
    Listener a{"a", {}};
    Listener b{"b", {}};
    Listener c{"c", {}};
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
                      RaiseCase{"InTheOrderAdded",
                                [](Stage& s) {
                                    s.slot.Add(&s.b, &Listener::Hear);
                                    s.slot.Add(&s.a, &Listener::Hear);
                                    s.slot.Add(&HearFree);
                                    s.slot.Add(&s.c, &Listener::Hear);
                                    s.slot.Raise(1);
                                },
                                {"b1", "a1", "free1", "c1"}},
                      RaiseCase{"AddedTwiceRunsTwiceAndRemovingOnceLeavesOne",
                                [](Stage& s) {
                                    s.slot.Add(&s.a, &Listener::Hear);
                                    s.slot.Add(&s.a, &Listener::Hear);
                                    s.slot.Raise(1);
                                    s.slot.Remove(&s.a, &Listener::Hear);
                                    s.slot.Raise(2);
                                },
                                {"a1", "a1", "a2"}},
                      RaiseCase{"RemovingTakesOutTheLastEqualHandler",
                                [](Stage& s) {
                                    s.slot.Add(&s.a, &Listener::Hear);
                                    s.slot.Add(&s.b, &Listener::Hear);
                                    s.slot.Add(&s.a, &Listener::Hear);
                                    // The list is a, b, a, and taking out the last a leaves a, b.
                                    // Taking out the first would leave b, a and record b1 before
                                    // a1.
                                    s.slot.Remove(&s.a, &Listener::Hear);
                                    s.slot.Raise(1);
                                },
                                {"a1", "b1"}},
                      RaiseCase{"RemovingWhatWasNeverAddedChangesNothing",
                                [](Stage& s) {
                                    s.slot.Add(&s.a, &Listener::Hear);
                                    // Three near misses: another instance, another method of the
                                    // right instance, and a free function that was not added.
                                    s.slot.Remove(&s.b, &Listener::Hear);
                                    s.slot.Remove(&s.a, &Listener::HearOther);
                                    s.slot.Remove(&HearFree);
                                    s.slot.Raise(1);
                                },
                                {"a1"}},
                      RaiseCase{"EqualMeansSameMethodOnSameInstance",
                                [](Stage& s) {
                                    s.slot.Add(&s.a, &Listener::Hear);
                                    s.slot.Add(&s.a, &Listener::HearOther);
                                    s.slot.Add(&s.b, &Listener::Hear);
                                    s.slot.Add(&HearFree);
                                    // What stays is a's HearOther, which shares the instance with
                                    // the removed handler, and b's Hear, which shares the method.
                                    // Neither match is enough by itself.
                                    s.slot.Remove(&s.a, &Listener::Hear);
                                    s.slot.Remove(&HearFree);
                                    s.slot.Raise(1);
                                },
                                {"a-other1", "b1"}},
                      RaiseCase{"HandlerAddedDuringARaiseHearsOnlyTheNextOne",
                                [](Stage& s) {
                                    // c joins while 1 is being delivered, so the first value it
                                    // hears is 2. The action runs once, so the second raise does
                                    // not add c again.
                                    s.a.whenHeard = [&s] { s.slot.Add(&s.c, &Listener::Hear); };
                                    s.slot.Add(&s.a, &Listener::Hear);
                                    s.slot.Add(&s.b, &Listener::Hear);
                                    s.slot.Raise(1);
                                    s.slot.Raise(2);
                                },
                                {"a1", "b1", "a2", "b2", "c2"}},
                      RaiseCase{"HandlerRemovedDuringARaiseIsStillCalledByIt",
                                [](Stage& s) {
                                    // b is still waiting its turn when a removes it, yet b1 is
                                    // recorded. The removal takes effect from value 2 on.
                                    s.a.whenHeard = [&s] { s.slot.Remove(&s.b, &Listener::Hear); };
                                    s.slot.Add(&s.a, &Listener::Hear);
                                    s.slot.Add(&s.b, &Listener::Hear);
                                    s.slot.Raise(1);
                                    s.slot.Raise(2);
                                },
                                {"a1", "b1", "a2"}},
                      RaiseCase{"RaiseInsideAHandlerRunsBeforeItReturns",
                                [](Stage& s) {
                                    s.a.whenHeard = [&s] { s.otherSlot.Raise(9); };
                                    s.slot.Add(&s.a, &Listener::Hear);
                                    s.slot.Add(&s.b, &Listener::Hear);
                                    s.otherSlot.Add(&s.c, &Listener::Hear);
                                    s.slot.Raise(1);
                                },
                                {"a1", "c9", "b1"}},
                      RaiseCase{"SameSlotRaisedAgainFromItsOwnHandler",
                                [](Stage& s) {
                                    // a records a1 and raises 2 before it returns. The inner raise
                                    // goes through both handlers, giving a2 and b2, and then the
                                    // outer one carries on with b1.
                                    s.a.whenHeard = [&s] { s.slot.Raise(2); };
                                    s.slot.Add(&s.a, &Listener::Hear);
                                    s.slot.Add(&s.b, &Listener::Hear);
                                    s.slot.Raise(1);
                                },
                                {"a1", "a2", "b2", "b1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EventSlot, EveryHandlerGetsItsOwnCopyOfThePayload) {
    heard.clear();
    EventSlot<SaveObject> slot;
    Listener a{"a", {}};
    Listener b{"b", {}};
    slot.Add(&a, &Listener::HearRecord);
    slot.Add(&b, &Listener::HearRecord);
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
    // Addresses are taken once the vector is complete, because push_back may move the elements and
    // leave earlier pointers dangling.
    for (Listener& listener : listeners) {
        slot.Add(&listener, &Listener::Hear);
    }
    // The first listener takes out the last during the raise: all 40 still hear 7, and 40 - 1 = 39
    // handlers are left afterwards.
    listeners[0].whenHeard = [&] { slot.Remove(&listeners[39], &Listener::Hear); };
    slot.Raise(7);
    EXPECT_THAT(heard, ElementsAreArray(expected));
    EXPECT_EQ(slot.HandlerCount(), 39u);
}

}  // namespace
