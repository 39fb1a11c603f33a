#pragma once

#include "engine/graphics/Texture.h"

#include <map>
#include <string_view>
#include <variant>

class Files;

using UniformValue = std::variant<int, float, Vec2>;
using Uniforms = std::map<std::string, UniformValue, std::less<>>;

/// A GLSL ES 1.00 program. It is compiled when first drawn with; one that does not compile is logged then,
/// and the standard program draws in its place. Colours, in and out, are premultiplied.
///
///     attribute vec2 a_position;    // location 0, in world space
///     attribute vec4 a_color;       // location 1
///     attribute vec2 a_texCoord;    // location 2
///     uniform mat4 u_projection;    // world space to clip space
///     uniform sampler2D u_texture;
///     uniform vec2 u_texelSize;     // one pixel of the texture, in texture coordinates
///     uniform float u_time;         // seconds that the engine has run
class ShaderProgram : public Ref {
public:
    ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource);

    /// For a loaded program, its fragment shader's file.
    const std::string& getName() const { return m_name; }
    const std::string& getVertexSource() const { return m_vertexSource; }
    const std::string& getFragmentSource() const { return m_fragmentSource; }
    /// It reads the time, so no two of its frames are alike.
    bool isAnimated() const { return m_animated; }

    std::unique_ptr<GpuResource>& gpuResource() { return m_gpuResource; }

private:
    std::string m_name;
    std::string m_vertexSource;
    std::string m_fragmentSource;
    bool m_animated;
    std::unique_ptr<GpuResource> m_gpuResource;
};

class ShaderCache {
public:
    explicit ShaderCache(const Files& files) : m_files(files) {}

    /// One program for each pair of files. Null, with one log line, when a file is missing.
    ShaderProgram* load(std::string_view vertexFile, std::string_view fragmentFile);

    /// Keeps a program for `find`. A null one is ignored.
    void add(std::string name, ShaderProgram* program);
    ShaderProgram* find(std::string_view name) const;

private:
    const Files& m_files;
    std::map<std::string, RefPtr<ShaderProgram>, std::less<>> m_programs;
};
