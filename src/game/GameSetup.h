#pragma once

/// These numbers are part of the keys of the saved progress.
enum GameMode {
    GAMEMODE_STAGE = 0,
    GAMEMODE_MULTI = 1,
    GAMEMODE_CLASSIC = 2,
};

/// Which game is played. The menu sets it before the play scene is built; the play scene inherits it.
struct GameSetup {
    static inline int m_gamemode = GAMEMODE_STAGE;
    static inline int m_levelIdx = 0;
    /// From 0; always 0 outside stage mode.
    static inline int m_stageIdx = 0;
    /// In an online game, the computer stands in for the opponent.
    static inline bool m_bMultiAiPlayer = false;

    static bool isStageGame() { return m_gamemode == GAMEMODE_STAGE; }
    static bool isClassicGame() { return m_gamemode == GAMEMODE_CLASSIC; }
    /// Against a person or the stand-in.
    static bool isOnlineGame() { return m_gamemode == GAMEMODE_MULTI; }
    /// Online, with a person on another device.
    static bool hasRealOpponent() { return isOnlineGame() && !m_bMultiAiPlayer; }
};
