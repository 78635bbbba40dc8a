// The composition root of one run, held by the per-run holder: it plays the
// opening cut-scene when wanted, creates the hero, resumes a saved run,
// chooses the room sequencer of the game mode, drops the hero into the first
// room and gives it its start-of-run buffs; it raises the room-change event,
// forwards door and death events to the sequencer, and keeps the hero's
// line-up in challenge runs and the partner hero.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/RoomGenerateBase.h"
#include "maps/BattleDropData.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

class ReleaseModeManager {
 public:
  using GameMode = BattleModuleData::GameMode;
  using RoomEvent = std::function<void(const RoomGenerateBase::Room&)>;
  using SequencerFactory = std::function<std::unique_ptr<RoomGenerateBase>()>;

  static constexpr int32_t kDefaultRole = 111010;
  static constexpr int32_t kHeroModelFallback = 1001;
  static constexpr int32_t kPartnerModelFallback = 1002;

  ReleaseModeManager();
  ~ReleaseModeManager();
  ReleaseModeManager(const ReleaseModeManager&) = delete;
  ReleaseModeManager& operator=(const ReleaseModeManager&) = delete;

  // ---- Set-up ----
  void Init();
  void EnterHandleInit();
  void HandleInit();
  void SwitchMode();
  void SwitchModeNotGuide();
  void GuideEndAction();
  void startdrop();
  void DeInit();

  // ---- The run ----
  GameMode GetMode() const { return mMode; }
  // The name of a game mode's enumerator ("eLevel"); "eNone" for any other value.
  static const char* ModeName(GameMode mode);
  RoomGenerateBase* RoomGenerate() const { return _RoomGenerate.get(); }
  int32_t GetCurrentRoomID() const;
  void EnterDoor();
  void UpdateBattleIn();
  void PlayerDead();
  // Starts a drop spray of `goodslist` at `pos` within `radius` grid cells,
  // under the room's goods parent.
  void CreateGoods(engine::Vector3 pos, std::vector<BattleDropData> goodslist, int32_t radius);
  void SetGoodsParent(engine::GameObject* parent);
  engine::GameObject* GoodsParent() const { return goodsParent.Get(); }
  void CreateJoy();
  engine::GameObject* GetMoveJoy() const { return MoveJoy.Get(); }

  // ---- The room-change event (raised by the sequencer after every build) ----
  int32_t SubscribeGotoNextRoom(RoomEvent handler);
  void UnsubscribeGotoNextRoom(int32_t token);
  void OnGotoNextRoom(const RoomGenerateBase::Room& room);

  // ---- Hero, line-up and partner ----
  int32_t GetCurHeroId();
  void CreatePlayer();
  bool NextHero();
  void AddHeroIndex();
  void clearHeroIndex();
  int32_t GetHeroIndex();
  void SwitchPlayer();
  void CreatePartner();
  void RemovePartner();
  // The model id of a role (the last matching role row), or `fallback`.
  static int32_t RoleModel(int32_t role, int32_t fallback, bool lastRow);
  engine::GameObject* Hero() const { return playerNode.Get(); }
  engine::GameObject* Partner() const { return partNerNode.Get(); }

  // The sequencer class of each game mode. The main chapters' sequencer is
  // there from the start; the other modes add theirs as they land (a mode
  // without one is reported at set-up). Key 0 is the tutorial sequencer.
  static void SetSequencerFactory(int32_t mode, SequencerFactory factory);
  static void ResetSequencerFactories();
  // Whether a run of this game mode has a room sequencer (a mode that
  // shares another's counts as that one).
  static bool HasSequencer(int32_t mode);

 private:
  void OnGotoNextRoomEvent(const RoomGenerateBase::Room& room);
  void StartSequencer();

  GameMode mMode = GameMode::eNone;
  engine::Ref<engine::GameObject> goodsParent;
  engine::Ref<engine::GameObject> MoveJoy;
  std::unique_ptr<RoomGenerateBase> _RoomGenerate;
  std::vector<std::pair<int32_t, RoomEvent>> onGotoNextRoom_;
  // Shared by every mode, so a token kept past its mode's end matches
  // nothing in a later one.
  static inline int32_t nextToken_ = 1;
  int32_t ownToken_ = 0;
  int32_t skillToken_ = 0;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> playerNode, partNerNode;
};
