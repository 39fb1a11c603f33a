#pragma once

#include "engine/graphics/Shader.h"

enum class BlendFactor { Zero, One, OneMinusSourceAlpha };

/// result = source x `source` + destination x `destination`
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const BlendFunc&) const = default;
};

namespace blend {
inline constexpr BlendFunc premultipliedAlpha{};
inline constexpr BlendFunc additive{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunc replace{BlendFactor::One, BlendFactor::Zero};
} // namespace blend

struct Vertex {
    Vec2 position;
    Vec2 texCoord; ///< (0, 0) is the texture's top left corner, (1, 1) its bottom right.
    Rgba color;    ///< Premultiplied.

    bool operator==(const Vertex&) const = default;
};

/// How triangles are filled. The renderer keeps what it needs, so the pointers only have to last for the
/// call.
struct Material {
    Texture* texture = nullptr; ///< Null is plain white.
    BlendFunc blend;
    ShaderProgram* shader = nullptr; ///< Null is the standard program: texture x colour.
    const Uniforms* uniforms = nullptr;
};
