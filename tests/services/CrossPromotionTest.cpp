/*
 * Checks the cross promotions: reading the document, choosing entries by country, package and play
 * count, fetching their pictures, showing them in the menu, and the push topics. The tests build a
 * JSON document, hand it to CrossManager and let the loopback server deliver the pictures before
 * they look at the stored packages. Calls to the platform are recorded by a fake host. The manager
 * is shared by all steps of a test, so its country, index and topics carry over from one step to
 * the next.
 */
#include "foundation/PopLayer.h"
#include "foundation/qnutils.h"
#include "services/CrossManager.h"
#include "services/ServiceEntries.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"
#include "support/SolidPng.h"

#include <gmock/gmock.h>
#include <json/json.h>

#include <thread>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CrossPromotion : public testing::Test, public GameHarness {
protected:
    CrossPromotion() {
        cross().setCrossCDNEnable(true);
        // The game's own package; an entry with this name must not be promoted.
        cross().setAID("com.own");
        cross().setCrossOs("AOS");
        cross().setCrossSize("LARGE");
        cross().setCrossImgExt("png");
    }

    static CrossManager& cross() { return *CrossManager::getInstance(); }

    // Adds an entry and serves its picture. The address in the entry has no extension, because the
    // manager adds the one given to setCrossImgExt. The result refers to the entry inside the
    // document, so a test can still change it.
    Json::Value& addEntry(const std::string& name) {
        server.serve("/" + name + ".png", solidPng(360, 480));
        return document["PACKAGE"].append(
            makeObject({{"AOS", "com." + name}, {"LARGE", server.url("/" + name)}}));
    }

    /// Reads the document and gives the packages that are then stored.
    std::vector<std::string> read() {
        cross().setCrossJson(toJsonText(document));
        // The pictures have to arrive before the packages are counted.
        finishRequests();
        std::vector<std::string> packages;
        for (int i = 0; i < cross().getCrossCnt(); ++i)
            packages.push_back(cross().getCrossPackage(i));
        return packages;
    }

    /// The host's calls since the last time, in short: "+ko" subscribes to "notion_ko".
    std::string topicCalls() {
        std::string calls;
        for (const FakeHost::Call& call : host().calls())
            calls += call.describe();
        // Clearing here makes the next call report only what happened in between.
        host().clear();
        qnutils::findAndReplace(calls, "cross_setSubscribeTopic(notion_", "(+");
        qnutils::findAndReplace(calls, "cross_setUnsubscribeTopic(notion_", "(-");
        return calls;
    }

    LoopbackServer server;
    Json::Value document{Json::objectValue};
};

TEST_F(CrossPromotion, PromotionsAppearInTheMenuAtTheNextStart) {
    addEntry("first");
    // Its picture cannot be fetched, so the menu must go from the first promotion straight to the
    // last.
    addEntry("lost")["LARGE"] = server.url("/absent");
    addEntry("last");
    read();
    // A document read in one run shows its promotions from the next start on.
    restart();
    skipDayGift();
    openMenu();

    ASSERT_TRUE(isShowing(dataDirectory() + "first.png"));
    tapPicture("common/cross_close.webp");
    stepFrames(2);
    tapPicture(dataDirectory() + "last.png");
    stepFrames(2);
    EXPECT_THAT(host().callsTo("cross_goMarketApp"), ElementsAre("cross_goMarketApp(4, com.last)"));
    EXPECT_FALSE(find<PopLayer>());
    EXPECT_FALSE(cross().getCrossOn());
}

TEST_F(CrossPromotion, EntriesAreFilteredByCountryAndPackage) {
    addEntry("all");
    // Gives "com.OWN", which is the game's own package in other letters and is dropped.
    addEntry("OWN");
    // Country lists are divided by "|" and compared in any case, so "kr" matches here.
    addEntry("korea")["ALLOW_CONTRY_CODE"] = "JP|KR";
    addEntry("abroad")["DENY_CONTRY_CODE"] = "KR";
    // An address that is not text, like an entry that is not an object, is passed over without
    // harm to the others.
    addEntry("broken")["LARGE"] = 7;
    document["PACKAGE"].append("not an object");

    cross().setCountry("kr");
    EXPECT_THAT(read(), ElementsAre("com.all", "com.korea"));
    cross().setCountry("US");
    EXPECT_THAT(read(), ElementsAre("com.all", "com.abroad"));
    // With the country unknown, an entry with either kind of list is left out.
    cross().setCountry("null");
    EXPECT_THAT(read(), ElementsAre("com.all"));
    EXPECT_EQ(server.requests().size(), 3u) << "a picture is fetched once";
}

TEST_F(CrossPromotion, ThePlayCountOpensTheGateAndTheIntervalPacesIt) {
    addEntry("game");
    document["START_PLAY_COUNT"] = 3;
    document["EXEC_PLAY_COUNT"] = 2;
    std::string passed;
    for (int playCount = 1; playCount <= 7; ++playCount) {
        cross().setPlayCnt(playCount);
        // Empties the last result, so that a read stopped by the gate gives no packages.
        cross().setCrossCnt(0);
        passed += read().empty() ? '.' : 'x';
    }
    // The gate opens at play 3 and then lets every second one through: 3, 5 and 7.
    EXPECT_EQ(passed, "..x.x.x");
}

TEST_F(CrossPromotion, ADocumentThatDoesNotApplyChangesNothing) {
    addEntry("game");
    read();
    // An index other than 0 shows whether any of the next three documents was applied. The last of
    // them is refused because its list names this game, in other letters.
    cross().setCrossIndex(1);
    cross().setCrossJson("[]");
    cross().setCrossCDNJson("{");
    cross().setCrossJson(R"({"DENY_APPID": "com.other|com.Own"})");
    EXPECT_EQ(cross().getCrossIndex(), 1);

    // An empty package list is still a valid document, so it does apply and resets count and
    // index.
    cross().setCrossJson(R"({"PACKAGE": []})");
    EXPECT_EQ(cross().getCrossCnt() + cross().getCrossIndex(), 0);
    EXPECT_TRUE(cross().getCrossOn());

    cross().setCrossCDNEnable(false);
    EXPECT_THAT(read(), IsEmpty());
    EXPECT_FALSE(cross().getCrossOn());
}

TEST_F(CrossPromotion, ANoticeCanOnlyWriteAPicture) {
    // Other extensions than a picture's are refused, as are "." with no extension, which makes
    // "..", and a name with a backslash. They are refused before the fetch, hence the single
    // request at the end.
    const std::pair<std::string, std::string> files[] = {
        {"settings", "xml"}, {"qnsi", "sav"}, {"new", "sav"}, {".", ""}, {"a\\b", "png"}, {"fine", "png"}};
    for (const auto& [name, extension] : files) {
        server.serve("/" + name + "." + extension, "payload");
        cross().setCrossImgExt(extension);
        // Writes over entry 0, so each document carries one notice.
        document["notilist"][0] = makeObject({{"url", server.url("/" + name)}, {"id", "com.game"}});
        cross().setCrossCDNJson(toJsonText(document));
        finishRequests();
        EXPECT_EQ(cross().findCrossPicture(0).has_value(), name == "fine") << name;
    }
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(qnutils::loadFile("fine.png"), "payload");
}

TEST_F(CrossPromotion, TheHostsEntryKeepsTheManagerAndItsOrientation) {
    EXPECT_EQ(cross().getCrossCDNOrientation(), "col");
    cross().setCrossCDNOrientation(ORIENTAL_ROW);
    // The host calls from a thread of its own, and the step afterwards lets the game's thread take
    // up the work.
    std::thread(NativeCrossSet).join();
    step();
    EXPECT_TRUE(cross().getCrossCDNEnable()) << "a new manager would have it off";
    EXPECT_EQ(cross().getCrossCDNOrientation(), "row");
}

TEST_F(CrossPromotion, TopicsFollowTheLanguage) {
    const auto check = [this](const char* language) {
        cross().setLanguage(language);
        cross().checkPushTopic();
        return topicCalls();
    };
    EXPECT_EQ(check("zh-Hant-TW"), "(+zh_tw)(+other)");
    // Hong Kong shares the topic of Taiwan, so nothing has to change.
    EXPECT_EQ(check("zh_HK"), "");
    cross().setNotiOnLang("NOTION_ZH_TW");
    EXPECT_EQ(check("zh_TW"), "") << "topics compare in any case";
    // Back to lower case, so that the unsubscribe calls below carry the usual name.
    cross().setNotiOnLang("notion_zh_tw");
    // Korean has no "other" topic beside its own, while a language without a topic, such as "nl",
    // falls back to English plus "other".
    EXPECT_EQ(check("ko"), "(-zh_tw)(-other)(+ko)");
    EXPECT_EQ(check("nl"), "(-ko)(-other)(+en)(+other)");
    cross().setPushTopic(false);
    EXPECT_EQ(topicCalls(), "(-en)(-other)");
    // With push off, a new language must not subscribe to anything.
    EXPECT_EQ(check("id"), "(-en)(-other)");
    cross().setPushTopic(true);
    // Indonesian uses the topic "in", the older code of the language.
    EXPECT_EQ(topicCalls(), "(+in)(+other)");
}

TEST_F(CrossPromotion, AKoreanPlayerGetsADatedToast) {
    cross().setLanguage("ko_KR");
    cross().setNotiOnKoreanAppname("캐롬");
    cross().checkPushTopic();
    // The toast names the Korean title and the date of the game's clock, and comes both with
    // consent and with refusal.
    EXPECT_EQ(topicCalls(), "(+ko)cross_makeToast([캐롬] 푸시 수신동의가 처리되었습니다. (2023-11-14))");
    cross().setPushTopic(false);
    EXPECT_EQ(topicCalls(), "(-ko)cross_makeToast([캐롬] 푸시 수신거부가 처리되었습니다. (2023-11-14))");
}

} // namespace
