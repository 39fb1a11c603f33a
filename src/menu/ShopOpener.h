#pragma once

/// What the shop needs from the layer that shows it.
class ShopOpener {
public:
    /// The shop has left the screen and resumed the opener's descendants. Gold and items may have changed.
    virtual void closeShop() = 0;

protected:
    ~ShopOpener() = default;
};
