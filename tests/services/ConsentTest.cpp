/*
 * Checks who is asked for GDPR consent, what the gate scene and the pop-up do with an answer, and
 * how a region check over the network decides when the country is missing. The state sits in the
 * single GdprManager, so startIn replaces it before each case. A check started by checkIp is
 * answered later, and the tests steer that moment with the loopback server and finishRequests.
 */
#include "launch/Logo.h"
#include "services/GdprManager.h"
#include "services/GdprPopLayer.h"
#include "services/GdprScene.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Consent : public testing::Test, public GameHarness {
protected:
    Consent() : GameHarness({.start = Start::Nothing, .addresses = {.consentHost = "consent.example"}}) {}

    static GdprManager& manager() { return *GdprManager::getInstance(); }

    /// A fresh manager for that country, with the question open.
    void startIn(const std::string& country) {
        // Loops call this several times; the game is launched only once.
        if (!g_bAppInitEnd)
            launch(Start::FirstScene);
        // The country is set before the old manager goes, so the new one, made by the next
        // manager() call, finds it in place.
        host().setCountry(country);
        GdprManager::purgeGdprManager();
        manager().setDisAgree();
    }
};

TEST_F(Consent, AppliesByTheFirstTwoLettersOfTheCountry) {
    // Case does not matter and further letters are ignored, so "DEU" counts as DE; "D" is too
    // short to match.
    const std::pair<const char*, bool> cases[] = {{"de", true}, {"DEU", true}, {"GB", true},    {"NO", true},
                                                  {"D", false}, {"CH", false}, {"NULL", false}, {"", false}};
    for (const auto& [country, applies] : cases) {
        startIn(country);
        EXPECT_EQ(manager().checkGdprOn(), applies) << country;
        EXPECT_EQ(manager().isPopUpDue(), applies) << country;
        EXPECT_EQ(manager().getGdprCheckOn(), applies) << country;
    }
}

TEST_F(Consent, TheGateStoresTheAnswerForGood) {
    startIn("FR");
    show(GdprScene::scene());
    tapPicture("gdpr/learnmore.webp");
    EXPECT_THAT(host().firstArguments("gdpr_openUrl"),
                ElementsAre("http://consent.example:33364/GdprServer/aosdesc.html"));
    tapPicture("gdpr/bt_agree_a.webp");
    finishSceneChange();
    EXPECT_TRUE(find<Logo>());

    // The restart shows that the answer was stored: there is nothing left to ask, and the
    // agreement still stands.
    restart(Start::FirstScene);
    EXPECT_FALSE(manager().checkGdprOn());
    EXPECT_TRUE(manager().getGdprAgree());
    EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(Consent, BackOnTheGateQuitsWithoutAgreeing) {
    startIn("FR");
    show(GdprScene::scene());
    pressBack();
    EXPECT_TRUE(engine().isQuitting());
    EXPECT_FALSE(manager().getGdprAgree());
}

TEST_F(Consent, TheRegionCheckDecidesWhereThereIsNoCountry) {
    LoopbackServer server;
    // A lower-case "yes" counts as well as a "Y", but a "Y" with status 500 does not.
    const struct {
        const char* body;
        int status;
        bool applies;
    } answers[] = {{"yes", 200, true}, {"N", 200, false}, {"", 200, false}, {"Y", 500, false}};
    for (const auto& [body, status, applies] : answers) {
        // The text "null" stands for no country, which leaves the decision to the region check.
        startIn("null");
        server.serve("/region", body, status);
        manager().checkIp(server.url("/region"));
        show(GdprScene::scene());
        finishRequests();
        run(4);
        EXPECT_EQ(find<GdprPopLayer>() != nullptr, applies) << body;
        EXPECT_EQ(find<GdprScene>() != nullptr, applies) << body;
        EXPECT_EQ(manager().getGdprCheckOn(), applies) << body;
        EXPECT_EQ(server.requests().back().method, "POST");
    }
}

TEST_F(Consent, TheRegionCheckGivesUpAfterThreeSeconds) {
    LoopbackServer server;
    server.serve("/region", "Y");
    // Holding the answer keeps the check open until its time runs out.
    server.hold("/region");
    startIn("");
    manager().checkIp(server.url("/region"));
    show(GdprScene::scene());
    run(2.8f);
    // While the check is open, the back key does nothing.
    pressBack();
    EXPECT_FALSE(engine().isQuitting());
    EXPECT_TRUE(isShowing("gdpr/loading.webp"));

    // 2.8 + 0.6 = 3.4 seconds passes the limit of three, and the game goes on as if consent did
    // not apply. The "Y" released afterwards must not change that.
    run(0.6f);
    EXPECT_TRUE(find<Logo>());
    server.release();
    finishRequests();
    EXPECT_FALSE(manager().isPopUpDue());
    EXPECT_FALSE(manager().getGdprCheckOn());
}

TEST_F(Consent, TheAnswerToAnEarlierRegionCheckIsDropped) {
    LoopbackServer server;
    server.serve("/yes", "Y");
    startIn("");
    manager().checkIp(server.url("/yes"));
    // The first check loses its manager and the second is overtaken by the third. Both would
    // answer "Y", so a pop-up being due would mean that one of them still got through.
    GdprManager::purgeGdprManager();
    manager().checkIp(server.url("/yes"));
    manager().checkIp(server.url("/no"));
    finishRequests();
    EXPECT_FALSE(manager().isPopUpDue());
}

TEST_F(Consent, AnUnansweredPopUpCountsAsNoWhileItsOwnerLives) {
    launch(Start::FirstScene);
    QnLayer* owner = show(createInitialised<QnLayer>());
    // Collects an 'n' for each refusal and an 'h' for each call of the hide function.
    std::string ran;
    const auto open = [&] {
        GdprPopLayer* popUp = GdprPopLayer::create();
        popUp->addNoBtn("gdpr/bt_no.webp", 500, 130, {owner, [&] { ran += 'n'; }});
        popUp->setHideClickFunc({owner, [&] { ran += 'h'; }});
        owner->addLayer(popUp, true, 0);
        return popUp;
    };
    open();
    pressBack();
    stepFrames(2);
    EXPECT_EQ(ran, "n");
    // Removing the pop-up unanswered also counts as a no, just like the back key.
    owner->removeLayer(open());
    step();
    EXPECT_EQ(ran, "nn");
    open();
    // Showing another layer takes the owner away together with its pop-up, so the callbacks tied
    // to that owner must not run.
    show(Layer::create());
    EXPECT_EQ(ran, "nn");
}

} // namespace
