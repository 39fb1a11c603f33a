/*
 * Runs the two panels that slide over the menu, from building to closing. Opening goes through
 * slidePanelIn, which stops map scrolling and shows the dimmer, and the panel is marked open in
 * the callback for the slide's end. A close button, a tap on the dimmer or a flick starts the
 * slide out, and its callback ends in closePanel. The touch points and press times are shared by
 * both panels, so each opening clears them.
 */
#include "menu/MenuScene.h"

#include "app/AppManager.h"
#include "menu/MenuWidgets.h"

void MenuScene::buildPanels() {
    constexpr Vec2 tabPosition{440, 1087};
    m_panelDimmer = addDimmer(m_panelLayer, {this, &MenuScene::onClick_GplusBlackBack});

    m_gplus.build(m_panelLayer, {this, &MenuScene::onClick_GplusBack});
    // If the normal image is not a Sprite, the cast gives null and the picture stays unflipped.
    if (auto* picture = dynamic_cast<Sprite*>(m_gplusPanel->getNormalImage()))
        picture->setFlippedX(true);
    addButton(m_gplusPanel, "menu/slige_bt_google.webp", tabPosition, {this, &MenuScene::onClick_GplusClose});
    buildGplusPanel();

    m_option.build(m_panelLayer, {this, &MenuScene::onClick_OptionBack});
    addButton(m_optionPanel, "menu/slige_bt_option.webp", tabPosition,
              {this, &MenuScene::onClick_OptionExit});
    buildOptionPanel();
}

// What both panels do

void MenuScene::slidePanelIn(SlidingPanel& panel, Task onEnd) {
    setMapScrolling(false);
    m_panelDimmer->setVisible(true);
    m_touchBegin = m_touchNow = m_touchEnd = {0, 0};
    m_panelPressMs = m_panelReleaseMs = 0;
    panel.slideIn(std::move(onEnd));
}

void MenuScene::closePanel(SlidingPanel& panel) {
    panel.close();
    // The dimmer serves both panels, so it stays while either still shows. The check comes after
    // close(), so that it sees the closing panel's new state.
    m_panelDimmer->setVisible(m_option.isShowing() || m_gplus.isShowing());
    setMapScrolling(true);
}

bool MenuScene::dragPanel(SlidingPanel& panel, const Touch* touch, tagCLICK_EVENT_ID event, bool inside,
                          const Task& onFlick) {
    // A false result means that the drag did not take the touch.
    if (!isTouchEnabled())
        return false;
    const Vec2 point = locationOf(touch);
    // Unlike a finger, a mouse can overshoot the edge of the screen in a flick.
    if (!inside && point.x < screenSize.width) {
        panel.snapBack();
        return false;
    }

    switch (event) {
    case CLICK_EVENT_BEGAN:
        m_panelPressMs = appManager().m_clockMs;
        m_touchBegin = point;
        break;
    case CLICK_EVENT_MOVED:
        m_touchNow = point;
        // The distance is measured from the press, not from the last move: pressed at 400 and now
        // at 340, the panel gets -60.
        panel.follow(point.x - m_touchBegin.x);
        break;
    case CLICK_EVENT_ENDED:
        m_panelReleaseMs = appManager().m_clockMs;
        m_touchEnd = point;
        // A press at x 300 and 1000 ms, released at x 180 and 1150 ms, is judged as -120 over 150
        // ms. Anything that is not a flick returns the panel to its place.
        if (SlidingPanel::isFlick(point.x - m_touchBegin.x, m_panelReleaseMs - m_panelPressMs))
            onFlick();
        else
            panel.snapBack();
        break;
    }
    return true;
}

bool MenuScene::onClick_GplusBlackBack(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    // The open flags tell which panel the shared dimmer should close; with neither set, the tap
    // changes nothing.
    return onGatedTap(gates::panelDimmer, event, inside, [this] {
        if (m_bGplusOpen)
            hideGplus();
        else if (m_bOptionOpen)
            hideOption();
    });
}

// The option panel

void MenuScene::showOption() {
    slidePanelIn(m_option, [this] { showOptionEnd(); });
}

void MenuScene::showOptionEnd() {
    m_option.markOpen();
}

void MenuScene::hideOption() {
    m_option.slideOut([this] { hideOptionEnd(); });
}

void MenuScene::hideOptionEnd() {
    closePanel(m_option);
}

bool MenuScene::onClick_Option(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::idle, event, inside, [this] { showOption(); });
}

bool MenuScene::onClick_OptionExit(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::optionPanel, event, inside, [this] { hideOption(); });
}

bool MenuScene::onClick_OptionBack(Ref*, Touch* touch, tagCLICK_EVENT_ID event, int, bool inside) {
    // With the gate shut, dragPanel is not reached, so the touch neither moves the panel nor
    // overwrites the press point.
    return isOpen(gates::optionPanel) && dragPanel(m_option, touch, event, inside, [this] { hideOption(); });
}

// The game-service panel

void MenuScene::showGplus() {
    slidePanelIn(m_gplus, [this] { showGplusEnd(); });
}

void MenuScene::showGplusEnd() {
    m_gplus.markOpen();
}

void MenuScene::hideGplus() {
    m_gplus.slideOut([this] { hideGplusEnd(); });
}

void MenuScene::hideGplusEnd() {
    closePanel(m_gplus);
}

bool MenuScene::onClick_Gplus(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::idle, event, inside, [this] { showGplus(); });
}

bool MenuScene::onClick_GplusClose(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::gplusPanel, event, inside, [this] { hideGplus(); });
}

bool MenuScene::onClick_GplusBack(Ref*, Touch* touch, tagCLICK_EVENT_ID event, int, bool inside) {
    return isOpen(gates::gplusPanel) && dragPanel(m_gplus, touch, event, inside, [this] { hideGplus(); });
}
