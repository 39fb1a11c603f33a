#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

/// A button, anchored at its centre, that shows one of three pictures and acts when a finger that landed on
/// it lifts on it. Its opacity reaches the pictures.
class PictureButton : public Node {
public:
    using Handler = Callback<void(Ref* sender)>;

    /// Takes the size of `normal`, which also stands in for the others where they are null. Null when
    /// `normal` is.
    static PictureButton* create(Node* normal, Node* pressed, Node* disabled, Handler handler);
    /// One picture file, tinted while pressed or disabled. Null when it cannot be loaded.
    static PictureButton* create(std::string_view file, Rgb pressedTint, Handler handler,
                                 Rgb disabledTint = colors::white);
    static PictureButton* createInvisible(Size size, Handler handler);

    PictureButton(Node* normal, Node* pressed, Node* disabled, Handler handler);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    void onExit() override;

private:
    void listen();
    bool accepts(const Touch& touch) const;
    void setPressed(bool pressed);
    void letGo();

    Node* m_normalPicture;
    Node* m_pressedPicture;
    Node* m_disabledPicture;
    Handler m_handler;
    bool m_enabled = true;
    bool m_pressed = false;
    std::optional<int> m_finger;
};
