#pragma once

#include "app/GoldPacks.h"
#include "app/Listeners.h"
#include "foundation/QnLayer.h"
#include "menu/ShopOpener.h"

#include <array>

class Label;
class TouchSprite;

/// Gold packs and items, as a modal layer over the menu or a game. Its opener makes one shop, keeps it, and
/// shows it with `openOver`.
class ShopScene : public QnLayer, public PurchasedListener {
public:
    enum Page { GoldPage = 0, ItemPage = 1 };
    enum OpenerType { OpenedByMenu = 0, OpenedByPlay = 1 };

    static ShopScene* create();
    static Scene* scene();
    ShopScene();
    ~ShopScene() override;
    bool init() override;

    /// Pauses the opener's descendants and covers it, on the page last chosen with `setTapIndex`. The opener,
    /// which must also be a ShopOpener, keeps its key listener and passes keys on while the shop is active.
    void openOver(QnLayer& opener, OpenerType type);

    /// Shows a Page; any other value shows none.
    void setTapIndex(int index);
    /// Rewrites the gold and the item counts.
    void onChangeData();
    void refreshItemPrice();

    void onEnter() override;
    void onExitTransitionStarted() override;
    void onExit() override;
    void onKeyReleased(KeyCode key, Event* event) override;

    /// Runs from the start of a purchase until none waits, or the shop closes.
    void purchaseBuyTimer(float dt);
    void purchaseSuccess(int pack);
    void purchaseFail(int /*pack*/) {}
    void onPurchasedEnd(const std::string& json) override;

    void noGoldEnd() { setTapIndex(GoldPage); }
    /// Closes the shop at once.
    void OnClick_Quit_End();
    void onKeyBackTimer(float dt);
    void changeTouchEnable(float dt);
    void shopTick(float /*dt*/) {}
    void onTimer(float /*dt*/) {}
    static void hideObject(Node* node);

    OpenerType m_openerType = OpenedByMenu;

private:
    static constexpr int itemCount = 2;

    void buildBoard();
    void addGoldLayer(Node* page);
    void addItemLayer(Node* page);
    void buyItem(int item);
    void closeSoon();

    ClickHandler onClick_BlackBack;
    ClickHandler onClick_Menu;
    /// For these three, the tag is the page, the pack and the item.
    ClickHandler onClick_Tap;
    ClickHandler onClick_gold;
    ClickHandler onClick_item;

    Node* m_shopLayer = nullptr;
    Node* m_goldPage = nullptr;
    Node* m_itemPage = nullptr;
    Label* m_goldLabel = nullptr;
    std::array<Label*, goldPackCount> m_priceLabels{};
    std::array<Label*, itemCount> m_itemDescLabels{};
    std::array<Label*, itemCount> m_itemCountLabels{};
    TouchSprite* m_goldTabOn = nullptr;
    TouchSprite* m_goldTabOff = nullptr;
    TouchSprite* m_itemTabOn = nullptr;
    TouchSprite* m_itemTabOff = nullptr;
    int m_tapIndex = -1;
};
