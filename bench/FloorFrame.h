#pragma once

#include <GLES2/gl2.h>

/// Pixels of the game's window, and so of every window that is measured.
inline constexpr int windowWidth = 504;
inline constexpr int windowHeight = 896;

/// The yardstick of drawing: three blended, textured, full-screen quads in plain GL. A context must be
/// current for as long as it lives. It may share that with an engine, since both set all their state to draw.
class FloorFrame {
public:
    FloorFrame();
    ~FloorFrame();
    FloorFrame(const FloorFrame&) = delete;
    FloorFrame& operator=(const FloorFrame&) = delete;

    /// Returns when the pixels are there.
    void draw() const;

private:
    GLuint m_program = glCreateProgram();
    GLuint m_texture = 0;
};
