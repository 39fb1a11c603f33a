/*
 * Turns a power into a knob position and back, with the knob's centre moving between half a knob
 * from either end of the track. The fill and the percentage follow from setPower, so moving the
 * knob by other means would leave them behind.
 */
#include "play/widgets/PowerControl.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

/// From the left end of the track to that of its fill.
constexpr float fillInset = 14;

} // namespace

PowerControl::PowerControl(Node* layer, ClickCallBack onSlide, ClickCallBack onShoot)
    : m_powerTrack(addTouchSprite(layer, "gameui/ingame_power.webp", {310, 55}, std::move(onSlide))),
      m_fill(m_powerTrack, "gameui/ingame_power_fill.webp", {fillInset, middleOf(m_powerTrack).y}),
      m_powerKnob(addSprite(m_powerTrack, "gameui/ingame_power_slide.webp", middleOf(m_powerTrack))) {
    TouchSprite* button = addButton(layer, "gameui/ingame_power_bt.webp", {650, 55}, std::move(onShoot));
    m_powerLabel = addBitmapLabel(button, "fonts/num1.fnt", "", middleOf(button));
    m_shotText = addSprite(button, "gameui/ingame_text_shot.webp", middleOf(button));
    setPower(0);
    showPercentage(false);
}

void PowerControl::setPower(float power) const {
    power = std::clamp(power, 0.0f, 1.0f);
    // With a track 400 wide and a knob 40 wide, half power gives 20 + 0.5 * 360 = 200.
    m_powerKnob->setPositionX(knobWidth() / 2 + power * travel());
    m_fill.setWidth(getKnobX() - fillInset);
    m_powerLabel->setString(fmt::format("{}%", static_cast<int>(power * 100)));
}

float PowerControl::powerAt(float x) const {
    // A knob as wide as its track has no travel, and the test avoids a division by zero.
    return travel() > 0 ? std::clamp((x - knobWidth() / 2) / travel(), 0.0f, 1.0f) : 0;
}

float PowerControl::powerUnder(const Touch& touch) const {
    return powerAt(m_powerTrack->convertToNodeSpace(touch.location).x);
}

void PowerControl::showPercentage(bool shown) const {
    m_powerLabel->setVisible(shown);
    m_shotText->setVisible(!shown);
}
