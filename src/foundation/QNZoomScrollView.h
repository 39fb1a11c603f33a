#pragma once

#include "engine/ui/ScrollView.h"

/// A scroll view that two fingers zoom, and whose content never leaves the view. It sees touches before its
/// content does, and hides none from it.
class QNZoomScrollView : public ScrollView {
public:
    static QNZoomScrollView* create();
    QNZoomScrollView();
    ~QNZoomScrollView() override;
    bool init() override;

    /// The change of zoom for each point that the fingers move apart.
    void setZoomSensitivity(float sensitivity) { m_zoomSensitivity = sensitivity; }
    void setMinZoom(float zoom) { m_minZoom = zoom; }
    void setMaxZoom(float zoom) { m_maxZoom = zoom; }
    /// Only a note for the owner: the two bounds decide whether a pinch zooms.
    void setZoomOn(bool on) { m_bZoomOn = on; }
    void setZoomScrollTouchEnabled(bool enabled);
    /// Forgets the pinch in progress.
    void initTouchesZoom() { m_pinchDistance = 0; }

    /// The first size given is also the origin size.
    void setInnerContainerSize(Size size) override;
    /// The container's size at zoom 1.
    virtual void setOriginSize(Size size) { m_originSize = size; }

    bool setZoom(float zoom);
    float getZoom() const { return m_zoom; }
    /// Puts the container at `position`, or as near as keeps its edges out of the view.
    bool checkBoardPosition(Vec2 position);
    void moveInnerPosition(Vec2 delta);
    void stopScrolling() { stopAutoScroll(); }

    virtual void onTouchesBegan(const Touches& touches, Event* event);
    virtual void onTouchesMoved(const Touches& touches, Event* event);
    virtual void onTouchesEnded(const Touches& touches, Event* event);
    virtual void onTouchesCancelled(const Touches& touches, Event* event);

    /// The handlers of the single-touch listener, which a subclass may register.
    virtual bool onTouchBegan_zoom(Touch*, Event*) { return true; }
    virtual void onTouchMoved_zoom(Touch*, Event*) {}
    virtual void onTouchEnded_zoom(Touch*, Event*) {}
    virtual void ccTouchCancelled_zoom(Touch*, Event*) {}

    void onTouchMoved(Touch* touch, Event* event) override;

protected:
    RefPtr<MultiTouchListener> m_touchesListener;
    RefPtr<SingleTouchListener> m_zoomTouchListener;

private:
    void pinch(float distance);

    float m_pinchDistance = 0; ///< Points; 0 while there is no pinch.
    float m_zoom = 1;
    float m_zoomSensitivity = 0.005f;
    float m_minZoom = 1;
    float m_maxZoom = 1;
    bool m_bZoomOn = false;
    bool m_bOriginSizeSet = false;
    Size m_originSize;
};
