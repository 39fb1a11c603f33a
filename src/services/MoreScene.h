#pragma once

#include "foundation/QnLayer.h"
#include "services/MoreManager.h"

class PictureButton;

/// The wall of the maker's other games, on the way to the menu. Show it when MoreManager::isMoreViewOk.
class MoreScene : public QnLayer {
public:
    static MoreScene* create();
    static Scene* scene();
    bool init() override;

    void onEnter() override;
    void onKeyReleased(KeyCode key, Event* event) override;

private:
    struct Grid;

    void addBackground();
    void addIcon(_IconInfo& icon, Vec2 cellCorner);
    void addButtons(const Grid& grid);
    PictureButton* addScreenButton(const std::string& picture, Vec2 position, Vec2 anchor,
                                   std::function<void()> action);
    PictureButton* makeButton(const std::string& picture, std::function<void()> action);
    void goToMenu();

    MoreManager::Icons m_icons;
    _MoreEtcImgInfo m_decorations;
    float m_pictureScale = 1; ///< The pictures are drawn to the background's size, not the screen's.
};
