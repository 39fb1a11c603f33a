/*
 * Replays a recorded draw list through OpenGL ES 2. execute binds the target, clears it and walks
 * the steps in order; draw then picks a texture and a program for a batch, sets the GL state it
 * needs and submits its vertices. GL objects are made on first use and kept in the engine's own
 * texture and program objects, so later lookups find them there. Scissor, blend and mask state
 * persists in GL between steps, which is why each batch sets it afresh.
 */
#include "engine/graphics/RenderBackend.h"
#include "engine/graphics/backend/GlObjects.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace {

constexpr char standardVertexShader[] = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying highp vec2 v_texCoord;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Medium precision cannot address single pixels of a large sheet.
constexpr char standardFragmentShader[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
    vec4 color = vec4(1.0);
#ifdef TEXTURED
    color = texture2D(u_texture, v_texCoord);
#endif
#ifdef TINTED
    color *= v_color;
#endif
#ifdef MASKING
    if (color.a <= u_alphaThreshold)
        discard;
#endif
    gl_FragColor = color;
})";

/// A software rasteriser pays for every instruction at every pixel, so each case has a program of its own.
enum StandardFeature : unsigned { textured = 1, tinted = 2, masking = 4, featureCombinations = 8 };

GLenum toGl(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void applyScissor(const std::optional<PixelRect>& scissor) {
    setEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor)
        glScissor(scissor->x, scissor->y, scissor->width, scissor->height);
}

// Nesting levels own one stencil bit each. A mask written at depth 2 sets bit 1 << 2 = 4, while
// content at depth 2 tests the bits below, 4 - 1 = 3, against mask.passing. Texture targets have
// eight stencil bits, which leaves depths 0 to 7 for writing.
void applyMasks(const MaskState& mask, const ColorMask& channels) {
    const GLuint nextBit = 1u << mask.depth;
    // Writing needs the test enabled even at depth 0, because GL does not update the stencil
    // buffer while the test is off.
    setEnabled(GL_STENCIL_TEST, mask.writeThreshold || mask.depth > 0);
    if (mask.writeThreshold) {
        glColorMask(false, false, false, false);
        glStencilMask(nextBit);
        // Always passes, so an outer mask does not clip an inner one here; content drawn later
        // tests all the lower bits at once. The stencil mask above keeps GL_REPLACE from touching
        // the outer levels' bits.
        glStencilFunc(GL_ALWAYS, static_cast<GLint>(nextBit), nextBit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        glColorMask(channels.red, channels.green, channels.blue, channels.alpha);
        glStencilFunc(GL_EQUAL, mask.passing, nextBit - 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

class GlBackend final : public RenderBackend {
public:
    bool drawsPixels() const override { return true; }
    void prepare(Texture& texture) override { glTexture(texture); }
    bool prepare(ShaderProgram& program) override { return glProgram(program).isLinked(); }
    void execute(const DrawList& list, float time) override;
    std::vector<Rgba> readPixels(const PixelRect& rect) override;

private:
    GlTexture& glTexture(Texture& texture);
    GlProgram& glProgram(ShaderProgram& program);
    GlProgram& programFor(const DrawList::Step& batch);
    void draw(const DrawList::Step& batch, const glm::mat4& projection, float time);

    // Only its lifetime matters. It is declared first and so destroyed last, which lets the
    // programs and the white texture below still delete their GL names.
    std::shared_ptr<const void> m_context = std::make_shared<char>();
    RefPtr<ShaderProgram> m_standardPrograms[featureCombinations];
    /// For a custom program on a sprite without a picture.
    RefPtr<Texture> m_white = makeRef<Texture>(Image{1, 1, {{255, 255, 255, 255}}});
};

GlTexture& GlBackend::glTexture(Texture& texture) {
    if (!texture.gpuResource())
        texture.gpuResource() = std::make_unique<GlTexture>(m_context, texture);
    return static_cast<GlTexture&>(*texture.gpuResource());
}

// A program that failed to link is kept too, so its error is logged once and later calls just find
// it unlinked.
GlProgram& GlBackend::glProgram(ShaderProgram& program) {
    if (!program.gpuResource())
        program.gpuResource() = std::make_unique<GlProgram>(m_context, program);
    return static_cast<GlProgram&>(*program.gpuResource());
}

// Uses the batch's own shader only if it links and no mask is being written, since mask writing
// depends on the discard in the standard shader.
GlProgram& GlBackend::programFor(const DrawList::Step& batch) {
    const DrawState& state = batch.state;
    if (state.shader && !state.mask.writeThreshold && prepare(*state.shader))
        return glProgram(*state.shader);

    const bool isTinted = std::ranges::any_of(batch.vertices, [](const Vertex& vertex) {
        return vertex.color != Rgba{255, 255, 255, 255};
    });
    // A textured batch with a tinted vertex that writes a mask gives 1 | 2 | 4 = 7, the last slot
    // of m_standardPrograms.
    const unsigned features = (state.texture ? textured : 0u) | (isTinted ? tinted : 0u) |
                              (state.mask.writeThreshold ? masking : 0u);
    RefPtr<ShaderProgram>& program = m_standardPrograms[features];
    if (!program) {
        const std::string defines = std::string(features & textured ? "#define TEXTURED\n" : "") +
                                    (features & tinted ? "#define TINTED\n" : "") +
                                    (features & masking ? "#define MASKING\n" : "");
        program = makeRef<ShaderProgram>("standard", standardVertexShader, defines + standardFragmentShader);
    }
    return glProgram(*program);
}

void GlBackend::draw(const DrawList::Step& batch, const glm::mat4& projection, float time) {
    const DrawState& state = batch.state;
    Texture& texture = state.texture ? *state.texture : *m_white;
    glBindTexture(GL_TEXTURE_2D, glTexture(texture).name());

    GlProgram& program = programFor(batch);
    // glUniform calls act on the program in use, so this has to precede them and setUniforms.
    glUseProgram(program.name());
    glUniformMatrix4fv(program.uniform("u_projection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1f(program.uniform("u_alphaThreshold"), state.mask.writeThreshold.value_or(0));
    glUniform1f(program.uniform("u_time"), time);
    // Content of 256 x 128 pixels gives 1/256 and 1/128; the white texture gives 1 and 1.
    glUniform2fv(program.uniform("u_texelSize"), 1, glm::value_ptr(1.0f / texture.getContentSize().asVec2()));
    program.setUniforms(state.uniforms);

    setEnabled(GL_BLEND, state.blend != blend::replace);
    glBlendFunc(toGl(state.blend.source), toGl(state.blend.destination));
    applyScissor(state.scissor);
    applyMasks(state.mask, state.colorMask);

    // The batch must hold at least one vertex. No vertex buffer is bound here, so GL reads
    // straight from this array when glDrawArrays runs.
    const Vertex& first = batch.vertices.front();
    glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(texCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
}

void GlBackend::execute(const DrawList& list, float time) {
    const DrawList::Target& target = list.target();
    glBindFramebuffer(GL_FRAMEBUFFER, target.texture ? glTexture(*target.texture).framebuffer() : 0);
    glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
    glDisable(GL_DITHER);
    for (const GLuint attribute : {positionAttribute, colorAttribute, texCoordAttribute})
        glEnableVertexAttribArray(attribute);

    // glClear obeys the scissor test and the colour mask, and an earlier list may have left either
    // one restricting it.
    applyScissor(std::nullopt);
    applyMasks({}, {});
    const glm::vec4 clear =
        glm::vec4(target.clearColor.r, target.clearColor.g, target.clearColor.b, target.clearColor.a) /
        255.0f;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);

    const glm::mat4 projection = glm::ortho(0.0f, target.worldSize.width, 0.0f, target.worldSize.height);
    for (const DrawList::Step& step : list.steps()) {
        switch (step.kind) {
        case DrawList::Step::Kind::Triangles: draw(step, projection, time); break;
        // The framebuffer, viewport and attribute arrays are set only before the loop, so a
        // command that changes them affects the steps after it.
        case DrawList::Step::Kind::Command: step.command(); break;
        case DrawList::Step::Kind::ClearMask:
            applyScissor(step.state.scissor);
            // glClear obeys the stencil write mask, so only this depth's bit is cleared: at depth
            // 1 that is bit 2, and the outer mask in bit 1 survives.
            glStencilMask(1u << step.state.mask.depth);
            glClear(GL_STENCIL_BUFFER_BIT);
            break;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads the framebuffer bound at the time: the list's target while one of its commands runs, or
// the default one after execute has returned. GL delivers the bottom row first.
std::vector<Rgba> GlBackend::readPixels(const PixelRect& rect) {
    // GL leaves the pixels that lie outside the target as they are.
    std::vector<Rgba> pixels = Image::blank(rect.width, rect.height).pixels;
    glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace

// The GL context must be current while the back end is used and when it is destroyed, as its own
// objects delete their GL names then.
std::unique_ptr<RenderBackend> makeGlBackend() {
    return std::make_unique<GlBackend>();
}
