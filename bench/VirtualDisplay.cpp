#include "VirtualDisplay.h"

#include "FloorFrame.h"
#include "Measuring.h"
#include "support/RealTime.h"

#include <fmt/core.h>

#include <csignal>
#include <fstream>
#include <regex>

namespace {

/// Above and below the window. With less, the game would shrink it to make room for a title bar.
constexpr int margin = 24;
constexpr int screenHeight = windowHeight + 2 * margin;

} // namespace

VirtualDisplay::VirtualDisplay()
    : m_server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", windowWidth, screenHeight),
                "-fbdir", m_screenDirectory.path(), "-br", "-nocursor", "-noreset", "-nolisten", "tcp"},
               {}) {
    const std::regex numberLine(R"((?:^|\n)(\d+)\n)");
    eventually([&] {
        const std::string output = m_server.output();
        if (std::smatch found; std::regex_search(output, found, numberLine))
            m_variable = "DISPLAY=:" + found.str(1);
        return !m_variable.empty() || m_server.hasEnded();
    });
    require(!m_variable.empty(), "Xvfb did not start: " + m_server.output());
}

// Asked politely, it takes its socket away.
VirtualDisplay::~VirtualDisplay() {
    m_server.stop(SIGTERM);
}

Image VirtualDisplay::read(const PixelRect& area) const {
    // The file ends with the screen's pixels: blue, green, red and a spare byte, top row first.
    constexpr std::streamoff pixelSize = sizeof(Rgba);
    std::ifstream screen(m_screenDirectory.path() + "Xvfb_screen0", std::ios::binary);
    Image image = Image::blank(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        screen.seekg(((margin + area.y + y - screenHeight) * windowWidth + area.x) * pixelSize,
                     std::ios::end);
        screen.read(reinterpret_cast<char*>(&image.at(0, y)), area.width * pixelSize);
    }
    require(screen.good(), "the display's pixels cannot be read");
    for (Rgba& pixel : image.pixels)
        pixel = {pixel.b, pixel.g, pixel.r, 255};
    return image;
}

void VirtualDisplay::click(int x, int y) const {
    Process mouse({"xdotool", "mousemove", std::to_string(x), std::to_string(y + margin), "click", "1"},
                  {m_variable});
    const int status = mouse.finish();
    require(status == 0, "xdotool failed: " + mouse.output());
}
