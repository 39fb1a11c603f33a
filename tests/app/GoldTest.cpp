/*
 * Covers the ways gold comes in and the numbers that govern it: store purchases, rewarded videos,
 * the reward server's door and coupon answers, the VarList settings, and the cipher for JSON text.
 * Purchases and payments are fed in through the fake host, server answers through a loopback
 * server. Balances are read from the progress file and not from memory, so a credit counts here
 * once it has been saved.
 */
#include "app/records/VarList.h"
#include "engine/io/HttpClient.h"
#include "foundation/Bytes.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// The balance in the progress file.
std::int64_t savedGold() {
    // value() throws if the file's text is not a JSON object, which fails the test instead of
    // passing for a balance of 0.
    return JsonValue::parseObject(appManager().loadSaveDataIndex(0)).value()["gold"].asInt64();
}

TEST(Purchases, OnlyASuccessForAKnownPackIsCreditedButEveryResultIsPassedOn) {
    // The balance is read from the file inside the callback, so the gold has to be saved before
    // the listener is told.
    struct Seller final : PurchasedListener {
        void onPurchasedEnd(const std::string&) override { balances.push_back(savedGold()); }
        std::vector<std::int64_t> balances;
    } seller;
    GameHarness game;
    // This comes before the listener is set, so it leaves no entry in balances, but it lifts the
    // saved gold from 300 to 600. The two credited purchases of 500 below then give 1100 and 1600.
    game.finishPurchase("carrom_gold_3000");
    appManager().setPurchasedListener(&seller);

    game.finishPurchase("CARROM_GOLD_5000", "Success");
    game.finishPurchase("carrom_gold_5000");
    game.finishPurchase("carrom_gold_5000", "cancel");
    game.finishPurchase("carrom_gold_7");
    NativeonPurchasedEnd(R"({"result": ["success"], "pid": {}})");
    NativeonPurchasedEnd("not JSON");
    EXPECT_THAT(seller.balances, ElementsAre(1100, 1600, 1600, 1600, 1600));
    EXPECT_EQ(game.host().requests("changejavadata").size(), 3u);

    // A pack whose count is negative must not take gold away: the balance stays at 1600.
    VarList::getInstance()->setShop_ItemCnt(0, -5);
    game.finishPurchase("carrom_gold_3000");
    EXPECT_EQ(savedGold(), 1600);
}

TEST(Purchases, ThePollConfirmsEachKnownPurchaseAndCreditsThoseStillOwed) {
    GameHarness game;
    FakeHost& host = game.host();
    EXPECT_TRUE(appManager().pollPayment("SHOP")) << "nothing has come yet";

    host.queuePayment("Carrom_Gold_10000");
    // Both payments get confirmed, but the one queued with 1 brings no gold and no tracker call.
    // The 1400 checked below is the starting 300 plus 1100 for the first payment.
    host.queuePayment("carrom_gold_100000", 1);
    EXPECT_TRUE(appManager().pollPayment("SHOP"));
    EXPECT_FALSE(appManager().pollPayment("SHOP"));
    EXPECT_EQ(host.unconfirmedPayments(), 0u);

    host.queuePayment("something_else");
    EXPECT_TRUE(appManager().pollPayment("SHOP"));
    EXPECT_EQ(host.unconfirmedPayments(), 1u);
    // Index 6 lies past the known packs and has a count of 0, so this must leave the balance
    // alone.
    appManager().creditGoldPack("SHOP", 6);
    EXPECT_EQ(savedGold(), 1400);
    EXPECT_THAT(host.callsTo("sendTrackerInfo"),
                ElementsAre("sendTrackerInfo(SHOP, GOLD, BUY, carrom_gold_10000, 1)"));
}

TEST(RewardedVideo, ARewardWaitsWhileNobodyListens) {
    struct Watcher final : RewardListener {
        MOCK_METHOD(void, onChangeState, (bool), (override));
        MOCK_METHOD(void, onReward, (int), (override));
    } watcher;
    // Built after the watcher and so destroyed before it, which keeps the listener pointer valid
    // for as long as the game lives.
    GameHarness game;
    NativeVideoSet(false);
    // With no listener the amounts add up, 30 + 5 = 35. The 7 that arrives later goes straight to
    // the listener, and the 35 stays pending.
    NativeVideoReward(30);
    NativeVideoReward(5);

    EXPECT_CALL(watcher, onChangeState(true));
    EXPECT_CALL(watcher, onReward(7));
    appManager().m_rewardListener = &watcher;
    NativeVideoSet(true);
    NativeVideoReward(7);
    EXPECT_EQ(appManager().m_pendingReward, 35);
}

TEST(Economy, DefaultsComeBackAfterAPurge) {
    FakeHost host;
    host.setLanguage("pt_BR");
    VarList* vars = VarList::getInstance();
    vars->setInitVar();
    vars->setMultiMatchPrice(4, 1);
    // The pair OA is stored as 00, so OAOA becomes 0000 while the lower-case oa is kept.
    vars->setCross_Link("OAOA-oa", 0);
    EXPECT_EQ(vars->getSVR_VAR_Language(), "pt_BR");
    EXPECT_EQ(vars->getSVR_VAR_Country(), "none");
    EXPECT_EQ(vars->getCross_Link(0), "0000-oa");

    VarList::purgeSharedVarLIst();
    // The pointer has to be fetched again, since the purge discards the instance it referred to.
    // The language is now the default, because setInitVar, which took it from the host, has not
    // run on the new one.
    vars = VarList::getInstance();
    EXPECT_EQ(vars->getSVR_VAR_Language(), "en");
    EXPECT_THAT(
        (std::array{vars->getMultiMatchPrice(4), vars->getShop_ItemCnt(6), vars->getBuy_ContinuePrice(9),
                    vars->getTutor_EndPage(0), vars->getTutor_EndPage(2), vars->getRewardItemKind(11),
                    vars->getRewardItemKind(15), vars->getRewardItemCnt(7)}),
        ElementsAre(2000, 0, 1000, 0, 1, VarList::REWARD_UNDO, VarList::REWARD_LONG_GUIDE, 100));
    // Drops the shared instance again, so that the next test does not inherit it.
    VarList::purgeSharedVarLIst();
}

TEST(Economy, EachNumberHasAKeyOfItsOwn) {
    // A row ties a key to its getter, setter and default. The index is 1 throughout, matching the
    // digit at the end of the keys.
    const struct {
        const char* key;
        int (VarList::*get)(int) const;
        void (VarList::*set)(int, int);
        int initial;
    } numbers[] = {
        {"SVR_SHPITMCNT1", &VarList::getShop_ItemCnt, &VarList::setShop_ItemCnt, 500},
        {"SVR_SHPITMPRCE1", &VarList::getShop_ItemPrice, &VarList::setShop_ItemPrice, 5500},
        {"SVR_BYITMCNT1", &VarList::getBuy_ItemCount, &VarList::setBuy_ItemCount, 3},
        {"SVR_BYITMPRCE1", &VarList::getBuy_ItemPrice, &VarList::setBuy_ItemPrice, 300},
        {"SVR_ITMONEPRC1", &VarList::getBuy_OneItemPrice, &VarList::setBuy_OneItemPrice, 300},
        {"SVR_OPENITMSTAGE1", &VarList::get_ItemOpenStage, &VarList::set_ItemOpenStage, 0},
        {"SVR_MLTMTCHPRICE1", &VarList::getMultiMatchPrice, &VarList::setMultiMatchPrice, 100},
        {"SVR_MLTRSLTADGLD1", &VarList::getMultiMatchAddGold, &VarList::setMultiMatchAddGold, 2},
        {"SVR_DAYGFTITMCNT1", &VarList::getTimeGift_ItemCount, &VarList::setTimeGift_ItemCount, 0},
        {"SVR_ITMCNTNUPRC1", &VarList::getBuy_ContinuePrice, &VarList::setBuy_ContinuePrice, 200},
        {"SVR_TUTREDPG1", &VarList::getTutor_EndPage, &VarList::setTutor_EndPage, 1},
        {"SVR_RWRDITMKND1", &VarList::getRewardItemKind, &VarList::setRewardItemKind, 0},
        {"SVR_RWRDITMCNT1", &VarList::getRewardItemCnt, &VarList::setRewardItemCnt, 20},
    };
    VarList vars;
    vars.init();
    int value = 7000;
    // Values run from 7001 to 7013 and stay set. If two rows shared storage, the later one would
    // find the earlier value in place of its default.
    for (const auto& [key, get, set, initial] : numbers) {
        SCOPED_TRACE(key);
        EXPECT_EQ((vars.*get)(1), initial);
        (vars.*set)(1, ++value);
        EXPECT_EQ((vars.*get)(1), value);
        EXPECT_EQ(vars.GetVarInt32(key), value);
    }
}

TEST(Economy, ASwitchIsOnOnlyForOneAndTheIdentifierGetsItsZerosBack) {
    VarList vars;
    vars.setCrossOn(true);
    // 2 is neither off nor the single value that means on, and has to read as off.
    vars.SetVarInt32("SVR_CRSS_SVR_OK", 2);
    EXPECT_TRUE(vars.getCrossOn());
    EXPECT_FALSE(vars.getCross_Svr_OK());
    // Just the pair OA is turned back into 00: 1OAA becomes 100A, and the last A stays a letter.
    vars.setSVR_VAR_AID("1OAA");
    EXPECT_EQ(vars.getSVR_VAR_AID(), "100A");
}

// Runs a reward request against the loopback server and measures what it paid. The server is
// declared before the game because the game's options take their address from it.
class RewardServer : public testing::Test {
protected:
    /// Each gives the gold that the answer brought, as saved.
    std::int64_t knock(const std::string& answer, int status = 200) {
        server.serve("/VelnorGameData/GameReward.aspx", answer, status);
        return gainFrom(&AppManager::connectDoor);
    }
    std::int64_t redeem(const std::string& answer, int status = 200) {
        server.serve("/VelnorGameData/CouponCheck.aspx", answer, status);
        return gainFrom(&AppManager::connectCoupon);
    }
    // The two requests differ just in the method that starts them, so that method is a parameter.
    // The answer must have been handled before the balance is read again, which is what
    // finishRequests is for.
    std::int64_t gainFrom(void (AppManager::*connect)(Callback<void()>)) {
        const std::int64_t before = savedGold();
        (appManager().*connect)({&appManager(), [this] { ++callbacks; }});
        game.finishRequests();
        return savedGold() - before;
    }

    LoopbackServer server{33364};
    GameHarness game{{.addresses = {.rewardHost = server.host()}}};
    int callbacks = 0;
};

TEST_F(RewardServer, TheDoorPaysOnlyAWholeNumber) {
    // The whole text must be a number that fits an int. A trailing letter, a leading space, a plus
    // sign and 2147483648, one more than the largest int, pay nothing; a negative number is taken
    // off the balance.
    const std::pair<const char*, int> answers[] = {
        {"250", 250}, {"-40", -40}, {"250x", 0}, {"", 0}, {" 5", 0}, {"+5", 0}, {"2147483648", 0},
    };
    for (const auto& [answer, gold] : answers) {
        // Starts from 1 so that an answer worth 0 is seen to overwrite the old reward.
        appManager().m_doorReward = 1;
        EXPECT_EQ(knock(answer), gold) << answer;
        EXPECT_EQ(appManager().m_doorReward, gold) << answer;
    }
    // The callback runs and a copy goes to the host for refused answers too, not just for those
    // that pay.
    EXPECT_EQ(callbacks, std::ssize(answers));
    EXPECT_EQ(game.host().requests("changejavadata").size(), std::size(answers));
    EXPECT_EQ(server.requests().at(0).method, "POST");
    EXPECT_EQ(server.requests().at(0).body, "idx=" + appManager().getUUID() + "&gameid=1323");
}

TEST_F(RewardServer, CouponAnswers) {
    // The order matters, as kind and error carry over between steps. ERR03 leaves kind at the 4
    // set by ok-e!, and "what?" leaves both values alone. The character after OK is skipped and
    // the next one picks the kind, so OKA has no kind and gives -1. ERR77 and a bare ERR both read
    // as error 1.
    const struct {
        const char* answer;
        int gold, kind, error;
    } steps[] = {
        {"OK|A", 200, 0, 0},  {"OK B", 400, 1, 0}, {"OK|C", 50, 2, 0}, {"OK|D", 50, 3, 0},
        {"ok-e!", 100, 4, 0}, {"ERR03", 0, 4, 3},  {"what?", 0, 4, 3}, {"ERR77", 0, 4, 1},
        {"err98", 0, 4, 98},  {"ERR", 0, 4, 1},    {"OK|Z", 0, -1, 0}, {"OKA", 0, -1, 0},
    };
    // Characters that would split the form body must be escaped: & and = as %26 and %3D, the space
    // as %20, and é as its two UTF-8 bytes, %C3%A9.
    appManager().m_couponCode = "a&b=c é%";
    for (const auto& [answer, gold, kind, error] : steps) {
        EXPECT_EQ(redeem(answer), gold) << answer;
        EXPECT_EQ(appManager().m_couponKind, kind) << answer;
        EXPECT_EQ(appManager().m_couponError, error) << answer;
    }
    EXPECT_EQ(callbacks, std::ssize(steps));
    EXPECT_EQ(server.requests().at(0).body, "coupon=a%26b%3Dc%20%C3%A9%25");
}

TEST_F(RewardServer, AFailedRequestIsSilentAndTheCallbackServesTheNextAnswerOnce) {
    EXPECT_EQ(redeem("OK|A", 500), 0);
    EXPECT_EQ(knock("250", 500), 0);
    ServerAddresses::get().rewardHost = "";
    EXPECT_EQ(knock("250"), 0);
    // The two refused requests reached the server, while the one made with the host cleared did
    // not.
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(callbacks, 0);

    // The callback left over from the failed requests is used up by the first answer, so the
    // second one finds none.
    for (int i = 0; i < 2; ++i)
        appManager().connectDoorEnd({.succeeded = true, .body = "1"});
    EXPECT_EQ(callbacks, 1);
}

TEST(JsonCipher, GivesBackExactlyTheTextOrNothing) {
    const Json::Value value = makeObject({{"name", "Asha 😀"}, {"gold", 300}});
    const std::string sealed = AppManager::makeJsonData(value);
    // The base64 layer is removed first, since it would hide the name even if nothing were
    // enciphered.
    EXPECT_THAT(base64_decode(sealed), testing::Not(testing::HasSubstr("Asha")));
    EXPECT_EQ(AppManager::decriptJsonData(sealed), value.toStyledString());
    // Cutting four characters removes one whole base64 group, so the rest still decodes but is no
    // longer a complete message. The result must be empty and not a fragment.
    EXPECT_EQ(AppManager::decriptJsonData(sealed.substr(4)), "");
    EXPECT_EQ(AppManager::decriptJsonData(""), "");
}

} // namespace
