#pragma once

#include "app/Listeners.h"
#include "foundation/QnLayer.h"
#include "foundation/TouchSprite.h"
#include "menu/ShopOpener.h"

#include <array>
#include <string>

class Label;

/// Gold packs and items, as a modal layer over the menu or a game. Its opener makes one shop, keeps it, and
/// shows it with `openOver`.
class ShopScene : public QnLayer, public PurchasedListener {
public:
    enum Page { GoldPage = 0, ItemPage = 1 };
    enum OpenerType { OpenedByMenu = 0, OpenedByPlay = 1 };

    static ShopScene* create();
    static Scene* scene();
    ShopScene();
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
    void onPurchasedEnd(std::string json) override;

    OpenerType m_openerType = OpenedByMenu;
};
