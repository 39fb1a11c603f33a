#pragma once

#include "foundation/QnLayer.h"

class PlayScene;

inline constexpr const char* playSceneMusic = "sn21.wav";

/// The pause menu. The play scene makes one, and lays it over itself for each pause.
class PauseLayer : public QnLayer {
public:
    /// `owner` is not retained. Without one, only the two switches do anything.
    static PauseLayer* create(PlayScene* owner);
    static Scene* scene();
    bool init() override;

    ClickHandler OnClick_Sound;
    ClickHandler OnClick_Music;
    ClickHandler OnClick_Continue;
    ClickHandler OnClick_Hide;
    /// These four ask first.
    ClickHandler OnClick_Retry;
    ClickHandler OnClick_GameEnd;
    ClickHandler OnClick_Stage;
    ClickHandler OnClick_Menu;

    /// Ends the pause.
    void OnClick_Hide_End();
    /// Starts the game over. An online match is given up instead.
    void gameRetry();
    void popCancel() {}

    /// An online pause that lasts too long ends the match.
    void startTimeLimit();
    void stopTimeLimit();
    void pauseCheckTimer(float dt);
    void pauseEndTimer(float dt);

private:
    void refreshSwitches();
    bool askOnTap(tagCLICK_EVENT_ID event, bool inside, std::string_view question,
                  const Callback<void()>& onYes);

    Node* m_soundOnButton = nullptr;
    Node* m_soundOffButton = nullptr;
    Node* m_musicOnButton = nullptr;
    Node* m_musicOffButton = nullptr;
    PlayScene* m_playScene = nullptr;
};
