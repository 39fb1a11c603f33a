#pragma once

#include "engine/scene/Node.h"

/// Shows its children only where its stencil draws. The stencil is placed like a child, and is not seen.
class ClipNode : public Node {
public:
    /// Without a stencil nothing shows, or everything when inverted.
    static ClipNode* create(Node* stencil);

    /// Stencil pixels count when their alpha, from 0 to 1, is above this. It starts at 0.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    /// Shows the children only where the stencil does not draw.
    void setInverted(bool inverted) { m_inverted = inverted; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    RefPtr<Node> m_stencil;
    float m_alphaThreshold = 0;
    bool m_inverted = false;
};
