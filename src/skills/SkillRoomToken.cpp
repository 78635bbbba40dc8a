// The room-change subscription of one skill or buff.
#include "skills/SkillRoomToken.h"

#include <utility>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"

namespace {

ReleaseModeManager* Mode() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->ModeIfAny() : nullptr;
}

}  // namespace

void SkillRoomToken::Subscribe(ReleaseModeManager::RoomEvent handler) {
  if (token_ != 0) return;
  if (ReleaseModeManager* mode = Mode()) token_ = mode->SubscribeGotoNextRoom(std::move(handler));
}

void SkillRoomToken::Subscribe(std::function<void()> handler) {
  Subscribe([handler = std::move(handler)](const RoomGenerateBase::Room&) { handler(); });
}

void SkillRoomToken::Unsubscribe() {
  if (token_ == 0) return;
  // Tokens are unique in the process, so a token of a mode that has ended
  // matches nothing in the one running now.
  if (ReleaseModeManager* mode = Mode()) mode->UnsubscribeGotoNextRoom(token_);
  token_ = 0;
}
