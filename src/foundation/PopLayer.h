#pragma once

#include "foundation/Dialog.h"

#include <string_view>

class Label;
class Sprite;
class TouchSprite;

/// The modal message box: a panel on a dimmed screen, with a message, up to three buttons and a close button.
/// Any button, or the back key, runs its callback and closes the box. Positions are on the panel.
class PopLayer : public Dialog {
public:
    static constexpr Size defaultSize{672, 412};
    static constexpr float buttonY = 82;
    static constexpr std::string_view yesFrame = "common/bt_o.webp";
    static constexpr std::string_view noFrame = "common/bt_x.webp";

    static PopLayer* create();
    static Scene* scene();
    /// No close button, and OK in the middle.
    static PopLayer* createNotice(std::string_view message, Handler onOk = {});
    /// No close button; No at a quarter of the width and Yes at three quarters.
    static PopLayer* createQuestion(std::string_view message, Handler onYes, Handler onNo = {});
    /// White on a dark panel, with Yes and No in words.
    static PopLayer* createOffer(std::string_view message, Handler onYes);

    ~PopLayer() override;
    bool init() override;

    /// Puts the box on `owner` as a modal layer, with the panel's centre at `panelPosition`.
    void show(QnLayer* owner, Vec2 panelPosition);

    Node* getPanel() const { return m_panel; }
    Size getPopSize() const { return m_popSize; }
    /// Also puts the close button and the message back in their usual places.
    void setPopSize(float width, float height);
    void hide_Back_Btn();
    /// Makes the panel transparent.
    void hide_Back_Img();
    /// Puts the sprite on the panel, behind the message, at these fractions of its size.
    void setBackground(Sprite* sprite, float fractionX, float fractionY);

    void setMessage(std::string_view text);
    void setMessageColor(Rgb color);
    void setMessageDimension(float width, float height);
    /// Fractions of the panel, 0 to 1.
    void setMessagePositionX(float fraction);
    void setMessagePositionY(float fraction);
    virtual Label* getMessageLabel() const { return m_messageLabel; }
    virtual void setMessageLabel(Label* label) { m_messageLabel = label; }

    /// From image files. Without a selected image, the button darkens its own.
    TouchSprite* addYesBtn(std::string_view file, float x, float y, Handler handler);
    TouchSprite* addNoBtn(std::string_view file, float x, float y, Handler handler);
    TouchSprite* addOkBtn(std::string_view file, float x, float y, Handler handler);
    TouchSprite* addYesBtn(std::string_view file, std::string_view selected, float x, float y,
                           Handler handler);
    TouchSprite* addNoBtn(std::string_view file, std::string_view selected, float x, float y,
                          Handler handler);
    TouchSprite* addOkBtn(std::string_view file, std::string_view selected, float x, float y,
                          Handler handler);

    /// The same from sprite frames.
    TouchSprite* addYesBtnFrame(std::string_view frame, float x, float y, Handler handler);
    TouchSprite* addNoBtnFrame(std::string_view frame, float x, float y, Handler handler);
    TouchSprite* addOkBtnFrame(std::string_view frame, float x, float y, Handler handler);
    TouchSprite* addYesBtnFrame(std::string_view frame, std::string_view selected, float x, float y,
                                Handler handler);
    TouchSprite* addNoBtnFrame(std::string_view frame, std::string_view selected, float x, float y,
                               Handler handler);
    TouchSprite* addOkBtnFrame(std::string_view frame, std::string_view selected, float x, float y,
                               Handler handler);

    /// Runs if the box is destroyed without having been closed, unless its target went first.
    void setNoClickFunc(Handler handler) { m_noClickCallback = std::move(handler); }

    /// The back key counts as No and then as the close button, or as OK when that is hidden.
    void onKeyReleased(KeyCode key, Event* event) override;

private:
    enum class Answer { Yes, No, Ok };
    enum class Source { File, Frame };

    TouchSprite* addAnswer(Answer answer, Source source, std::string_view normal, std::string_view selected,
                           Vec2 position, Handler handler);
    bool yesCallBack(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside);
    bool noCallBack(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside);
    bool okCallBack(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside);

    Size m_popSize;
    Node* m_panel = nullptr;
    TouchSprite* m_closeButton = nullptr;
    Label* m_messageLabel = nullptr;
    Handler m_yesCallback;
    Handler m_noCallback;
    Handler m_okCallback;
    Handler m_noClickCallback;
};
