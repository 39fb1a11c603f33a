// Pieces and measures that the menu's screens and the shop share.
#pragma once

#include "foundation/Widgets.h"

/// Where the menu's message boxes stand: low, to leave room for an advertisement above.
inline constexpr Vec2 noticePosition{360, 350};

/// Where the number ends on the gold and star counters.
inline constexpr Vec2 counterAmountEnd{175, 31};

inline constexpr float paymentPollInterval = 1;

inline constexpr char menuMusic[] = "sn20.wav";
inline constexpr char textFont[] = "fonts/qnarial.fnt";

TouchSprite* addTaggedButton(Node* parent, std::string_view frame, Vec2 position, int tag,
                             ClickCallBack onClick);
/// An invisible rectangle that takes touches.
TouchSprite* addTouchArea(Node* parent, Size size, ClickCallBack onClick);
/// The wooden bar along the top of the screen.
Node* addTopBar(Node* parent);

/// An empty number that ends at `rightEnd`, and shrinks if it grows too long for a counter.
Label* addAmountLabel(Node* parent, Vec2 rightEnd);
