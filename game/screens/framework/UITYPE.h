#pragma once

// The screen that owns the back key (UIManager::curUIType), one value per screen.
enum class UITYPE : int {
  MENU = 0, GAMEPLAY = 1, PAUSE = 2, RESULT = 3, LOADING = 4, TOOL = 5, RATE = 6, STAR = 7,
  SETTING = 8, EXTRABOX = 9, STORE = 10, NEWTHEME = 11, THEME = 12, PopStore = 13, Exit = 14,
  PopTheme = 15, LevelStart = 16, buffBuy = 17, Mission = 18, FreeCoin = 19, Spin = 20,
  Challenge = 21, ChaStart = 22, GameRoom = 23, DragGame = 24, ClickGame = 25, GameRoomPause = 26,
  BonusTime = 27,
};

inline constexpr int UITYPECount = 28;
