/*
 * Drives the advertisement broker with the showAd event and checks the awardIssuing event it may
 * answer with. Tests start a run from the loading scene, which creates the broker, then raise
 * requests and read the broker's remembered request, the active scene and what the fixture's
 * listener recorded. A static switch decides whether awards follow; SetUp turns it off, so tests
 * that want awards turn it on themselves.
 */
#include "AbilityFixture.h"

namespace abilities_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Written out by hand, so a kind added to the enum is tested only once it is listed here too.
constexpr AdRewardTipe kEveryKind[] = {AdRewardTipe::FreeGams,        AdRewardTipe::FreeScroll,
                                       AdRewardTipe::InfinityAbility, AdRewardTipe::ResetPlayerPosition,
                                       AdRewardTipe::DobleReward,     AdRewardTipe::InterstitialAd};

class Broker : public AbilityFixture {
protected:
    static std::string ActiveScene() { return rn::SceneManager::GetActiveScene().name(); }
    static AdManager& TheBroker() { return *AdManager::instance; }
};

TEST_F(Broker, EveryRequestIsRememberedAndNothingIsGrantedInANormalStart) {
    StartLevel();
    for (AdRewardTipe kind : kEveryKind) {
        EventSender::showAd.Raise(kind);
        EXPECT_EQ(TheBroker().currentReward, kind);
    }
    // Sixty more frames give a delayed award the chance to show up.
    RunFor(1.0f);
    EXPECT_THAT(heard.awards, IsEmpty());
}

TEST_F(Broker, WithTheDeveloperSwitchEveryRewardedRequestIsGrantedAtOnceWithItsOwnKind) {
    StartLevel();
    AdManager::grantRewards = true;
    for (AdRewardTipe kind : kEveryKind) {
        // Cleared for each kind, so the check below proves exactly one award of that kind. No
        // frame runs after the request, so the award has to come from within Raise.
        heard.awards.clear();
        EventSender::showAd.Raise(kind);
        if (kind == AdRewardTipe::InterstitialAd) {
            EXPECT_THAT(heard.awards, IsEmpty()) << "an interstitial pays nothing";
        } else {
            EXPECT_THAT(heard.awards, ElementsAre(kind));
        }
    }
}

TEST_F(Broker, ACopyMadeByALaterLoadingSceneNeitherStaysNorAnswers) {
    StartLevel();
    AdManager* first = AdManager::instance.Get();
    AdManager::grantRewards = true;
    rn::SceneManager::LoadScene("LoadingScene");
    // By now the loading scene has created a second AdManager. If that copy listened too, the
    // request below would be awarded twice.
    RunFrames(1);
    EventSender::showAd.Raise(AdRewardTipe::DobleReward);
    EXPECT_THAT(heard.awards, ElementsAre(AdRewardTipe::DobleReward)) << "granted once";
    RunFrames(2);
    EXPECT_EQ(AdManager::instance.Get(), first);
    EXPECT_EQ(EventSender::showAd.HandlerCount(), 2u) << "the broker and this test";
}

struct InterstitialCase {
    const char* scene;
    rn::RuntimePlatform platform;
    std::string after;
};

TEST_F(Broker, AnInterstitialLeavesOnlyTheLoadingSceneAndOnlyOffTheWebPlayer) {
    const InterstitialCase cases[] = {
        {"LoadingScene", rn::RuntimePlatform::LinuxPlayer, "MenuScene"},
        {"LoadingScene", rn::RuntimePlatform::Android, "MenuScene"},
        {"LoadingScene", rn::RuntimePlatform::WebGLPlayer, "LoadingScene"},
        {"MenuScene", rn::RuntimePlatform::LinuxPlayer, "MenuScene"},
        {"GameScene", rn::RuntimePlatform::LinuxPlayer, "GameScene"},
    };
    for (const InterstitialCase& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(static_cast<int>(c.platform)));
        StartOver();
        // Started on the web player, where its first frame stays in the loading scene.
        rn::Application::platform = rn::RuntimePlatform::WebGLPlayer;
        rn::SceneManager::LoadScene("LoadingScene");
        RunFrames(2);
        ASSERT_EQ(ActiveScene(), "LoadingScene");
        // The rows for the loading scene load it once more, still as the web player, so it cannot
        // move on before the request.
        rn::SceneManager::LoadScene(c.scene);
        RunFrames(2);
        rn::Application::platform = c.platform;
        // Belongs to the scene active at the request and goes when another is loaded. The name
        // alone would miss a reload: from MenuScene the name stays MenuScene either way, but the
        // marker survives only if nothing was loaded.
        rn::Ref<rn::GameObject> marker = rn::GameObject::Create("Marker");

        EventSender::showAd.Raise(AdRewardTipe::InterstitialAd);
        RunFrames(2);
        EXPECT_EQ(ActiveScene(), c.after);
        EXPECT_EQ(static_cast<bool>(marker), c.after == c.scene) << "no scene was loaded";
        EXPECT_THAT(heard.awards, IsEmpty());
    }
}

}  // namespace
}  // namespace abilities_test
