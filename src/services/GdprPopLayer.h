#pragma once

#include "foundation/Dialog.h"

class TouchSprite;

/// The consent pop-up: a board on a dimmed screen. Pictures are image files, and positions are on the board.
class GdprPopLayer : public Dialog {
public:
    static GdprPopLayer* create();
    static Scene* scene();
    /// With a title centred at `titleX`, a text, and the button that opens the consent description page.
    static GdprPopLayer* createWithText(std::string_view title, float titleX, std::string_view content,
                                        Handler onLearnMore);

    /// A pop-up that was never closed runs its No callback, unless that one's target went first.
    ~GdprPopLayer() override;
    bool init() override;

    /// The close button starts hidden.
    void hide_CloseX_Btn();

    /// These three close the pop-up after their callback.
    TouchSprite* addYesBtn(std::string_view picture, float x, float y, Handler handler);
    TouchSprite* addNoBtn(std::string_view picture, float x, float y, Handler handler);
    TouchSprite* addOkBtn(std::string_view picture, float x, float y, Handler handler);
    /// This one leaves it open.
    TouchSprite* addExtraBtn(std::string_view picture, float x, float y, Handler handler);

    void setYesClickFunc(Handler handler) { m_yesCallback = std::move(handler); }
    void setNoClickFunc(Handler handler) { m_noCallback = std::move(handler); }
    void setOkClickFunc(Handler handler) { m_okCallback = std::move(handler); }
    void setExtraClickFunc(Handler handler) { m_extraCallback = std::move(handler); }

    /// The back key counts as No, or as the close button when there is no such callback.
    void onKeyReleased(KeyCode key, Event* event) override;

private:
    TouchSprite* addAnswer(std::string_view picture, Vec2 position, Handler& slot, Handler handler);
    TouchSprite* addBoardButton(std::string_view picture, Vec2 position, std::function<void()> action);

    Node* m_board = nullptr;
    TouchSprite* m_closeButton = nullptr;
    Handler m_yesCallback;
    Handler m_noCallback;
    Handler m_okCallback;
    Handler m_extraCallback;
};
