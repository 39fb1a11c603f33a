/*
 * Small helpers that the code drawing the pieces shares: sounds, a piece's shadow, the striker
 * pictures and the light effects. A light is made as an idle skeleton first and then given its
 * looping animation.
 */
#include "game/BoardEffects.h"

#include "app/AppManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/TiledSprite.h"
#include "foundation/Widgets.h"

void playSound(std::string_view id) {
    appManager().playSoundEffect(id);
}

Vec2 middleOf(const Node* node) {
    return node->getContentSize().centre();
}

Node* shadowOf(const Node* container) {
    // The cast is unchecked, so a container's user object must be a Node or null.
    return static_cast<Node*>(container->getUserObject());
}

// The plain striker is tile 0, so it shows for the first seat.
TiledSprite* makeSeatStrikers() {
    return TiledSprite::createWithSpriteFrameName({picture::striker, "gameui/ingame_striker_2.webp",
                                                   "gameui/ingame_striker_3.webp",
                                                   "gameui/ingame_striker_4.webp"});
}

SkeletonAnimation* addBoardSkeleton(Node* parent, std::string name, Vec2 position) {
    SkeletonAnimation* skeleton = appManager().createWithFile("spine/ui.json", "spine/ui.atlas");
    skeleton->setName(std::move(name));
    return place(parent, skeleton, position);
}

void addWarningLight(Node* container, std::string name) {
    addBoardSkeleton(container, std::move(name), middleOf(container))
        ->setAnimation(0, "carrommen_num_light", true);
}
