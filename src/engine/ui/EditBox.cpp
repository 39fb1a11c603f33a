/*
 * Edits a line of text held by a child label, while the engine's keyboard focus decides which box
 * is being edited. A tap inside takes the focus and a tap elsewhere gives it up. Typed input is
 * applied to a copy of the text, stored through setText, and then reported to the delegate if
 * there is one.
 */
#include "engine/ui/EditBox.h"

#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/text/Utf8.h"
#include "engine/scene/Input.h"

EditBox* EditBox::create(Size size, float fontSize) {
    return makeAutoreleased<EditBox>(size, fontSize);
}

EditBox::EditBox(Size size, float fontSize) : m_label(Label::createWithSystemFont("", fontSize)) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    setCascadeOpacity(true);
    m_label->setMaxWidth(size.width);
    m_label->setAnchorPoint({0, 0.5f});
    m_label->setPosition(0, size.height / 2);
    addChild(m_label);

    const auto listener = makeRef<SingleTouchListener>();
    listener->swallows = true;
    listener->onBegan = [this](Touch* touch, Event*) {
        const bool inside = isVisibleInTree() && containsWorldPoint(touch->location);
        inside ? beginEditing() : endEditing();
        return inside;
    };
    Engine::get().events().addListener(listener, this);
}

const std::string& EditBox::getText() const {
    return m_label->getString();
}

void EditBox::setText(std::string_view text) {
    std::string kept = toValidUtf8(text);
    // Cuts from the end until the text fits, so an overlong text is shortened here, whereas type()
    // refuses it.
    while (kept.size() > maxBytes)
        eraseLastCharacter(kept);
    m_label->setString(kept);
}

bool EditBox::isEditing() const {
    return Engine::get().getKeyboardFocus() == this;
}

void EditBox::beginEditing() {
    if (isEditing())
        return;
    // The other box reports its end before this one takes the focus and reports its beginning.
    if (EditBox* other = Engine::get().getKeyboardFocus())
        other->endEditing();
    Engine::get().setKeyboardFocus(this);
    if (m_delegate)
        m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (!isEditing())
        return;
    // The focus goes first, so a delegate that calls endEditing() again finds nothing left to end.
    Engine::get().setKeyboardFocus(nullptr);
    if (m_delegate)
        m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::type(std::string_view input) {
    const RefPtr<EditBox> self = this; // The delegate may remove the box.
    const std::size_t returnKey = input.find('\n');

    // Edits a copy, so one call reports at most one change, and input that would pass the limit is
    // dropped whole.
    std::string text = getText();
    for (const char byte : toValidUtf8(input.substr(0, returnKey))) {
        if (byte == '\b')
            eraseLastCharacter(text);
        else
            text += byte;
    }
    if (text != getText() && text.size() <= maxBytes) {
        setText(text);
        if (m_delegate)
            m_delegate->editBoxTextChanged(this, text);
    }

    // Whatever follows the first '\n' is ignored: "ab\ncd" types "ab" and ends the editing.
    if (returnKey != std::string_view::npos) {
        endEditing();
        if (m_delegate)
            m_delegate->editBoxReturn(this);
    }
}

void EditBox::setColor(Rgb color) {
    Node::setColor(color);
    m_label->setColor(color);
}

void EditBox::onExit() {
    // Otherwise the engine's focus would still point to a box that has left the scene.
    endEditing();
    Node::onExit();
}
