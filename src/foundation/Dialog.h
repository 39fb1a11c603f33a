#pragma once

#include "foundation/QnLayer.h"

/// A layer that dims the screen, and closes itself once however many of its buttons are pressed.
class Dialog : public QnLayer {
public:
    using Handler = Callback<void()>;

    bool init() override;

    /// Closes the dialog without a callback.
    void OnClick_Hide_End();
    bool isClosed() const { return m_bClosed; }

    /// Runs for the close button.
    void setHideClickFunc(Handler handler) { m_hideCallback = std::move(handler); }

protected:
    /// As onTap; runs `handler`, then closes.
    bool closeOnTap(tagCLICK_EVENT_ID event, bool inside, std::string_view sound, const Handler& handler);
    /// The close button's click handler.
    bool OnClick_Hide(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside);

    Handler m_hideCallback;

private:
    bool m_bClosed = false;
};
