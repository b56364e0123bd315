#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace rn::test {
namespace {

std::vector<std::string> journal;

// Writes its early and late hooks to the journal and runs what a test hands it at the start of a frame.
class JournalSystem : public EngineSystem {
public:
    explicit JournalSystem(std::string label) : label_(std::move(label)) {}
    ~JournalSystem() override { Engine::Get().RemoveSystem(*this); }
    std::function<void()> onEarlyUpdate;

    void EarlyUpdate() override {
        journal.push_back(label_ + ".EarlyUpdate");
        if (onEarlyUpdate) {
            onEarlyUpdate();
        }
    }
    void Render() override { journal.push_back(label_ + ".Render"); }

private:
    std::string label_;
};

class EngineSystems : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
    }
};

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

// The audio system joins the loop when the first sound plays, which may be in the middle of a pass;
// enough newcomers to move the list in memory must neither break the pass nor wait a frame.
TEST_F(EngineSystems, SystemsAddedDuringAPassRunInTheSameFrame) {
    JournalSystem starter("starter");
    JournalSystem after("after");
    std::vector<std::unique_ptr<JournalSystem>> newcomers;
    starter.onEarlyUpdate = [&] {
        if (!newcomers.empty()) {
            return;
        }
        for (int i = 0; i < 40; ++i) {
            newcomers.push_back(std::make_unique<JournalSystem>("new" + std::to_string(i)));
            Engine::Get().AddSystem(*newcomers.back());
        }
    };
    Engine::Get().AddSystem(starter);
    Engine::Get().AddSystem(after);
    RunFrames(1);
    EXPECT_THAT(journal, IsSupersetOf({"starter.EarlyUpdate", "after.EarlyUpdate", "new0.EarlyUpdate",
                                       "new39.EarlyUpdate", "new39.Render", "after.Render"}));
}

TEST_F(EngineSystems, ASystemLeavingDuringAPassDoesNotCostTheNextOneItsTurn) {
    JournalSystem leaver("leaver");
    JournalSystem next("next");
    leaver.onEarlyUpdate = [&] { Engine::Get().RemoveSystem(leaver); };
    Engine::Get().AddSystem(leaver);
    Engine::Get().AddSystem(next);
    RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("leaver.EarlyUpdate", "next.EarlyUpdate", "next.Render",
                                     "next.EarlyUpdate", "next.Render"));
}

}  // namespace
}  // namespace rn::test
