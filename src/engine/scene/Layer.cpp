/*
 * Sets up nodes that take the engine's design size when constructed and are placed by their lower
 * left corner.
 */
#include "engine/scene/Layer.h"

#include "engine/Engine.h"

Layer* Layer::create() {
    return createInitialised<Layer>();
}

Layer::Layer() {
    Node::setContentSize(Engine::get().getDesignSize());
    setAnchorPoint({0.5f, 0.5f});
    setPositionedByCorner(true);
}

ColorLayer* ColorLayer::create(Rgba color) {
    return create(color, Engine::get().getDesignSize());
}

ColorLayer* ColorLayer::create(Rgba color, Size size) {
    auto* layer = makeAutoreleased<ColorLayer>();
    layer->setFill(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer() {
    setFill({});
}

// The alpha is kept as the node's opacity, apart from the colour, so setting either later leaves
// the other alone.
void ColorLayer::setFill(Rgba color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

Scene* Scene::create(Node* content) {
    auto* scene = makeAutoreleased<Scene>();
    scene->addChild(content);
    return scene;
}
