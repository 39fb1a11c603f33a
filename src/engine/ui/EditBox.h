#pragma once

#include "engine/scene/Node.h"

class EditBox;
class Label;

class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    /// The return key; editing has ended by then.
    virtual void editBoxReturn(EditBox* box) = 0;

protected:
    ~EditBoxDelegate() = default;
};

/// One line of text that the keyboard edits after a tap on it, until return or a tap elsewhere.
class EditBox : public Node {
public:
    static constexpr std::size_t maxBytes = 256;

    static EditBox* create(Size size, float fontSize);

    EditBox(Size size, float fontSize);

    /// Not owned; it must outlive the editing.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    const std::string& getText() const;
    void setText(std::string_view text);

    void beginEditing();
    void endEditing();
    bool isEditing() const;
    /// Keyboard input as UTF-8, in which '\b' erases a character and '\n' is the return key.
    void type(std::string_view input);

    void setColor(Rgb color) override;
    void onExit() override;

private:
    Label* m_label;
    EditBoxDelegate* m_delegate = nullptr;
};
