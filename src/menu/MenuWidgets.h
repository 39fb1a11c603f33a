// Pieces and measures that the menu's screens and the shop share.
#pragma once

#include "foundation/Widgets.h"

namespace anchors {
inline constexpr Vec2 top{0.5f, 1};
inline constexpr Vec2 bottom{0.5f, 0};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 topRight{1, 1};
} // namespace anchors

/// Where the menu's message boxes stand: low, to leave room for an advertisement above.
inline constexpr Vec2 noticePosition{360, 350};

/// Where the number ends on the gold and star counters.
inline constexpr Vec2 counterAmountEnd{175, 31};

inline constexpr float paymentPollInterval = 1;

inline constexpr char menuMusic[] = "sn20.wav";
inline constexpr char textFont[] = "fonts/qnarial.fnt";

/// One row of a table of buttons.
template <class Owner>
struct ButtonRow {
    const char* frame;
    Vec2 position;
    ClickHandler Owner::*onClick;
};

TouchSprite* addTaggedButton(Node* parent, std::string_view frame, Vec2 position, int tag,
                             ClickCallBack onClick);
/// An invisible rectangle that takes touches.
TouchSprite* addTouchArea(Node* parent, Size size, ClickCallBack onClick);
/// The wooden bar along the top of the screen.
Node* addTopBar(Node* parent);

/// An empty number that ends at `rightEnd`, and shrinks if it grows too long for a counter.
Label* addAmountLabel(Node* parent, Vec2 rightEnd);

/// Shows one of two nodes that share a place, and hides the other.
void showOneOf(Node* first, Node* second, bool showFirst);
/// Null is ignored.
void stopAndHide(Node* node);
