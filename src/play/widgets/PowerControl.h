#pragma once

#include "play/widgets/Common.h"

/// The power slider and the shoot button beside it. The knob's position is the only record of the power,
/// which runs from 0 to 1; an x is in the pixels of the track.
class PowerControl {
public:
    PowerControl(Node* layer, ClickCallBack onSlide, ClickCallBack onShoot);

    float getPower() const { return powerAt(getKnobX()); }
    void setPower(float power) const;
    float getKnobX() const { return m_powerKnob->getPositionX(); }
    float powerAt(float x) const;
    float powerUnder(const Touch& touch) const;

    /// While the knob is held, the shoot button shows the percentage in place of its word.
    void showPercentage(bool shown) const;

private:
    float knobWidth() const { return m_powerKnob->getContentSize().width; }
    float travel() const { return m_powerTrack->getContentSize().width - knobWidth(); }

    TouchSprite* m_powerTrack;
    Bar m_fill;
    Sprite* m_powerKnob;
    Label* m_powerLabel;
    Sprite* m_shotText;
};
