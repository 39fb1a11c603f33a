/*
 * Dims the screen behind a layer and sends its button taps through one closing path, where
 * m_bClosed keeps the parent from being asked twice to remove it.
 */
#include "foundation/Dialog.h"

#include "foundation/Widgets.h"

bool Dialog::init() {
    if (!QnLayer::init())
        return false;
    coverScreen(addDimmer(this));
    return true;
}

void Dialog::OnClick_Hide_End() {
    if (!m_bClosed && m_parentLayer)
        m_parentLayer->removeLayerLater(this);
    // Set even without a parent layer, so isClosed holds from the first close on.
    m_bClosed = true;
}

bool Dialog::closeOnTap(tagCLICK_EVENT_ID event, bool inside, std::string_view sound,
                        const Handler& handler) {
    return onTap(event, inside, sound, [&] {
        handler();
        OnClick_Hide_End();
    });
}

bool Dialog::OnClick_Hide(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return closeOnTap(event, inside, click_sound::cancel, m_hideCallback);
}
