// The state of the current room (whether the hero may act), the game state
// told to the window system, and the player's control of the hero: the
// on-screen stick shown and hidden through the scripts, and the hero's move
// and attack controllers joining or leaving the stick. Owned by the per-run
// holder.
#pragma once

#include <cstdint>
#include <string>

class GameManager {
 public:
  enum class RoomState : int32_t { Invalid = 0, Wait = 1, Runing = 2, Throughing = 3, Boss = 4, Over = 5 };
  enum class GameState : int32_t { eMain = 0, eGaming = 1 };

  RoomState GetRoomState() const { return roomState; }
  void SetRoomState(RoomState state) { roomState = state; }
  // The hero may act.
  void SetRunning() { roomState = RoomState::Runing; }

  GameState GetGameState() const { return gameState; }
  // eGaming tells the window system that a game begins, eMain that it is over.
  void SetGameState(GameState state);

  void StartGame() {}
  // The battle camera moves to the origin and the window system is told that
  // the game is over.
  void EndGame();
  void Init() {}
  void Release() {}

  // Sends the scripts {"funcid":3,"show": true} or false.
  static void ShowJoy(bool show);
  static std::string ShowJoyText(bool show);
  // Sends the scripts {"funcid":4}.
  static void RemoveJoy();
  // Nothing without a hero; else the hero's controllers join (or leave) the
  // stick and the stick is shown (or hidden).
  static void JoyEnable(bool enable);

  void SaveHeirChooseData(int32_t talent, int32_t skill, int32_t sick) {
    talentId = talent;
    skillId = skill;
    sickId = sick;
  }

  RoomState roomState = RoomState::Invalid;
  int32_t talentId = 0, skillId = 0, sickId = 0;
  GameState gameState = GameState::eMain;
};
