#pragma once

#include "engine/graphics/DrawList.h"

/// Turns draw lists into pixels.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual bool drawsPixels() const = 0;
    /// Takes the texture's pixels, unless that has been done.
    virtual void prepare(Texture& texture) = 0;
    /// Compiles the program, unless that has been done. False, with one log line, when it does not compile.
    virtual bool prepare(ShaderProgram& program) = 0;
    /// `time` is what programs read as u_time.
    virtual void execute(const DrawList& list, float time) = 0;
    /// From the target being drawn, otherwise the window. Bottom row first; `rect` may reach outside.
    virtual std::vector<Rgba> readPixels(const PixelRect& rect) = 0;
};

/// Draws with OpenGL ES 2. A context must be current for as long as it lives.
std::unique_ptr<RenderBackend> makeGlBackend();

/// Draws nothing and reads transparent pixels. Commands still run.
std::unique_ptr<RenderBackend> makeNullBackend();
