/*
 * Checks when the policy agreement is asked for at a start, what it stores, and how its buttons
 * and the back key behave. The fixture starts no scene by itself: it first points the game at a
 * loopback server with a policy document, and each test then launches or restarts. Version and
 * check interval are kept in the settings across restarts, so the steps of a test build on each
 * other and their order matters.
 */
#include "engine/io/Settings.h"
#include "engine/ui/PictureButton.h"
#include "launch/Logo.h"
#include "services/AgreeScene.h"
#include "services/CrossManager.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::time_t day = 86400;
constexpr char policyPath[] = "/policy_ver_check/policy.json";

class Agreement : public testing::Test, public GameHarness {
protected:
    // The language has to be Korean, as the agreement is skipped for others.
    Agreement() : GameHarness({.start = Start::Nothing, .language = "KO_kr"}) {
        ServerAddresses::get() = {.contentUrl = server.url(), .policyUrl = "https://policy.example/"};
        server.serve(policyPath, R"({"version": 5, "chkday": 3})");
    }

    void press(AgreeScene::Button tag) {
        for (const PictureButton* button : findAll<PictureButton>()) {
            if (button->getTag() == tag)
                return tap(button);
        }
        // FAIL returns from this function alone; the calling test goes on.
        FAIL() << "no button " << tag;
    }

    void agree() {
        // Ok is accepted only with both checks set, so it comes last.
        for (const auto button : {AgreeScene::ServiceCheck, AgreeScene::PrivacyCheck, AgreeScene::Ok})
            press(button);
    }

    /// Whether the agreement shows at a start after that many seconds.
    bool isAskedAfter(std::time_t seconds) {
        // The clock moves before the restart, which reads it, and the moves add up over a test.
        // The requests must finish before the look for the scene, since a start may fetch the
        // policy.
        setWallTime(wallTime() + seconds);
        restart(Start::FirstScene);
        finishRequests();
        return find<AgreeScene>() != nullptr;
    }

    std::pair<int, int> stored() {
        return {engine().settings().getInt("POLICY_VER"), engine().settings().getInt("CDN_CHKDAY")};
    }

    LoopbackServer server;
};

TEST_F(Agreement, IsStoredAndAskedAgainAfterANewPolicyVersion) {
    ASSERT_TRUE(isAskedAfter(0));
    EXPECT_EQ(host().count("consentRequest"), 0);
    agree();
    finishSceneChange();
    EXPECT_TRUE(find<Logo>());
    EXPECT_EQ(host().count("consentRequest"), 1);
    EXPECT_EQ(stored(), std::pair(5, 3));
    EXPECT_TRUE(engine().settings().getBool("agree"));
    EXPECT_EQ(CrossManager::getInstance()->getNotiOnKoreanAppname(), appManager().getstringData("appname"));

    // Three days were stored at the agreement, so a minute short of them no request is made. The
    // next minute completes them and the document is fetched; having no "chkday", it sets the
    // interval to 7.
    server.serve(policyPath, R"({"version": 5})");
    EXPECT_FALSE(isAskedAfter(3 * day - 60));
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(isAskedAfter(60));
    EXPECT_EQ(stored(), std::pair(5, 7));

    // Six days are within the interval of 7, and the seventh brings the fetch. That start only
    // learns of version 6; the one after it asks. A "chkday" that is text falls back to 7 as well.
    server.serve(policyPath, R"({"version": 6, "chkday": "soon"})");
    EXPECT_FALSE(isAskedAfter(6 * day));
    EXPECT_FALSE(isAskedAfter(day)) << "the start that learns of the new version";
    ASSERT_TRUE(isAskedAfter(0));
    agree();
    EXPECT_EQ(stored(), std::pair(6, 7));
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Agreement, GivenBeforeTheServerAnswersStoresTheDefaults) {
    server.hold(policyPath);
    launch(Start::FirstScene);
    agree();
    // The answer, 5 and 3, arrives after the agreement and must not replace what was stored.
    server.release();
    finishRequests();
    EXPECT_EQ(stored(), std::pair(20220101, 7));
    EXPECT_FALSE(isAskedAfter(day));

    // A save time that cannot be read makes the game ask again.
    engine().settings().setString("AGREE_SAVETIME", "damaged");
    EXPECT_TRUE(isAskedAfter(0));
}

TEST_F(Agreement, NeedsBothChecksAndIgnoresTheBackKeyAfterwards) {
    launch(Start::FirstScene);
    // The first Ok has only the service check, the second only the privacy check, because the
    // second press on ServiceCheck clears it. One tick is left.
    for (const auto button : {AgreeScene::ServiceCheck, AgreeScene::Ok, AgreeScene::PrivacyCheck,
                              AgreeScene::ServiceCheck, AgreeScene::Ok})
        press(button);
    EXPECT_EQ(findSprites("agree/Check.png").size(), 1u);
    EXPECT_EQ(host().count("consentRequest"), 0);

    press(AgreeScene::ServiceCheck);
    press(AgreeScene::Ok);
    pressBack();
    EXPECT_EQ(host().count("consentRequest"), 1);
    EXPECT_FALSE(engine().isQuitting());
}

TEST_F(Agreement, LinksOpenThePolicyPagesAndBackQuits) {
    host().answer("agm_getPackage", std::string("com.example.game"));
    launch(Start::FirstScene);
    press(AgreeScene::ServiceLink);
    press(AgreeScene::PrivacyLink);
    // Without a policy address the link opens an empty string, not a path that lacks its host.
    ServerAddresses::get().policyUrl = "";
    press(AgreeScene::ServiceLink);
    EXPECT_THAT(host().firstArguments("agm_openUrl"),
                ElementsAre("https://policy.example/terms?game=com.example.game&lang=ko&os=aos",
                            "https://policy.example/personal?game=com.example.game&lang=ko&os=aos", ""));
    pressBack();
    EXPECT_TRUE(engine().isQuitting());
}

TEST_F(Agreement, IsNotForOtherLanguages) {
    // A single "k" is too short to pass for "ko".
    host().setLanguage("k");
    EXPECT_FALSE(isAskedAfter(0));
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_EQ(host().count("consentRequest"), 1);
}

} // namespace
