#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

/// A picture, anchored at its centre. With no texture it is a plain rectangle of its colour, as large as its
/// texture rectangle. Every maker gives null, with one log line, for a picture that cannot be had.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(std::string_view file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(std::string_view name);

    Sprite();

    /// Shows the frame and takes its size. Null, or an unknown name (which is logged), changes nothing.
    void setSpriteFrame(SpriteFrame* frame);
    /// What the sprite shows now; null without a texture.
    SpriteFrame* getSpriteFrame() const;

    /// Shows the whole texture and takes its size. Null leaves a plain rectangle.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_frame ? m_frame->getTexture() : nullptr; }

    /// In pixels from the top left of the whole sheet. The sprite takes its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_textureRect; }

    /// The name of the frame or file shown; empty for a plain rectangle.
    std::string_view getPictureName() const;

    /// Mirrors the picture only, not the children.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }

    /// Null is the standard program. Forgets the uniforms.
    void setShader(ShaderProgram* shader);
    ShaderProgram* getShader() const { return m_shader; }
    /// For this sprite alone.
    void setUniform(std::string name, UniformValue value) { m_uniforms[std::move(name)] = value; }

    /// The picture is stretched over the content size.
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

protected:
    Material material() const { return {getTexture(), m_blend, m_shader, &m_uniforms}; }
    Rgba vertexColor() const { return premultiplied(getColor(), getDisplayedOpacity()); }

private:
    RefPtr<SpriteFrame> m_frame;
    Rect m_textureRect;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendFunc m_blend;
    RefPtr<ShaderProgram> m_shader;
    Uniforms m_uniforms;
};
