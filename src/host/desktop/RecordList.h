#pragma once

#include "foundation/QnLayer.h"

#include <optional>
#include <span>
#include <string>

/// An achievement, which has a goal, or a score, which has a holder.
struct RecordRow {
    std::string medal; ///< A frame of the host's sheet.
    std::string title;
    int count = 0;
    std::optional<int> goal;
    std::string holder;
};

/// A scrolling list above the running scene, which gets no input until the list is closed.
class RecordList : public QnLayer {
public:
    /// Takes the place of any list that is showing.
    static void show(std::string_view titleFile, std::span<const RecordRow> rows);

    void onTouchesBegan(const Touches&, Event* event) override { event->stopPropagation(); }
    void onTouchesMoved(const Touches&, Event* event) override { event->stopPropagation(); }
    void onTouchesEnded(const Touches&, Event* event) override { event->stopPropagation(); }
    void onKeyPressed(KeyCode, Event* event) override { event->stopPropagation(); }
    void onKeyReleased(KeyCode key, Event* event) override;

private:
    void build(std::string_view titleFile, std::span<const RecordRow> rows);
};
