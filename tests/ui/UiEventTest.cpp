/*
 * Pins down what happens when handlers add or remove listeners while the event is being invoked,
 * using handlers that log or count their calls.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/ui/UiEvent.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;

TEST(ClickHandlers, ACallReachesTheHandlersPresentWhenItBeganMinusThoseRemovedMeanwhile) {
    UiEvent<> onClick;
    std::vector<std::string> calls;
    int second = 0;
    onClick.AddListener([&] {
        calls.push_back("first");
        // The id is assigned after this handler is registered; it is captured by reference, so the
        // handler sees the real value when it runs.
        onClick.RemoveListener(second);
        onClick.AddListener([&] { calls.push_back("added during the call"); });
    });
    second = onClick.AddListener([&] { calls.push_back("second"); });
    onClick.AddListener([&] { calls.push_back("third"); });

    onClick.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "third"));
    calls.clear();
    onClick.RemoveAllListeners();
    onClick.Invoke();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(onClick.listenerCount(), 0u);
}

TEST(ClickHandlers, AHandlerMayRemoveItselfAndEveryOtherOne) {
    UiEvent<int> onValue;
    int calls = 0;
    onValue.AddListener([&](int) {
        ++calls;
        // This removes the running handler too, and the one after it must no longer be called, so
        // the count stays at 1 through both invocations.
        onValue.RemoveAllListeners();
    });
    onValue.AddListener([&](int) { ++calls; });
    onValue.Invoke(1);
    onValue.Invoke(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace rn::test
