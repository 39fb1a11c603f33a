#pragma once

#include "foundation/QnLayer.h"

class PictureButton;
class Sprite;

/// Asks for agreement to the terms of service and the privacy policy, then goes on to the logo.
class AgreeScene : public QnLayer {
public:
    /// The tags of the buttons.
    enum Button { ServiceCheck, PrivacyCheck, ServiceLink, PrivacyLink, Ok };

    static AgreeScene* create();
    static Scene* scene();
    bool init() override;

    void cb_button_touched(Ref* sender);
    void agreeEndTime(float dt = 0);
    /// The back key ends the application.
    void onKeyReleased(KeyCode key, Event* event) override;

private:
    /// Returns the row's check mark.
    Sprite* addRow(Node* board, std::string_view picture, float y, Button check, Button link);
    void addButton(Node* board, PictureButton* button, Button tag, Vec2 anchor, Vec2 position);
    void toggle(bool& checked, Sprite* mark);

    bool m_bServiceChecked = false;
    bool m_bPrivacyChecked = false;
    Sprite* m_serviceMark = nullptr;
    Sprite* m_privacyMark = nullptr;
    PictureButton* m_okButton = nullptr;
};
