#pragma once

#include "engine/graphics/Shader.h"

#include <GLES2/gl2.h>

/// Expires with the back end. An object that outlives it must not delete its names, which a later context
/// may have given to others.
using GlContextToken = std::weak_ptr<const void>;

enum GlAttribute : GLuint { positionAttribute, colorAttribute, texCoordAttribute };

class GlTexture final : public GpuResource {
public:
    GlTexture(GlContextToken context, Texture& texture);
    ~GlTexture() override;

    GLuint name() const { return m_name; }
    /// One that draws into this texture, with a stencil buffer. Made on first use.
    GLuint framebuffer();

private:
    GlContextToken m_context;
    int m_width;
    int m_height;
    GLuint m_name = 0;
    GLuint m_framebuffer = 0;
    GLuint m_stencil = 0;
};

class GlProgram final : public GpuResource {
public:
    /// Logs one line when the source does not compile or link.
    GlProgram(GlContextToken context, const ShaderProgram& source);
    ~GlProgram() override;

    bool isLinked() const { return m_linked; }
    GLuint name() const { return m_name; }
    /// -1, which GL ignores, for a uniform that the program does not use.
    GLint uniform(std::string_view name);
    /// The program must be in use. What an earlier call set and `uniforms` lacks goes back to zero.
    void setUniforms(const Uniforms& uniforms);

private:
    void setUniform(std::string_view name, const UniformValue& value);

    GlContextToken m_context;
    GLuint m_name;
    bool m_linked = false;
    std::map<std::string, GLint, std::less<>> m_locations;
    Uniforms m_values;
};
