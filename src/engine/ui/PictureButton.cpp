/*
 * Turns touches into clicks and shows the picture that matches the button's state. A touch that
 * begins on the button records its finger, moves update the pressed look, and the lift runs the
 * handler if the finger is still accepted. Changes of state go through setPressed, which picks one
 * picture and hides the others.
 */
#include "engine/ui/PictureButton.h"

#include "engine/Engine.h"
#include "engine/graphics/Sprite.h"

PictureButton* PictureButton::create(Node* normal, Node* pressed, Node* disabled, Handler handler) {
    return normal ? makeAutoreleased<PictureButton>(normal, pressed, disabled, std::move(handler)) : nullptr;
}

PictureButton* PictureButton::create(std::string_view file, Rgb pressedTint, Handler handler,
                                     Rgb disabledTint) {
    Sprite* normal = Sprite::create(file);
    if (!normal)
        return nullptr;
    // The tint belongs to a sprite, so each state needs its own sprite, though they share one
    // frame.
    const auto tinted = [normal](Rgb tint) {
        Sprite* copy = Sprite::createWithSpriteFrame(normal->getSpriteFrame());
        copy->setColor(tint);
        return copy;
    };
    return create(normal, tinted(pressedTint), tinted(disabledTint), std::move(handler));
}

PictureButton* PictureButton::createInvisible(Size size, Handler handler) {
    // An empty node gives the button its size and stands in for all three pictures.
    Node* area = Node::create();
    area->setContentSize(size);
    return create(area, nullptr, nullptr, std::move(handler));
}

PictureButton::PictureButton(Node* normal, Node* pressed, Node* disabled, Handler handler)
    : m_normalPicture(normal), m_pressedPicture(pressed ? pressed : normal),
      m_disabledPicture(disabled ? disabled : normal), m_handler(std::move(handler)) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(normal->getContentSize());
    setCascadeOpacity(true);
    // Goes over the arguments rather than the members, because the members repeat `normal` for a
    // missing picture and it would be added twice.
    for (Node* picture : {normal, pressed, disabled}) {
        if (picture) {
            picture->setAnchorPoint({0, 0});
            addChild(picture);
        }
    }
    setPressed(false);
    listen();
}

void PictureButton::listen() {
    const auto listener = makeRef<SingleTouchListener>();
    listener->swallows = true;
    listener->onBegan = [this](Touch* touch, Event*) {
        // The same finger landing again means that the end of its last touch never came here.
        if (m_finger.value_or(touch->id) != touch->id || !accepts(*touch))
            return false;
        m_finger = touch->id;
        setPressed(true);
        return true;
    };
    // Sliding off shows the button released but keeps the finger, so sliding back presses it
    // again.
    listener->onMoved = [this](Touch* touch, Event*) { setPressed(m_finger && accepts(*touch)); };
    listener->onEnded = [this](Touch* touch, Event*) {
        // Must be worked out before letGo() forgets the finger. The handler runs last, when the
        // button is already reset.
        const bool clicked = m_finger && accepts(*touch);
        letGo();
        if (clicked)
            m_handler(this);
    };
    listener->onCancelled = [this](Touch*, Event*) { letGo(); };
    Engine::get().events().addListener(listener, this);
}

bool PictureButton::accepts(const Touch& touch) const {
    return m_enabled && isVisibleInTree() && containsWorldPoint(touch.location);
}

void PictureButton::setEnabled(bool enabled) {
    m_enabled = enabled;
    // Disabling during a press drops the pressed look, and accepts() then refuses the click when
    // the finger lifts.
    setPressed(m_pressed && enabled);
}

void PictureButton::setPressed(bool pressed) {
    m_pressed = pressed;
    const Node* shown = !m_enabled ? m_disabledPicture : pressed ? m_pressedPicture : m_normalPicture;
    // Compares nodes, not states, so a picture that fills several roles gets the same answer each
    // time.
    for (Node* picture : {m_normalPicture, m_pressedPicture, m_disabledPicture})
        picture->setVisible(picture == shown);
}

void PictureButton::letGo() {
    m_finger.reset();
    setPressed(false);
}

void PictureButton::onExit() {
    letGo();
    Node::onExit();
}
