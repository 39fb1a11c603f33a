#pragma once

#include "foundation/UVarEncrypt.h"

#include <string>

/// The game's economy, and the facts that the host reports about the device. Amounts and prices are in
/// gold unless said otherwise. An index without a value reads as 0 or "".
class VarList : public UVarEncrypt {
public:
    /// What getRewardItemKind gives.
    enum RewardKind : int { REWARD_GOLD = 0, REWARD_UNDO = 1, REWARD_LONG_GUIDE = 2 };

    /// Made on first use, with the defaults.
    static VarList* getInstance();
    static void purgeSharedVarLIst();

    /// Stores the defaults.
    void init();
    /// Asks the host for the device's identifier, country and language.
    void setInitVar();

    std::string getSVR_VAR_DeviceId() const;
    void setSVR_VAR_DeviceId(const std::string& id);
    /// "none" when unknown.
    std::string getSVR_VAR_Country() const;
    void setSVR_VAR_Country(const std::string& country);
    /// "en" when unknown.
    std::string getSVR_VAR_Language() const;
    void setSVR_VAR_Language(const std::string& language);
    int getSVR_VAR_Version() const;
    void setSVR_VAR_Version(int version);
    std::string getSVR_VAR_AID() const;
    /// Stores every "OA" as "00".
    void setSVR_VAR_AID(std::string id);

    // Cross promotion
    bool getCrossOn() const;
    void setCrossOn(bool on);
    bool getCross_Svr_OK() const;
    void setCross_Svr_OK(bool answered);
    std::string getCross_ImgUrl(int index) const;
    void setCross_ImgUrl(const std::string& url, int index);
    std::string getCross_Link(int index) const;
    /// Stores every "OA" as "00".
    void setCross_Link(std::string link, int index);

    // Gold packs 0 to 5: their gold, their list price in money, and the price text to show
    int getShop_ItemCnt(int pack) const;
    void setShop_ItemCnt(int pack, int gold);
    int getShop_ItemPrice(int pack) const;
    void setShop_ItemPrice(int pack, int price);
    std::string getShop_ItemPriceString(int pack) const;
    void setShop_ItemPriceString(int pack, const std::string& text);

    // Items: 0 is undo, 1 the long guide
    int getBuy_ItemCount(int item) const;
    void setBuy_ItemCount(int item, int count);
    int getBuy_ItemPrice(int item) const;
    void setBuy_ItemPrice(int item, int price);
    int getBuy_OneItemPrice(int item) const;
    void setBuy_OneItemPrice(int item, int price);
    /// The first stage, from 0, that offers the item.
    int get_ItemOpenStage(int item) const;
    void set_ItemOpenStage(int item, int stage);

    // Online stake levels 0 to 4
    int getMultiMatchPrice(int level) const;
    void setMultiMatchPrice(int level, int stake);
    int getMultiMatchAddGold(int level) const;
    void setMultiMatchAddGold(int level, int bonus);

    /// Index 0 is the day gift.
    int getTimeGift_ItemCount(int index) const;
    void setTimeGift_ItemCount(int index, int gold);
    /// Continues 0 to 9 of one game.
    int getBuy_ContinuePrice(int number) const;
    void setBuy_ContinuePrice(int number, int price);
    /// Tutorial 1 is that of the first stage, 2 that of the classic game.
    int getTutor_EndPage(int tutorial) const;
    void setTutor_EndPage(int tutorial, int page);

    // Rewards 0 to 15 of the gauge
    int getRewardItemKind(int index) const;
    void setRewardItemKind(int index, int kind);
    int getRewardItemCnt(int index) const;
    void setRewardItemCnt(int index, int amount);
};
