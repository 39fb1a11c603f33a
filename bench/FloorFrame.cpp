/*
 * Covers the window with the same blended texture several times over and waits for the GPU, so
 * that timing a draw includes the finished pixels. The constructor builds the program and the
 * texture once. After that, draw() sets its state anew on each call, because other code may have
 * used the context in between.
 */
#include "FloorFrame.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

constexpr int quadCount = 3;
constexpr GLuint cornerAttribute = 0;
constexpr GLuint engineAttributes[] = {1, 2};

constexpr char vertexShader[] = R"(
attribute vec2 a_corner;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_corner * 2.0 - 1.0, 0.0, 1.0);
    v_texCoord = a_corner;
})";

constexpr char fragmentShader[] = R"(
precision highp float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
})";

void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // Compile errors are not read here: a shader that failed to compile makes the link fail, and
    // the constructor checks that.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only marked for deletion while it is attached, and goes when the program does.
    glDeleteShader(shader);
}

} // namespace

FloorFrame::FloorFrame() {
    attachShader(m_program, GL_VERTEX_SHADER, vertexShader);
    attachShader(m_program, GL_FRAGMENT_SHADER, fragmentShader);
    // A binding takes effect at the next link, so this has to come before it.
    glBindAttribLocation(m_program, cornerAttribute, "a_corner");
    glLinkProgram(m_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("the floor frame's program does not compile");

    constexpr int side = 64;
    // Every channel is 128, alpha included, which is half white with premultiplied alpha, as the
    // blend function in draw() expects. Over black, the three quads give about 128, 192 and 224.
    const std::vector<std::uint8_t> halfWhite(side * side * 4, 128);
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // The default filter wants mipmaps. With only one level the texture would be incomplete and
    // would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, halfWhite.data());
}

FloorFrame::~FloorFrame() {
    glDeleteTextures(1, &m_texture);
    glDeleteProgram(m_program);
}

void FloorFrame::draw() const {
    // A strip of two triangles. The vertex shader maps 0 to -1 and 1 to 1, so they fill the
    // viewport.
    static constexpr GLfloat corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_program);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    for (const GLuint attribute : engineAttributes)
        glDisableVertexAttribArray(attribute);
    glEnableVertexAttribArray(cornerAttribute);
    glVertexAttribPointer(cornerAttribute, 2, GL_FLOAT, GL_FALSE, 0, corners);

    glClear(GL_COLOR_BUFFER_BIT);
    for (int quad = 0; quad < quadCount; ++quad)
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glFinish();
}
