#pragma once

#include "engine/scene/Node.h"

/// A node of the design size that groups others. It is placed by its lower left corner and scales about
/// its centre.
class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

/// A layer filled with its colour at its opacity. It starts transparent.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Rgba color = {});
    static ColorLayer* create(Rgba color, Size size);
    ColorLayer();

    void setFill(Rgba color);
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;
};

/// The root of what is on screen. See Engine::replaceScene.
class Scene : public Layer {
public:
    /// A scene that holds `content`, or nothing when that is null.
    static Scene* create(Node* content = nullptr);
};
