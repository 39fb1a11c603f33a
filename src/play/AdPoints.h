// Result buttons collect points, and enough points show a full-screen advertisement.
#pragma once

enum class ResultButton { StageClose, StageRetry, StageNext, OnlineMenu, ClassicMenu, ClassicRetry };

inline constexpr int adPointsForFullAd = 6;

// Indices count from 0, so 29 is the last early stage. There a retry and a next make 2 + 3 = 5,
// one short of adPointsForFullAd; from 30 on, a single retry reaches it.
constexpr int adPointsOf(ResultButton button, int stageIdx) {
    const bool earlyStage = stageIdx < 30;
    switch (button) {
    case ResultButton::StageClose:
    case ResultButton::StageRetry: return earlyStage ? 2 : 6;
    case ResultButton::StageNext: return earlyStage ? 3 : 2;
    case ResultButton::OnlineMenu:
    case ResultButton::ClassicMenu:
    case ResultButton::ClassicRetry: break;
    }
    return 6;
}
