#pragma once

#include "engine/graphics/Image.h"
#include "support/Process.h"

/// An X server of this program's own, just large enough for one window of the game's size. It shows what a
/// player would see and takes a player's clicks. Points are pixels from that window's top left.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// "DISPLAY=:n"
    const std::string& variable() const { return m_variable; }

    /// Black where no window shows.
    Image read(const PixelRect& area) const;
    void click(int x, int y) const;

private:
    TempDirectory m_screenDirectory;
    Process m_server;
    std::string m_variable;
};
