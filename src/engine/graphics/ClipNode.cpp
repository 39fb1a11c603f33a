/*
 * Draws a node's subtree through a mask made from another node.
 */
#include "engine/graphics/ClipNode.h"

#include "engine/graphics/Renderer.h"

ClipNode* ClipNode::create(Node* stencil) {
    ClipNode* clip = createInitialised<ClipNode>();
    clip->m_stencil = stencil;
    return clip;
}

void ClipNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible())
        return;
    const auto drawStencil = [&](Renderer& mask) {
        // The stencil is not among the children, so this node's own transform has to be applied
        // here.
        if (m_stencil)
            m_stencil->visit(mask, parentToWorld * getNodeToParentTransform());
    };
    renderer.pushMask(drawStencil, m_alphaThreshold, m_inverted);
    // The mask must cover just this subtree, hence the pop straight after.
    Node::visit(renderer, parentToWorld);
    renderer.popMask();
}
