#pragma once

#include "play/widgets/Common.h"

class PlayScene;

/// The layers that cover the board for a while, from back to front. Each swallows every touch, and starts
/// hidden.
struct Overlays {
    explicit Overlays(PlayScene& scene);

    /// Hides all but the notice about gold, which waits for its button.
    void hide() const;

    Node* m_effectLayer;
    Node* m_resultLayer;
    Node* m_waitLayer;
    Node* m_tutorialLayer;
    Node* m_oppWaitLayer;
    Node* m_noGoldLayer;
    Node* m_busyLayer;
    Node* m_turnLayer;

    SkeletonAnimation* m_effectText;
    Node* m_waitContent;
    Node* m_tutorialPageLayer;
    /// Its tile index is the seat.
    TiledSprite* m_turnStriker;
};
