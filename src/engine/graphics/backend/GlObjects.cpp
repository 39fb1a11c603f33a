/*
 * Wraps GL textures and shader programs as resources that own their names. A texture uploads its
 * pixels band by band on construction and gains a framebuffer only when something draws into it. A
 * program compiles and links on construction, then caches uniform locations and the values last
 * set. Both destructors touch GL only while the context token has not expired.
 */
#include "engine/graphics/backend/GlObjects.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

// Keeps the top four bits of each channel, red highest, as GL_UNSIGNED_SHORT_4_4_4_4 expects:
// {255, 128, 0, 255} becomes 0xF80F.
std::vector<std::uint16_t> toRgba4444(const Image& image) {
    std::vector<std::uint16_t> packed(image.pixels.size());
    std::ranges::transform(image.pixels, packed.begin(), [](Rgba p) {
        return static_cast<std::uint16_t>((p.r >> 4) << 12 | (p.g >> 4) << 8 | (p.b >> 4) << 4 | p.a >> 4);
    });
    return packed;
}

template <class GetLog>
std::string oneLineLog(GLuint object, GetLog getLog) {
    // Longer logs are cut to fit. The reported length leaves out the terminating null, so the
    // resize drops it along with the unused rest.
    std::string text(1024, '\0');
    GLsizei length = 0;
    getLog(object, static_cast<GLsizei>(text.size()), &length, text.data());
    text.resize(length);
    std::ranges::replace(text, '\n', ' ');
    return text;
}

/// Returns the compiler's complaints when it fails.
std::string attachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::string complaints = compiled ? "" : oneLineLog(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; GL keeps it while it is attached and frees it along with
    // the program.
    glDeleteShader(shader);
    return complaints;
}

} // namespace

GlTexture::GlTexture(GlContextToken context, Texture& texture)
    : m_context(std::move(context)), m_width(texture.getWidth()), m_height(texture.getHeight()) {
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of 16-bit pixels are packed tightly: 3 pixels take 6 bytes, where GL's default
    // alignment of 4 would expect 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);

    const bool isShort = texture.getFormat() == PixelFormat::Rgba4444;
    const GLenum type = isShort ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, type, nullptr);
    // Bands must arrive in order from the first row: heights of 256, 256 and 100 land at rows 0,
    // 256 and 512.
    int row = 0;
    texture.takePixels([&](const Image& band) {
        const auto upload = [&](const auto& pixels) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, band.width, band.height, GL_RGBA, type, pixels.data());
        };
        isShort ? upload(toRgba4444(band)) : upload(band.pixels);
        row += band.height;
    });
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        logError("Cannot make a {} x {} texture for {}: GL error {:#x}", m_width, m_height, texture.getName(),
                 error);
}

GlTexture::~GlTexture() {
    if (m_context.expired())
        return;
    // GL ignores the name 0, so this also holds when framebuffer() was never called.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_stencil);
    glDeleteTextures(1, &m_name);
}

// The first call leaves the new framebuffer bound but later ones do not, so callers have to bind
// the result themselves.
GLuint GlTexture::framebuffer() {
    if (m_framebuffer)
        return m_framebuffer;
    glGenRenderbuffers(1, &m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, m_width, m_height);

    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        logError("Cannot draw into a {} x {} texture", m_width, m_height);
    return m_framebuffer;
}

GlProgram::GlProgram(GlContextToken context, const ShaderProgram& source)
    : m_context(std::move(context)), m_name(glCreateProgram()) {
    std::string complaints = attachShader(m_name, GL_VERTEX_SHADER, source.getVertexSource());
    complaints += attachShader(m_name, GL_FRAGMENT_SHADER, source.getFragmentSource());
    // Locations take effect at the next link, so they must be bound before it. Fixed ones let the
    // back end set up vertices alike for every program.
    glBindAttribLocation(m_name, positionAttribute, "a_position");
    glBindAttribLocation(m_name, colorAttribute, "a_color");
    glBindAttribLocation(m_name, texCoordAttribute, "a_texCoord");
    glLinkProgram(m_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    m_linked = linked;
    if (!m_linked)
        logError("Shader {} does not compile: {}", source.getName(),
                 complaints.empty() ? oneLineLog(m_name, glGetProgramInfoLog) : complaints);
}

GlProgram::~GlProgram() {
    if (!m_context.expired())
        glDeleteProgram(m_name);
}

// A location of -1 is cached too, so a missing name is looked up in GL only once.
GLint GlProgram::uniform(std::string_view name) {
    auto known = m_locations.find(name);
    if (known == m_locations.end())
        known = m_locations.emplace(name, glGetUniformLocation(m_name, std::string(name).c_str())).first;
    return known->second;
}

void GlProgram::setUniform(std::string_view name, const UniformValue& value) {
    if (const int* integer = std::get_if<int>(&value))
        glUniform1i(uniform(name), *integer);
    else if (const float* number = std::get_if<float>(&value))
        glUniform1f(uniform(name), *number);
    else
        glUniform2f(uniform(name), std::get<Vec2>(value).x, std::get<Vec2>(value).y);
}

// GL keeps uniform values in the program between draws, so equal sets need no calls. After {a, b},
// a call with {b} first zeroes both and then sets b, leaving a at 0.
void GlProgram::setUniforms(const Uniforms& uniforms) {
    if (uniforms == m_values)
        return;
    // The zero keeps the old value's type, so that setUniform picks the same glUniform call.
    for (const auto& [name, value] : m_values)
        setUniform(name, std::visit([](auto old) -> UniformValue { return decltype(old)(0); }, value));
    for (const auto& [name, value] : uniforms)
        setUniform(name, value);
    m_values = uniforms;
}
