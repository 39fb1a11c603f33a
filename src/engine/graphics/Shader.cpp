/*
 * Holds shader programs as source text and shares one object per key. `load` tries `find` first
 * and reads files only on a miss, while `add` writes to the same map, so `find` sees both kinds.
 * Loaded programs are keyed as "vertex+fragment".
 */
#include "engine/graphics/Shader.h"

#include "engine/io/Files.h"

#include <fmt/core.h>

// The search reads the members, as the moved parameters are empty by then. It is a plain text
// search, so `u_time` in a GLSL comment counts too.
ShaderProgram::ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : m_name(std::move(name)), m_vertexSource(std::move(vertexSource)),
      m_fragmentSource(std::move(fragmentSource)),
      m_animated((m_vertexSource + m_fragmentSource).find("u_time") != std::string::npos) {}

ShaderProgram* ShaderCache::load(std::string_view vertexFile, std::string_view fragmentFile) {
    const std::string key = fmt::format("{}+{}", vertexFile, fragmentFile);
    if (ShaderProgram* known = find(key))
        return known;

    std::optional<std::string> vertex = m_files.read(vertexFile);
    std::optional<std::string> fragment = vertex ? m_files.read(fragmentFile) : std::nullopt;
    if (!fragment)
        return nullptr;
    return m_programs[key] =
               makeRef<ShaderProgram>(std::string(fragmentFile), std::move(*vertex), std::move(*fragment));
}

void ShaderCache::add(std::string name, ShaderProgram* program) {
    if (program)
        m_programs[std::move(name)] = program;
}

ShaderProgram* ShaderCache::find(std::string_view name) const {
    const auto found = m_programs.find(name);
    return found == m_programs.end() ? nullptr : found->second.get();
}
