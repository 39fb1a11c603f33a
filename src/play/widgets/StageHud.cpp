#include "play/widgets/Huds.h"

#include "app/AppManager.h"
#include "game/GameEngine.h"
#include "game/StageSolver.h"
#include "play/PlayScene.h"

#include <algorithm>

namespace {

constexpr const char* counterFont = "fonts/num8.fnt";

/// A small panel with a caption above it and an icon on it. Returns the label for its number.
Label* addCounter(Node* layer, std::string_view caption, std::string_view icon, float x) {
    Sprite* panel = addSprite(layer, "gameui/ingame_top_bg2.webp", {x, 1080});
    addSprite(panel, icon, {42, 48});
    addSprite(layer, caption, {x, 1130});
    return addBitmapLabel(panel, counterFont, "", {42, 15});
}

} // namespace

ItemButton::ItemButton(Node* parent, std::string_view frame, Vec2 position, ClickCallBack onClick,
                       AppSlot owned, AppSlot offered)
    : m_button(addButton(parent, frame, position, std::move(onClick))),
      m_countLabel(addBitmapLabel(m_button, "fonts/num9.fnt", "", {163, 55}, anchors::left)),
      m_plusMark(addSprite(m_button, "gameui/ingame_item_puls.webp", {215, 26})), m_owned(owned),
      m_offered(offered) {
    m_countLabel->setMaxWidth(56);
    // Until the item is offered, the button shows neither a count nor the mark that asks to buy one.
    m_countLabel->setVisible(false);
    m_plusMark->setVisible(false);
    refresh();
}

void ItemButton::enableIfOffered() const {
    if (saveData().getAppDataInt(m_offered) != 0)
        m_button->setEnabled(true);
}

void ItemButton::refresh() const {
    if (saveData().getAppDataInt(m_offered) != 0)
        showCount();
}

void ItemButton::showCount() const {
    const int count = saveData().getAppDataInt(m_owned);
    setNumber(m_countLabel, count);
    m_countLabel->setVisible(true);
    m_plusMark->setVisible(count == 0);
}

StageHud::StageHud(Node* layer, PlayScene& scene)
    : m_scoreGauge(layer, {320, 1070}),
      m_undoButton(layer, "gameui/ingame_stage_item1.webp", {150, 920}, {&scene, &PlayScene::onClick_Undo},
                   slot::undoItems, slot::undoEnabled),
      m_guideButton(layer, "gameui/ingame_stage_item2.webp", {570, 920},
                    {&scene, &PlayScene::onClick_GuideLong}, slot::longGuideItems, slot::longGuideEnabled),
      m_livesLabel(addCounter(layer, "gameui/ingame_text_life.webp", "gameui/ingame_life.webp", 72)),
      m_goalLabel(addCounter(layer, "gameui/ingame_text_goal.webp", picture::whiteMan, 567)),
      m_stageNoLabel(addBitmapLabel(layer, counterFont, "", {217, 1106}, anchors::left)),
      m_scoreLabel(addBitmapLabel(layer, counterFont, "", {500, 1106}, anchors::right)),
      m_heartWarnAni(addBoardSkeleton(layer, "spine_stage_HeartWarn", {72, 1080})) {
    addSprite(layer, "gameui/ingame_text_score.webp", {172, 1106});
    m_heartWarnAni->setVisible(false);
    // The two upper lines lie a tenth of the gauge apart, and their stars must not overlap.
    constexpr float starScale = 0.8f;
    for (std::size_t star = 0; star < m_starMarks.size(); ++star) {
        m_starMarks[star] = addSprite(m_scoreGauge.frame(), "gameui/ingame_star2.webp", {0, 7});
        m_starMarks[star]->setScale(starScale);
        m_starLit[star] = addSprite(m_starMarks[star], "gameui/ingame_star1.webp", {22, 21});
    }
}

void StageHud::placeStars(const std::array<float, 3>& starLine) const {
    const float full = starLine.back();
    for (std::size_t star = 0; star < m_starMarks.size(); ++star)
        m_starMarks[star]->setPositionX(full > 0 ? starLine[star] / full * Gauge::fillWidth : 0);
}

void StageHud::refresh(StageSolver& solver) const {
    const float full = solver.m_starLine.back();
    const float ratio = full > 0 ? std::clamp(static_cast<float>(solver.m_score) / full, 0.0f, 1.0f) : 0;
    m_scoreGauge.setFill(ratio);
    for (int star = 0; star < static_cast<int>(m_starLit.size()); ++star) {
        if (solver.m_starPoint == star && full > 0 && ratio >= solver.m_starLine[star] / full)
            ++solver.m_starPoint;
        m_starLit[star]->setVisible(star < solver.m_starPoint);
    }

    setNumber(m_stageNoLabel, GameSetup::m_stageIdx + 1);
    setNumber(m_scoreLabel, solver.m_score);
    setNumber(m_livesLabel, solver.m_engine->getLife());
    setFraction(m_goalLabel, solver.getWhiteHoleInCnt(), solver.m_stageData->m_whiteCnt);
    m_undoButton.refresh();
    m_guideButton.refresh();
}

void StageHud::enableOfferedItems() const {
    m_undoButton.enableIfOffered();
    m_guideButton.enableIfOffered();
}

void StageHud::flashHeart() const {
    flashAnimation(m_heartWarnAni, "life_light");
}
