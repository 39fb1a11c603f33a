/*
 * Shared vocabulary for tests that look at pixels: plain colours, a matcher that forgives
 * rounding, test images painted by a function, and helpers that put sprites into a scene.
 * quadrants() gives each corner its own colour, so one pixel tells whether a picture was flipped,
 * cut or shifted.
 */
#pragma once

#include "engine/graphics/Sprite.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>

inline constexpr Rgba opaqueBlack{0, 0, 0, 255};
inline constexpr Rgba opaqueWhite{255, 255, 255, 255};
inline constexpr Rgba opaqueRed{255, 0, 0, 255};
inline constexpr Rgba opaqueGreen{0, 255, 0, 255};
inline constexpr Rgba opaqueBlue{0, 0, 255, 255};

inline std::string describe(Rgba c) {
    return testing::PrintToString(std::vector<int>{c.r, c.g, c.b, c.a});
}

/// Equal but for rounding.
MATCHER_P(IsColor, expected, describe(expected)) {
    *result_listener << describe(arg);
    // The channels are promoted to int before the subtraction, so a difference may be negative.
    // Against 128, both 126 and 130 match and 125 does not.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= 2;
}

template <class ColorAt>
Image paint(int width, int height, ColorAt colorAt) {
    Image image = Image::blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.at(x, y) = colorAt(x, y);
    }
    return image;
}

/// Red and green above, blue and `last` below.
inline Image quadrants(int side, Rgba last = opaqueWhite) {
    return paint(side, side, [=](int x, int y) {
        // Row 0 is the top of the image, although y points up in the scene. An odd side gives the
        // extra row and column to the lower and right parts.
        const Rgba colors[2][2] = {{opaqueRed, opaqueGreen}, {opaqueBlue, last}};
        return colors[y >= side / 2][x >= side / 2];
    });
}

inline Sprite* addPicture(Node* parent, Texture* texture, Vec2 centre) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(centre);
    parent->addChild(sprite);
    return sprite;
}

inline Sprite* addBlock(Node* parent, const Rect& area, Rgba color) {
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect({0, 0, area.width, area.height});
    // A sprite is placed by its centre: {600, 600, 50, 50} puts it at (625, 625).
    sprite->setPosition(area.origin() + area.size().centre());
    sprite->setColor({color.r, color.g, color.b});
    sprite->setOpacity(color.a);
    parent->addChild(sprite);
    return sprite;
}
