/*
 * Shows achievements or scores in a panel over the running scene. `show` removes a list that is
 * already on the overlay, then has `build` lay down a dimmer, a panel chosen by the number of rows
 * and a scroll view that `addRow` fills. Whether a record has a goal decides the form of its row:
 * a progress bar, or a holder with a large number. The close button and the back key both remove
 * the whole list.
 */
#include "host/desktop/RecordList.h"

#include "engine/Engine.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Widgets.h"
#include "foundation/qnutils.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr char listName[] = "recordList";

// Sizes follow assets/pictures/host.svg.
constexpr float rowPitch = 118;
constexpr float headerHeight = 100;
constexpr float frameWidth = 16;
constexpr float padding = 14;
// A fourth row brings the tall panel.
constexpr std::size_t rowsOnShortPanel = 3;
constexpr float textLeft = 112;
constexpr float textRight = 552;

constexpr Rgb cream{255, 233, 168};
constexpr Rgb mist{169, 211, 214};
constexpr Rgb gilt{227, 176, 75};
constexpr Rgb unearned{96, 118, 126};

/// `anchorX` is 0 for text that starts at `position` and 1 for text that ends there.
void addText(Node* row, std::string_view text, float size, Rgb color, Vec2 position, float anchorX,
             float maxWidth) {
    Label* label = addLabel(row, text, size, position, color);
    label->setAnchorPoint({anchorX, 0.5f});
    label->setMaxWidth(maxWidth);
}

// The count is clamped, so 12 of 10 reads "10 / 10" with a full bar. The goal must be above zero,
// since the bar's width is divided by it.
void addProgress(Node* row, int count, int goal) {
    const int done = std::clamp(count, 0, goal);
    const Vec2 barStart{textLeft, 30};
    addSprite(row, "host/bar_track.webp", barStart)->setAnchorPoint({0, 0.5f});

    Sprite* fill = addSprite(row, done == goal ? "host/bar_done.webp" : "host/bar_fill.webp", barStart);
    fill->setAnchorPoint({0, 0.5f});
    Rect shown = fill->getTextureRect();
    // The picture is cropped, not squeezed: 3 of 10 shows the left 30 percent of it. The anchor on
    // the left edge keeps the fill at the start of the track.
    shown.width *= static_cast<float>(done) / static_cast<float>(goal);
    fill->setTextureRect(shown);

    addText(row, fmt::format("{} / {}", done, goal), 26, done == goal ? cream : mist, {textRight, 31}, 1,
            150);
}

void addRow(Node* list, const RecordRow& record, Vec2 position) {
    Sprite* row = addSprite(list, "host/row.webp", position);
    Sprite* medal = addSprite(row, record.medal, {58, 54});
    addText(row, record.title, 28, colors::white, {textLeft, 73}, 0, record.goal ? 390 : 290);

    // A score's title and holder end at 112 + 290 = 402 at most, and its number starts no further
    // left than 552 - 140 = 412, so the two cannot meet.
    if (!record.goal) {
        addText(row, record.holder, 24, mist, {textLeft, 33}, 0, 290);
        addText(row, qnutils::clarify_number(record.count), 46, cream, {textRight, 54}, 1, 140);
        return;
    }
    addProgress(row, record.count, *record.goal);
    // An achievement still to be earned has its medal tinted instead of a badge.
    if (record.count >= *record.goal)
        addSprite(row, "host/earned.webp", {textRight - 17, 74});
    else
        medal->setColor(unearned);
}

ScrollView* makeScrollingRows(Size window, std::span<const RecordRow> rows) {
    ScrollView* view = ScrollView::create();
    // Never lower than the window, so that a short list starts at the top and not at the bottom.
    const float height = std::max(window.height, static_cast<float>(rows.size()) * rowPitch + 2 * padding);
    view->setContentSize(window);
    view->setInnerContainerSize({window.width, height});
    // Heights grow upwards, so position 0 would show the last rows. Six rows take 6 * 118 + 28 =
    // 736; in a window of 500 the container goes to -236, which brings its top edge to the
    // window's.
    view->setInnerContainerPosition({0, window.height - height});
    view->setBounceEnabled(true);
    if (height > window.height)
        view->setScrollBar({.width = 6, .margin = {5, 18}, .color = gilt});

    // The centre of the first row. In a container of 736 that is 736 - 14 - 59 = 663, and the next
    // row is at 545.
    Vec2 position{window.width / 2, height - padding - rowPitch / 2};
    for (const RecordRow& record : rows) {
        addRow(view->getInnerContainer(), record, position);
        position.y -= rowPitch;
    }
    return view;
}

} // namespace

void RecordList::show(std::string_view titleFile, std::span<const RecordRow> rows) {
    Node& overlay = Engine::get().overlay();
    if (Node* showing = overlay.getChildByName(listName))
        showing->removeFromParent();

    RecordList* list = createInitialised<RecordList>();
    list->setName(listName);
    list->build(titleFile, rows);
    overlay.addChild(list);
}

void RecordList::build(std::string_view titleFile, std::span<const RecordRow> rows) {
    // The rows and their medals are frames of this sheet, so it has to be loaded before they are
    // made.
    Engine::get().spriteFrames().addSheet("host.plist");
    coverScreen(addDimmer(this));
    Sprite* panel =
        addSpriteFile(this, rows.size() > rowsOnShortPanel ? "host/panel_tall.webp" : "host/panel_short.webp",
                      screenCentre);
    const auto [width, height] = panel->getContentSize();

    // What the frame and the header leave free: a panel of 600 by 700 would give 568 by 582.
    const Size window{width - 2 * frameWidth, height - headerHeight - frameWidth - 2};
    place(panel, makeScrollingRows(window, rows), {frameWidth, frameWidth});
    addSpriteFile(panel, titleFile, {width / 2, height - headerHeight / 2});
    addButton(panel, "common/bt_close.webp", {width - 56, height - headerHeight / 2},
              tapHandler([this] { removeFromParent(); }, click_sound::cancel));
}

// Closing waits for the release. Were the list to go on the press, the release of the same key
// would reach the scene below.
void RecordList::onKeyReleased(KeyCode key, Event* event) {
    event->stopPropagation();
    if (isBackKey(key))
        removeFromParent();
}
