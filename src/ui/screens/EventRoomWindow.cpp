// The room-event windows' shared steps.
#include "ui/screens/EventRoomWindow.h"

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityHero.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "platform/core/GameObject.h"

// Looked up afresh on each call, nothing is cached; null when there is no hero object or it
// carries no EntityHero, so callers must check.
EntityHero* EventRoomWindow::Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}

void EventRoomWindow::PlayOpenSound() {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(kOpenSound);
}

void EventRoomWindow::OpenAndPause() {
  PlayOpenSound();
  GameLogic::SetPause(true);
}

std::string EventRoomWindow::Lang(const char* key) { return LanguageManager::Instance().GetLanguageByTID(key); }

// Gives back the count OpenAndPause took, so call it once per opening. The pause goes first and
// regardless: with no current room generator nobody is told of the close.
void EventRoomWindow::CloseToRooms(WindowID id) {
  GameLogic::SetPause(false);
  if (RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate()) {
    RoomGenerateBase::EventCloseTransfer close;
    close.windowid = static_cast<int32_t>(id);
    rooms->EventClose(close);
  }
}
