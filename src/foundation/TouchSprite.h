#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Input.h"
#include "foundation/Click.h"

#include <string_view>

/// A button. It shows one of three child images and reports touches to its callback, which decides what a
/// click is (see QnLayer::onTap). A modal layer does not switch it off.
class TouchSprite : public Sprite {
public:
    /// From image files. An empty name gives no image.
    static TouchSprite* create(std::string_view normal, std::string_view selected, std::string_view disabled,
                               ClickCallBack callback);
    static TouchSprite* createWithSpriteFrameName(std::string_view normal, std::string_view selected,
                                                  std::string_view disabled, ClickCallBack callback);
    TouchSprite();

    bool initWithNormalImage(std::string_view normal, std::string_view selected, std::string_view disabled,
                             ClickCallBack callback);
    bool initWithNormalImageFrameName(std::string_view normal, std::string_view selected,
                                      std::string_view disabled, ClickCallBack callback);
    virtual bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, ClickCallBack callback);

    /// A callback with a target also switches touches on.
    void setCallBack(ClickCallBack callback);
    bool OnClick(Ref* sender, Touch* touch, tagCLICK_EVENT_ID event, int tag, bool inside);

    /// Off ignores touches and leaves the look alone.
    void setTouchEnable(bool enable) { m_bTouchEnable = enable; }
    bool getTouchEnable() const { return m_bTouchEnable; }
    /// Off ignores touches and shows the disabled image, if there is one.
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return m_bEnabled; }

    virtual void selected();
    virtual void unselected();
    virtual bool isSelected() const { return m_bSelected; }
    virtual void updateImagesVisibility();

    Node* getNormalImage() const { return m_normalImage; }
    /// Also gives the button the image's size.
    virtual void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    /// A darker copy of the normal image.
    virtual void setSelectedImageAutoCreate();
    /// A translucent copy of the normal image in this colour, as dialogs use.
    void setSelectedImageTinted(Rgb tint);
    /// A grey copy of the normal image.
    virtual void setDisabledImageAutoCreate();

    /// These three pass the value on to the images.
    void setVisible(bool visible) override;
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Rgb color) override;

    /// The content, measured from the anchor point.
    Rect rect() const;
    bool containsTouchLocation(const Touch* touch) const;
    static bool getIsParentVisible(const Node* node);

    void onEnter() override;
    void onExit() override;

    /// What the running scene calls. A button follows only the finger that it claimed last.
    virtual void onTouchesBegan(const Touches& touches, Event* event);
    virtual void onTouchesMoved(const Touches& touches, Event* event);
    virtual void onTouchesEnded(const Touches& touches, Event* event);
    virtual void onTouchesCancelled(const Touches& touches, Event* event);

    /// For an owner that registers the single-touch listener, or feeds the button itself.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void ccTouchCancelled(Touch* touch, Event* event);
    SingleTouchListener* getSingleTouchListener() const { return m_singleTouchListener; }
    MultiTouchListener* getMultiTouchListener() const { return m_multiTouchListener; }

    virtual void touchDelegateRetain() { retain(); }
    virtual void touchDelegateRelease() { release(); }

protected:
    /// Tells the callback, if the button takes touches just now, and returns its answer.
    bool report(Touch* touch, tagCLICK_EVENT_ID event, bool inside);
    Sprite* getNormalSprite() const { return dynamic_cast<Sprite*>(m_normalImage.get()); }
    /// Null without a normal picture.
    Sprite* copyNormalImage() const;

private:
    bool takesTouches() const;
    bool hasFinger(const Touches& touches) const;
    Touch* findClaimed(const Touches& touches) const;
    bool trackFinger(const Touch* touch);
    void replaceImage(RefPtr<Node>& slot, Node* image, int zOrder, int tag);
    void showOnly(const Node* shown);
    template <class Change>
    void forEachImage(Change change);

    tagCLICK_EVENT_ID m_clickEventId = CLICK_EVENT_BEGAN;
    RefPtr<SingleTouchListener> m_singleTouchListener;
    RefPtr<MultiTouchListener> m_multiTouchListener;
    bool m_bTouchEnable = false;
    bool m_bSelected = false;
    bool m_bEnabled = false;
    bool m_bTouchClaimed = false;
    int m_claimedFinger = 0;
    ClickCallBack m_callback;
    RefPtr<Node> m_normalImage;
    RefPtr<Node> m_selectedImage;
    RefPtr<Node> m_disabledImage;
};
