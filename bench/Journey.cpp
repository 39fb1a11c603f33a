/*
 * Plays the opening of the game in the harness and records, for each button pressed, how long it
 * took to come and what the window showed around it. press() adds the waypoints, and takeWay()
 * hands over those gathered so far and leaves an empty list, which splits the walk into two legs.
 * isShownBy() compares a recorded look with another picture of the same size.
 */
#include "Journey.h"

#include "FloorFrame.h"
#include "Measuring.h"
#include "engine/graphics/Sprite.h"
#include "support/PlayHarness.h"

namespace {

constexpr int lookSide = 24;
/// Of 255, on average. Some buttons pulse.
constexpr int colourTolerance = 12;
/// For whatever a click sets sliding.
constexpr float settlingSeconds = 0.5f;

class Rehearsal : public PlayHarness {
public:
    Rehearsal()
        : PlayHarness({.start = Start::FirstScene,
                       .backend = Backend::Gl,
                       .frameSize = {windowWidth, windowHeight}}) {}

    /// Waits for the frontmost button with that picture, notes its look and taps it.
    void press(const std::string& picture) {
        // This wait is part of the waypoint's seconds too, as onFrame() adds up the time of the
        // frames.
        run(settlingSeconds);
        require(runUntil([&] { return isShowing(picture) && !engine().isChangingScene(); }),
                picture + " never showed in the rehearsal");
        const Vec2 point = centreOf(*findSprite(picture));
        const Vec2 fraction = point / engine().getDesignSize().asVec2();
        // Scene heights count from the bottom and window rows from the top, hence 1 - y. A point
        // halfway across and a quarter of the way up is pixel (252, 672), so its area starts at
        // (240, 660).
        const PixelRect area{static_cast<int>(fraction.x * windowWidth) - lookSide / 2,
                             static_cast<int>((1 - fraction.y) * windowHeight) - lookSide / 2, lookSide,
                             lookSide};
        const Image frame = capture();
        Image look = Image::blank(lookSide, lookSide);
        for (int y = 0; y < lookSide; ++y)
            std::copy_n(&frame.at(area.x, area.y + y), lookSide, &look.at(0, y));

        // The clock restarts before the tap, so the next waypoint counts from this click. The look
        // was captured before it too, and shows the button not yet pressed.
        m_way.push_back({picture, std::exchange(m_seconds, 0), area, std::move(look)});
        tap(point);
    }

    std::vector<Waypoint> takeWay() { return std::exchange(m_way, {}); }

private:
    void onFrame(float dt) override { m_seconds += dt; }

    double m_seconds = 0;
    std::vector<Waypoint> m_way;
};

} // namespace

bool Waypoint::isShownBy(const Image& seen) const {
    std::size_t difference = 0;
    for (std::size_t i = 0; i < look.pixels.size(); ++i) {
        const Rgba a = look.pixels[i], b = seen.pixels[i];
        difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    // The sum runs over three channels of every pixel and leaves out alpha. For a look of 24 by 24
    // the limit is 3 * 12 * 576 = 20736, so a few very different pixels can pass if the rest
    // match.
    return difference <= 3 * colourTolerance * look.pixels.size();
}

Journey Journey::rehearse() {
    Rehearsal player;
    Journey journey;
    player.press("common/bt_ok.webp"); // The day's gift.
    journey.toTheMenu = player.takeWay();

    player.press("menu/main_bt_shop.webp");
    player.press("shop/shop_tab_item1.webp");
    player.press(button::close);
    player.press("menu/main_bt_stage.webp");
    player.press("menu/stage_unlock.webp");
    player.press(button::close); // The tutorial.
    // The turn has to come round before canShoot() is asked. Each shot becomes a waypoint of its
    // own, as many as this game takes.
    for (player.waitForTurn(); player.canShoot(); player.waitForTurn())
        player.press(button::shoot);
    player.press(button::close);
    player.press("menu/main_bt_stage.webp");
    journey.onward = player.takeWay();
    return journey;
}
