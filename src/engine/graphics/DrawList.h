#pragma once

#include "engine/graphics/Material.h"

#include <optional>
#include <span>

struct ColorMask {
    bool red = true;
    bool green = true;
    bool blue = true;
    bool alpha = true;

    bool operator==(const ColorMask&) const = default;
};

/// Each nested mask owns one bit of the stencil buffer.
struct MaskState {
    int depth = 0;            ///< The number of masks in force.
    std::uint8_t passing = 0; ///< What their bits must be for a pixel to be drawn.
    /// While the mask of bit `depth` is itself being drawn: the alpha that a pixel must exceed.
    std::optional<float> writeThreshold;

    bool operator==(const MaskState&) const = default;
};

/// Everything that two triangles must share to go into one draw call.
struct DrawState {
    RefPtr<Texture> texture;
    RefPtr<ShaderProgram> shader;
    BlendFunc blend;
    std::optional<PixelRect> scissor;
    MaskState mask;
    ColorMask colorMask;
    Uniforms uniforms;

    bool operator==(const DrawState&) const = default;
};

/// One recorded pass: what a back end has to do, in order.
class DrawList {
public:
    struct Target {
        RefPtr<Texture> texture; ///< Null is the window.
        PixelRect viewport;
        Size worldSize;
        Rgba clearColor;

        bool operator==(const Target&) const = default;
    };

    struct Step {
        enum class Kind { Triangles, ClearMask, Command };

        Kind kind = Kind::Triangles;
        DrawState state;
        std::vector<Vertex> vertices; ///< In world space, three to a triangle.
        Rect bounds;
        std::function<void()> command;
    };

    void reset(Target target);

    /// Joins an earlier batch of the same state if nothing drawn since lies in the way.
    void addTriangles(DrawState state, std::span<const Vertex> vertices, const Rect& bounds);
    /// Clears the stencil bit `state.mask.depth`.
    void addMaskClear(DrawState state);
    void addCommand(std::function<void()> command);
    /// Forgets the triangles so far, because what comes next hides them all.
    void dropHidden();

    /// True only if the two are sure to give the same pixels.
    bool looksLike(const DrawList& other) const;

    const Target& target() const { return m_target; }
    std::span<const Step> steps() const { return {m_steps.data(), m_stepCount}; }

private:
    Step& append(Step::Kind kind, DrawState state);
    void truncate(std::size_t count);

    Target m_target;
    /// Steps past the count are spare, kept for the memory of their vertices.
    std::vector<Step> m_steps;
    std::size_t m_stepCount = 0;
};
