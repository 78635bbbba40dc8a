// The room loop of every game mode: the run's start and resume, the room
// build through the map builder, the clear test, the delayed door opening,
// the passage into the next room, the end of the run and the run snapshot.
#include "battle/RoomGenerateBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/HoldManager.h"
#include "battle/MapEffectManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomControlBase.h"
#include "battle/RunSave.h"
#include "battle/links/ServiceLink.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityCacheManager.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "framework/data/GameConfig.h"
#include "framework/data/SoundManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/util/XRandom.h"
#include "maps/CameraControlM.h"
#include "maps/MapCreator.h"
#include "maps/RoomContentFault.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteAsset.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "save/LocalSave.h"
#include "save/PlayerPrefsMgr.h"
#include "save/parts/SaveDataParts.h"
#include "save/snapshot/BattleInBase.h"
#include "stage_tables/StageTables.h"
#include "ui/mvc/Facade.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

void RoomStep(const std::string& text) { ServiceLink::Get().dotLogStrMsg(8025, text); }
void Report(std::string_view tag, const std::string& text) { Zek::link::SdkManager::Bugly_Report(tag, text); }

ReleaseManager* Holder() { return GameLogic::Release(); }
// Null while there is no release manager, so the callers in the room flow test it before use;
// ModeManager follows the same rule.
MapCreator* Builder() { return Holder() ? &Holder()->MapCreatorCtrl() : nullptr; }
ReleaseModeManager* ModeManager() { return Holder() ? &Holder()->Mode() : nullptr; }
engine::GameObject* RoomHeroObject() { return ModeManager() ? ModeManager()->Hero() : nullptr; }
// The run's chapter is one of wave rooms.
bool WaveRoomChapter() {
  return TableTool::StageTables::Instance().Chapters().is_wave_room(GameLogic::BattleData().Level_CurrentStage());
}
// The room flow's drop attraction requests (source 1): off on entering a
// room with monsters, on when it is cleared.
void SetHeroAbsorb(engine::GameObject* o, bool on) {
  if (auto* hero = o != nullptr ? o->GetComponent<EntityHero>() : nullptr) hero->SetAbsorb(on, 1);
}
// Without a release manager the count is 0, which the clear tests below read as a room with no
// monsters left.
int32_t ActiveMonsters() { return Holder() ? Holder()->Entity().GetActiveEntityCount() : 0; }
// Borrowed pointer: the save keeps ownership, so fetch it anew instead of holding it across
// BattleIn_DeInit.
LocalSaveParts::BattleInBase* Snapshot() {
  return LocalSave::HasInstance() ? LocalSave::Instance().mBattleIn.get() : nullptr;
}
float BattleTime() { return engine::Time::time(); }

}  // namespace

// ---- Room record ----------------------------------------------------------------------

void RoomGenerateBase::Room::SetRoomID(int32_t id) {
  // Plain defaults that stand until SetTmx runs with a map builder present. RoomWidth is not set
  // here, so SetTmx is what completes the record.
  roomType = RoomType::eNormal;
  RoomID = id;
  ResourcesID = 1;
  RoomHeight = 21;
}

void RoomGenerateBase::Room::SetTmx(const std::string& id) {
  // The assignments below run from weakest to strongest: the id asked for, then a queued layout,
  // then either the test preference or the chosen test map. A later one overwrites an earlier one,
  // so read TMXID afterwards instead of assuming it equals id.
  TMXID = id;
  // The save's test settings: queued layouts serve the next rooms, a chosen
  // test map serves every room; without one, the test preference does.
  const LocalSave::EditorInfo* editor = LocalSave::HasInstance() ? LocalSave::Instance().editorInfo : nullptr;
  // Popping consumes the queue entry, so each SetTmx call uses up one queued layout, including a
  // call for a room that is only being listed ahead.
  if (editor && !editor->selectList.empty())
    if (std::optional<std::string> queued = LocalSave::Instance().popSelectMap()) TMXID = *queued;
  if (!editor || editor->selectedMap.empty()) {
    const std::string test = PlayerPrefsEncrypt::GetString("TestTMXID", "");
    // The id "firstroom" is exempt from the test preference, which keeps the opening room and the
    // fallback in GotoNextDoor as asked for.
    if (id != "firstroom" && !test.empty()) TMXID = test;
  } else {
    TMXID = editor->selectedMap;
  }
  if (MapCreator* builder = Builder()) {
    // Type, template and size are derived from the final TMXID, not from id, so this has to stay
    // after the overrides. Without a builder the earlier values remain.
    roomType = MapCreator::CheckTmxID(TMXID);
    ResourcesID = builder->GetRoomResourceID(TMXID);
    RoomHeight = builder->GetRoomHeight("InitResource", TMXID);
    RoomWidth = builder->GetRoomWidth("InitResource", TMXID);
  }
  // Half the room size back from the centre, with a fixed offset: a height of 21 gives -10.5 + 0.5
  // = -10, and a width of 11 gives -5.5 - 1 = -6.5.
  playery = -static_cast<float>(RoomHeight) * 0.5f + 0.5f;
  playerx = -static_cast<float>(RoomWidth) * 0.5f - 1;
}

// ---- Life cycle -------------------------------------------------------------------------

RoomGenerateBase::RoomGenerateBase() = default;
// The delayed door opening captures this in its callback, so the pool is cleared before the object
// goes away.
RoomGenerateBase::~RoomGenerateBase() { mSequencePool.Clear(); }

void RoomGenerateBase::Init() {
  mCurrentRoomTime = BattleTime();
  RunSave::BattleIn_Init();
  OnInit();
}

// Changes the number in memory and clears the boss health display data, nothing more. Callers that
// want the change in the snapshot follow it with UpdateBattleIn. An empty breadcrumb drops the
// second log line.
void RoomGenerateBase::SetRoomNumber(int32_t number, const std::string& breadcrumb) {
  currentRoomID_ = number;
  RoomStep("RoomTest _currentRoomID=" + std::to_string(number));
  GameLogic::BattleData().BossHPClear();
  if (!breadcrumb.empty()) RoomStep(breadcrumb + std::to_string(number));
}

void RoomGenerateBase::SetCurrentRoomID(int32_t number) {
  SetRoomNumber(number, "RoomTest SetCurrentRoomID currentRoomID=");
}

// The first fault found decides, and one fault is enough to refuse the resume. The bounds use
// maxRoomID, so StartGame has to set it before calling this.
bool RoomGenerateBase::SnapshotFits(int32_t room, const std::string& tmx) {
  const LocalSaveParts::BattleInBase* snap = Snapshot();
  const int32_t stage = GameLogic::BattleData().Level_CurrentStage();
  std::string fault;
  // A stage of 0 counts as not recorded and is let through; only a recorded stage that differs is
  // a fault.
  if (snap && snap->stage != 0 && snap->stage != stage)
    fault = fmt::format("the snapshot is of stage {0}, the run of stage {1}", snap->stage, stage);
  else if (room < 0 || room > std::max(maxRoomID, 0) + 1)
    // maxRoomID + 1: the last room was cleared before its door was reached.
    fault = fmt::format("the snapshot room {0} is outside 0..{1}", room, std::max(maxRoomID, 0) + 1);
  else if (tmx.empty() || !Builder() || !Builder()->HaveTmx(tmx))
    fault = fmt::format("the snapshot layout [{0}] is missing", tmx);
  if (fault.empty()) return true;
  Report(ClassName(), "StartGame " + fault + "; the run starts from room 0");
  return false;
}

void RoomGenerateBase::StartGame() {
  // Re-arms the latch in IsBattleLoad, so that the new run can reach OnEnd once.
  runEnded_ = false;
  roomList.clear();
  // No room carries the number -1, so the first OpenDoorDelay of the run cannot be mistaken for a
  // repeat.
  opendoorIndex = -1;
  BattleModuleData& data = GameLogic::BattleData();
  GameModeBase* modeData = data.ModeData();
  maxRoomID = modeData ? modeData->GetMaxLayer() : 0;
  bool resumed = RunSave::BattleIn_GetIn();
  if (resumed) {
    const int32_t snapRoom = LocalSave::Instance().BattleIn_GetRoomID();
    const std::string tmx = LocalSave::Instance().BattleIn_GetTmxID();
    if (SnapshotFits(snapRoom, tmx)) {
      // The resume steps one number back: a snapshot of room 7 starts at number 6, with the saved
      // layout listed under 6. RandomNextRoom then keeps that entry and draws just room 7. A
      // snapshot of room 0 stays at 0.
      SetRoomNumber(snapRoom > 0 ? snapRoom - 1 : 0, "RoomTest StartGame currentRoomID1=");
      Room room;
      room.SetRoomID(currentRoomID_);
      room.SetTmx(tmx);
      roomList[currentRoomID_] = room;
    } else {
      // A snapshot of another chapter or a damaged one: cleared, then a new run.
      LocalSave::Instance().BattleIn_DeInit();
      // The snapshot is set up again after being dropped, and clearing resumed sends control into
      // the new-run branch below.
      RunSave::BattleIn_Init();
      resumed = false;
    }
  }
  if (!resumed) {
    SetRoomNumber(0, "RoomTest StartGame currentRoomID2=");
    Room room;
    room.SetRoomID(0);
    room.SetTmx(OnGetFirstRoomTMX());
    // The room must be listed before UpdateBattleIn, which looks up the layout to save by the
    // current number.
    roomList[0] = room;
    UpdateBattleIn();
    PlayerPrefsMgr::PrefDataInt& gametime = PlayerPrefsMgr::Instance().gametime;
    // The stored play time restarts with a new run only; a resumed run keeps what was saved.
    gametime.value = 0;
    gametime.flush();
  }
  OnStartGame();
  GotoNextDoor();
  OnStartGameEnd();
}

// ---- Room build -------------------------------------------------------------------------

void RoomGenerateBase::RandomNextRoom() {
  if (maxRoomID == 0) {
    Report(ClassName(), "maxRoomID is 0");
    NoteNoRooms();
  }
  const int32_t n = currentRoomID_;
  if (n <= maxRoomID && !roomList.count(n)) {
    Room room;
    room.SetRoomID(n);
    // Room 0 gets here only when StartGame has not listed it; it takes a fixed layout and does not
    // ask the mode for one.
    room.SetTmx(n == 0 ? std::string("emptyroom") : OnGetTmxID(n));
    roomList[n] = room;
  }
  if (n + 1 <= maxRoomID && !roomList.count(n + 1)) {
    Room room;
    room.SetRoomID(n + 1);
    room.SetTmx(OnGetTmxID(n + 1));
    roomList[n + 1] = room;
  }
}

// Unlike RandomNextRoom this draws anew on each call and overwrites both entries. Numbers 0 and 1
// then share one record, whose RoomID is the current number, so GotoNextDoor finds a room under
// either.
void RoomGenerateBase::RandomNextRoomSurvivor() {
  if (maxRoomID == 0) {
    Report(ClassName(), "maxRoomID is 0");
    NoteNoRooms();
  }
  Room room;
  room.SetRoomID(currentRoomID_);
  room.SetTmx(OnGetTmxID(1));
  roomList[0] = room;
  roomList[1] = room;
}

void RoomGenerateBase::NoteNoRooms() {
  RoomContentFault::Note(
      fmt::format("stage {0} lists no rooms (its room count is 0)", GameLogic::BattleData().Level_CurrentStage()));
}

// Builds the room of the current number in a fixed order: list the rooms, create the object, let
// the map builder fill it, initialise the room control, then move the number on if the door can
// open at once. From that step on, currentRoomID_ may already name the room behind the door.
void RoomGenerateBase::GotoNextDoor() {
  RoomStep("RoomTest GotoNextDoor HadCreateRoller=false");
  HadCreateRoller = false;
  openDoorStatus = false;
  UpdateBattleIn();
  if (const LocalSave::EditorInfo* editor = LocalSave::HasInstance() ? LocalSave::Instance().editorInfo : nullptr;
      editor && !editor->selectedMap.empty() && editor->selectedRoom != 0)
    SetRoomNumber(editor->selectedRoom, "");
  BattleModuleData& data = GameLogic::BattleData();
  const bool survivor = data.isEnterSurvivor();
  engine::GameObject* object = nullptr;
  if (survivor) {
    RandomNextRoomSurvivor();
    object = CreateMapObjectSurvivor();
  } else {
    RandomNextRoom();
  }
  auto listed = roomList.find(currentRoomID_);
  if (listed == roomList.end()) {
    // Beyond the last listed room (a chapter of no rooms): nothing to build.
    Report(ClassName(), fmt::format("GotoNextDoor room {0} is not listed", currentRoomID_));
    return;
  }
  Room& room = listed->second;
  if (!Builder() || !Builder()->HaveTmx(room.TMXID)) {
    // A room whose layout is missing is built as the plain first room, so the
    // run goes on through an open door.
    Report(ClassName(), fmt::format("GotoNextDoor room {0} has no layout [{1}]", room.RoomID, room.TMXID));
    // SetTmx also refreshes ResourcesID, so this must come before CreateMapObject picks the
    // template by that value.
    room.SetTmx("firstroom");
  }
  if (!survivor) object = CreateMapObject(room.ResourcesID);
  currentMap = object;
  roomCtrl = nullptr;
  if (object) {
    object->SetName(object->name() + fmt::format("_{0}_{1}_{2}", room.RoomID, room.ResourcesID, room.TMXID));
    roomCtrl = object->GetComponent<RoomControlBase>();
    engine::Transform* t = object->transform();
    t->SetPosition({0, 0, 0});
    // The object is turned 90 degrees about Y, so its local X axis lies along world Z; scaling X
    // therefore stretches the room in world depth.
    t->SetLocalScale({GameLogic::RoomScaleZ, 1, 1});
    t->SetEulerAngles({0, 90, 0});
  }
  std::optional<Room> next;
  // Copied while the number is still that of the built room. It stays empty in the last room, and
  // roomCtrl gets it as such.
  if (auto it = roomList.find(currentRoomID_ + 1); it != roomList.end()) next = it->second;
  if (ModeManager() && roomCtrl) ModeManager()->SetGoodsParent(roomCtrl->GetGoodsDropParent());
  if (Builder()) {
    MapCreator::Transfer t;
    t.roomctrl = roomCtrl.Get();
    t.roomid = currentRoomID_;
    t.resourcesid = room.ResourcesID;
    t.tmxid = room.TMXID;
    Builder()->CreateMap(t);
  }
  if (data.IsEnterParkourMode()) SideModeLink::Get().InitParkourPieces();
  if (roomCtrl) {
    RoomControlBase::Mode_LevelData init;
    init.room = room;
    init.nextroom = next;
    roomCtrl->InitCloud();
    roomCtrl->Init(init);
  }
  if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_SendData(-1);
  // The map values are the built room's, read before the number moves on: a
  // room that opens at once (no monster) keeps its own, and the last room
  // asks for no room past the run's.
  if (currentRoomID_ >= 1) GameConfig::MapGood().Init(CurrentRunMap());

  if (survivor) {
    // Survivor runs settle on number 1. From 0 the next room is listed, so the number becomes 1;
    // from 1 there is no room 2, so it goes to 0 and straight back to 1.
    if (!next) SetRoomNumber(currentRoomID_ - 1, "RoomTest GotoNextDoor _currentRoomID1=");
    SetRoomNumber(currentRoomID_ + 1, "RoomTest GotoNextDoor _currentRoomID2=");
    UpdateBattleIn();
  } else if (gotonextdoor_canopen()) {
    // The number moves before OpenDoorDelay because that method reads it, both to recognise a
    // repeat and to look for a boss room.
    SetRoomNumber(currentRoomID_ + 1, "RoomTest GotoNextDoor _currentRoomID3=");
    UpdateBattleIn();
    OpenDoorDelay(0);
  } else {
    SetHeroAbsorb(RoomHeroObject(), false);
  }
  // Room 0 with monsters in it ends here, without moving the hero or resetting the camera. A room
  // 0 that opened at once carries number 1 by now and goes on.
  if (currentRoomID_ < 1) return;

  engine::GameObject* hero = RoomHeroObject();
  // Looked up by the number as it stands now. If room 4 opened at once this is room 5, and past
  // the end of the run it is not found, hence the test against end().
  auto now = roomList.find(currentRoomID_);
  if (now != roomList.end() && now->second.IsBossRoom() && hero) {
    if (auto* e = hero->GetComponent<EntityBase>()) e->OnInBossRoom.Invoke();
  }
  if (hero && roomCtrl) {
    const engine::Vector3 b = roomCtrl->GetBottomColliderPosition(2);
    hero->transform()->SetPosition(RunSave::BattleIn_GetIn() ? engine::Vector3{0, 0, b.x} : b);
  }
  // The room behind the door when it is listed; the built room otherwise
  // (the last room of the run, numbered past the list when it opened at once).
  const Room& raised = now != roomList.end() ? now->second : room;
  // The attack controllers drop their targets (they listen to the mode's
  // room event), then the hero resets its move delays, its autopilot and its
  // colour buff.
  if (ModeManager()) ModeManager()->OnGotoNextRoom(raised);
  if (auto* h = hero != nullptr ? hero->GetComponent<EntityHero>() : nullptr) h->OnGotoNextRoom();
  // Bullets and map effects left from the previous room are cleared before play goes on in the new
  // one.
  BulletPools::Bullet().CacheAll();
  if (Holder()) Holder()->MapEffect().Clear();
  if (CameraControlM::Instance) CameraControlM::Instance->ResetCameraPosition();
  // Kept last, when the new room has been built and what it needs is already in use.
  ResourceManager1::UnloadUnused();
}

// ---- Clear test and door -------------------------------------------------------------------

bool RoomGenerateBase::gotonextdoor_canopen() { return ActiveMonsters() == 0; }
bool RoomGenerateBase::CanOpenDoor() { return ActiveMonsters() == 0; }

// In a chapter of wave rooms the door stays shut until the wave room is clear.
bool RoomGenerateBase::CanOpenDoorToBool() {
  // In a wave chapter a missing builder means not clear, the opposite of ActiveMonsters, where a
  // missing manager reads as no monsters.
  if (WaveRoomChapter()) return Builder() != nullptr && Builder()->waveroom_is_clear();
  return CanOpenDoor();
}

bool RoomGenerateBase::IsDoorOpen() const { return roomCtrl && roomCtrl->IsDoorOpen(); }

// Call it once per cleared room: a call that finds no active monster moves the number on. After
// room 5 is cleared the number is 6, the room behind the door, and the snapshot is saved with it
// before the door starts to open.
void RoomGenerateBase::CheckOpenDoor() {
  if (!CanOpenDoor()) return;
  openDoorStatus = true;
  SetRoomNumber(currentRoomID_ + 1, "RoomTest CheckOpenDoor currentRoomID=");
  UpdateBattleIn();
  OpenDoorDelay(2.5f);
  engine::GameObject* hero = RoomHeroObject();
  if (auto* e = hero != nullptr ? hero->GetComponent<EntityBase>() : nullptr; e && currentRoomID_ > 0) {
    // The number has already moved, so the room just cleared is one less: 6 - 1 = 5.
    if (e->m_EntityAction) e->m_EntityAction->OnWaveCompleted.Invoke(currentRoomID_ - 1);
  }
  if (hero) SetHeroAbsorb(hero, true);
}

// Starts at most one opening in a row for a room number; a second call with the same number
// returns at once. The caller has to move the number first, or the opening is taken for a repeat.
void RoomGenerateBase::OpenDoorDelay(float seconds) {
  if (opendoorIndex == currentRoomID_) return;
  opendoorIndex = currentRoomID_;
  // The number already names the room ahead, so the hero gets this buff when the door leads into a
  // boss room, not when a boss room has been cleared.
  if (engine::GameObject* hero = RoomHeroObject(); hero && GetRoomIsBossRoom(currentRoomID_))
    if (auto* e = hero->GetComponent<EntityBase>()) GameLogic::SendBuff(e, e, 1100, {});
  UpdateBattleIn();
  // The immediate path opens within this call and does not run onOpenDoorAction; the delayed path
  // runs it just before the door opens.
  if (seconds <= 0) {
    OpenDoorNow();
    return;
  }
  auto seq = engine::Tweens::NewSequence();
  seq->AppendInterval(seconds).AppendCallback([this] {
    if (onOpenDoorAction) onOpenDoorAction();
    OpenDoorNow();
  });
  // The pool is how DeInit and the destructor reach a door opening that is still waiting.
  mSequencePool.Add(seq);
}

void RoomGenerateBase::OpenDoorNow() {
  BattleModuleData& data = GameLogic::BattleData();
  // Survivor runs keep their cached entities and resources here; the other modes release them, as
  // their room is finished when its door opens.
  if (!data.isEnterSurvivor()) {
    if (Holder()) Holder()->EntityCache().Release();
    HoldManager::ReleaseAllResourcesAboutEntity();
  }
  if (WaveRoomChapter() && Builder() != nullptr && Facade::HasCore(Facade::DEFAULT_KEY))
    Facade::Instance()->SendNotification("BattleUI_level_wave_endUpdate", std::any(Builder()->GetWaveData()));
  // The wider or narrower bound set here lasts until EnterDoor switches the camera back to its
  // battle bound.
  if (CameraControlM::Instance) CameraControlM::Instance->SetCameraSettleMaxBound();
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(5000008);
  if (roomCtrl) {
    // The collider and the door's look are switched separately; both are needed for a door that is
    // seen as open and can be walked through.
    roomCtrl->Collider_OpenDoor(true);
    roomCtrl->OpenDoor(true);
  }
  OnOpenDoor();
}

// Answers whether the run has a room left to enter. With maxRoomID 50, number 50 gives true and 51
// gives false. The latch keeps repeated calls from ending the run twice.
bool RoomGenerateBase::IsBattleLoad() {
  GameLogic::BattleData().SetLayer(currentRoomID_);
  // Room maxRoomID is the chapter's last room (its boss room): the door of
  // the room before it leads in, and only the door of the cleared last room,
  // numbered past it, ends the run.
  if (currentRoomID_ <= maxRoomID) return true;
  if (!runEnded_) {
    runEnded_ = true;
    OnEnd();
  }
  return false;
}

// Puts the old room away before the new one is built. The order matters because CreateMapObject
// may hand out the very same cached object for the next room: caching it after GotoNextDoor would
// switch the new room off.
void RoomGenerateBase::EnterDoor() {
  // The ratio lowered by hits in PlayerHitted starts again from 100 in each room entered.
  mDemonRatio = 100;
  OnEnterDoorBefore();
  GameNode::DestroyMonsterNode();
  // CacheMap clears the room control it finds on the map as well, so RoomControlBase::Clear has to
  // bear being called twice in a row.
  if (roomCtrl) roomCtrl->Clear();
  CacheMap(currentMap.Get());
  if (Holder()) Holder()->Entity().MonstersClear();
  GameLogic::EnemyCount(-GameLogic::EnemyCount());
  mCurrentRoomTime = BattleTime();
  // Past the last room nothing is built, yet the hooks and the camera change below still run.
  if (maxRoomID >= currentRoomID_) GotoNextDoor();
  OnEnterDoorAfter();
  OnChallengeEvent(false);
  if (CameraControlM::Instance) CameraControlM::Instance->SetCameraBattleMaxBound();
}

void RoomGenerateBase::OnEnd() {
  if (auto* hero = RoomHeroObject() != nullptr ? RoomHeroObject()->GetComponent<EntityHero>() : nullptr) hero->Task();
  if (auto* snap = Snapshot()) {
    // The finish flag is set and the data sent while the snapshot still exists; BattleIn_DeInit
    // comes after both, and the game-over notification goes out last.
    snap->hasFinishLevel = true;
    snap->Refresh();
  }
  LocalSave::Instance().BattleIn_SendData(1);
  LocalSave::Instance().BattleIn_DeInit();
  Facade::Instance()->SendNotification("BATTLE_GAMEOVER", std::any{});
}

// ---- Snapshot -----------------------------------------------------------------------------

void RoomGenerateBase::UpdateBattleIn() {
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  save.BattleIn_UpdateRoomID(currentRoomID_, false);
  LocalSaveParts::BattleInBase* snap = save.mBattleIn.get();
  // A number past the list, such as 51 in a run of 50 rooms, saves the number but leaves the last
  // layout in place. That is the pair SnapshotFits accepts with its extra room.
  if (auto it = roomList.find(currentRoomID_); it != roomList.end()) {
    save.BattleIn_UpdateTmxID(it->second.TMXID, false);
    if (snap) snap->ResourcesID = it->second.ResourcesID;
  }
  save.BattleIn_InGame(RunSave::IsMainChapterRun());
  if (!snap) return;
  BattleModuleData& data = GameLogic::BattleData();
  // The chapter the snapshot belongs to, so that a resume in another
  // chapter is told apart.
  snap->stage = data.Level_CurrentStage();
  snap->gold = static_cast<float>(data.GetGold());
  snap->crystal = static_cast<float>(data.GetCrystal());
  snap->diamond = data.GetDiamond();
  EntityHero* hero = RoomHeroObject() != nullptr ? RoomHeroObject()->GetComponent<EntityHero>() : nullptr;
  // Before the hero or its data exists, the hero fields keep what the snapshot already held, so an
  // early save does not overwrite them with zeros.
  if (hero != nullptr && hero->m_EntityData) {
    const EntityData& state = *hero->m_EntityData;
    const int64_t attack = state.attribute != nullptr ? state.attribute->AttackValue.ValueLong() : 0;
    snap->heroExp = state.Exp;
    save.BattleIn_UpdateLevel(state.Level, true);
    // Clamped before narrowing from 64 to 32 bits: an attack of 3,000,000,000 is stored as
    // 2,147,483,647 instead of wrapping to a negative number.
    snap->attackNum = static_cast<int32_t>(std::clamp<int64_t>(attack, INT32_MIN, INT32_MAX));
    save.BattleIn_UpdateHP(state.CurrentHP);
  }
}

// ---- Rooms and events ----------------------------------------------------------------------

void RoomGenerateBase::SetRoomIsBossRoom(int32_t number) {
  // An unlisted number is ignored, so the mark has to be set after the room is drawn; replacing
  // the record later loses it.
  if (auto it = roomList.find(number); it != roomList.end()) it->second.SetBossRoom();
}

bool RoomGenerateBase::GetRoomIsBossRoom(int32_t number) const {
  auto it = roomList.find(number);
  return it != roomList.end() && it->second.IsBossRoom();
}

// The pointer refers into roomList. Do not keep it over StartGame, which clears the list.
const RoomGenerateBase::Room* RoomGenerateBase::GetRoom(int32_t number) const {
  auto it = roomList.find(number);
  return it == roomList.end() ? nullptr : &it->second;
}

// This base version has no layouts to offer: it reports the request and returns an empty id.
// GotoNextDoor replaces a layout that the builder does not have.
std::string RoomGenerateBase::OnGetTmxID(int32_t roomNumber) {
  Report("RoomGenerateBase.OnGetTmxID", fmt::format("{0} {1} is not found.", ClassName(), roomNumber));
  return {};
}

void RoomGenerateBase::PlayerHitted(int64_t change) {
  // Only a negative change, a loss of health, lowers the ratio, and never below the configured
  // minimum. With a cost of 10 and a minimum of 30, three hits take 100 to 70, and the tenth still
  // leaves 30. Other changes reach just the hook.
  if (change < 0) mDemonRatio = std::max(mDemonRatio - GameConfig::GetDemonPerHit(), GameConfig::GetDemonMin());
  OnPlayerHitted(change);
}

void RoomGenerateBase::PlayerMove() {
  // Works once per room. Entered at 20.0 and moved at 20.4, 0.4 is under a second, so the start
  // becomes 19.0 and the elapsed time 1.4; later moves then find more than a second and change
  // nothing.
  if (BattleTime() - mCurrentRoomTime < 1) mCurrentRoomTime -= 1;
}

void RoomGenerateBase::ShowBossDeadEvent() {
  // Judged by the current number, so this has to run before CheckOpenDoor moves it on to the next
  // room.
  if (!GetRoomIsBossRoom(currentRoomID_) || IsLastRoom()) return;
  EntityBase* hero = RoomHeroObject() ? RoomHeroObject()->GetComponent<EntityBase>() : nullptr;
  EntityData* data = hero ? hero->m_EntityData.get() : nullptr;
  if (data && data->attribute) {
    const EntityAttributeBase& a = *data->attribute;
    data->UpdateShieldValueChange(a.KillBossShield.ValueLong());
    // The share is multiplied directly, with no division by 100, and rounded up: 0.05 of a base of
    // 1010 is 50.5, which adds 51. It comes on top of the flat shield above.
    data->UpdateShieldValueChange(static_cast<int64_t>(
        std::ceil(static_cast<double>(a.KillBossShieldPercent.Value) * static_cast<double>(a.GetHPBase()))));
  }
  // The fewer hits taken in this room, the likelier the first item: a ratio of 70 wins for draws 0
  // to 69. The hero's own flag forces it whatever the draw.
  const bool demon = GameLogic::Random(0, 100) < mDemonRatio || (data && data->GetOnlyDemon());
  const int32_t id = demon ? 9008 : 9001;
  if (Builder()) Builder()->CreateOneGoods(id, 5, 3);
}

// ---- Layouts --------------------------------------------------------------------------------

bool RoomGenerateBase::CanRandomTmx(const std::string& id) const {
  return std::find(mUsedMaps.begin(), mUsedMaps.end(), id) == mUsedMaps.end();
}

// With A and B listed and A already used, B is drawn first. If the builder lacks B, the next pass
// finds nothing unused and falls back to A. If A is missing too, the result is empty. An id listed
// twice is a candidate twice, which doubles its weight.
std::string RoomGenerateBase::RandomTmx(const std::vector<std::string>& list, XRandom* random) {
  // Ids drawn in this call that the map builder lacks are not drawn again,
  // so the draw ends; once every id was used in the run, the used ones may
  // come again rather than none.
  std::vector<std::string> tried;
  auto untried = [&](const std::string& id) { return std::find(tried.begin(), tried.end(), id) == tried.end(); };
  while (true) {
    std::vector<std::string> candidates;
    for (const auto& id : list)
      if (CanRandomTmx(id) && untried(id)) candidates.push_back(id);
    if (candidates.empty())
      for (const auto& id : list)
        if (untried(id)) candidates.push_back(id);
    if (candidates.empty()) return {};
    const int32_t count = static_cast<int32_t>(candidates.size());
    // The caller's generator is used for the first draw only. Retries take the general one, so
    // missing layouts do not advance the caller's sequence any further.
    const int32_t index = random && tried.empty() ? random->nextInt(0, count) : GameLogic::Random(0, count);
    const std::string id = candidates[static_cast<size_t>(std::clamp(index, 0, count - 1))];
    // Marked as used even if the builder turns out to lack it, and not added again when a used id
    // is drawn a second time.
    if (CanRandomTmx(id)) AddUsedTmx(id);
    // Each pass adds one id here and none is drawn twice, which is what ends the loop.
    tried.push_back(id);
    if (Builder() && Builder()->HaveTmx(id)) return id;
    Report("RoomGenerateBase",
           fmt::format("stage:{0} RandomTmx[{1}] is dont have!!!", GameLogic::BattleData().Level_CurrentStage(), id));
  }
}

MapGoodData::RunMap RoomGenerateBase::CurrentRunMap() const {
  MapGoodData::RunMap run;
  // Room 0 gets the default record. Without mode data a later room has its number but default
  // attributes and defence.
  if (currentRoomID_ < 1) return run;
  run.roomId = currentRoomID_;
  if (GameModeBase* mode = GameLogic::BattleData().ModeData()) {
    run.attributes = mode->GetMapAttributes();
    run.standardDefence = mode->GetMapStandardDefence();
  }
  return run;
}

// ---- Room objects -----------------------------------------------------------------------------

engine::GameObject* RoomGenerateBase::CreateMapObject(int32_t templateNumber) {
  return CreateMapObject("Map" + SpriteManager::GetStylePrefix(GameLogic::RoomStyle()) +
                         SpriteManager::getIDString(templateNumber));
}

engine::GameObject* RoomGenerateBase::CreateMapObject(const std::string& path) {
  const std::string full = "Game/Map/" + path;
  engine::Transform* room = GameNode::m_Room() ? GameNode::m_Room()->transform() : nullptr;
  // One object is kept per path and used again. An entry whose reference is empty is skipped and
  // loaded anew below.
  if (auto it = mapList.find(path); it != mapList.end() && it->second) {
    engine::GameObject* o = it->second.Get();
    o->SetActive(true);
    o->transform()->SetParent(room);
    // GotoNextDoor appends room details to the name, so it is reset here; otherwise the suffixes
    // would pile up with every reuse.
    o->SetName(full);
    return o;
  }
  engine::GameObject* o = CreateMapObject2(path);
  if (o) mapList[path] = o;
  return o;
}

// Makes a new instance on each call and does not enter it in mapList, so the caller is the one
// that has to keep track of it.
engine::GameObject* RoomGenerateBase::CreateMapObject2(const std::string& path) {
  const std::string full = "Game/Map/" + path;
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(full);
  if (!source) {
    Report("RoomGenerateBase", fmt::format("CreateMapObject ResourceManager.Load[{0}] is invalid!!!", full));
    return nullptr;
  }
  engine::Transform* room = GameNode::m_Room() ? GameNode::m_Room()->transform() : nullptr;
  engine::Ref<engine::GameObject> o = engine::Instantiate(source, room);
  if (!o) {
    Report("RoomGenerateBase", fmt::format("CreateMapObject ResourceManager.Load[{0}] is invalid!!!", full));
    return nullptr;
  }
  o->SetName(full);
  return o.Get();
}

engine::GameObject* RoomGenerateBase::CreateMapObjectSurvivor() {
  // A dungeon's room brings the scenery its list row names.
  BattleModuleData& run = GameLogic::BattleData();
  if (run.IsEnterGoldDungeon() || run.IsEnterMaterialDungeon() || run.IsEnterCrystalDungeon()) {
    const TableTool::DungeonList& dungeons = TableTool::StageTables::Instance().Dungeons();
    const TableTool::Stage_Level_stagedungeon* row = run.IsEnterGoldDungeon() ? dungeons.GetGoldDungeonRoomId()
                                                     : run.IsEnterMaterialDungeon()
                                                         ? dungeons.GetMaterialDungeonRoomId()
                                                         : dungeons.GetCrystalDungeonRoomId();
    // A dungeon without a row or with no scenery named falls through to the choices below.
    if (row != nullptr && !row->MapSceneObject.empty()) return CreateMapObject(row->MapSceneObject);
  }
  // A parkour run scrolls two pieces of its scenery under the hero.
  if (run.IsEnterParkourMode()) {
    const TableTool::Stage_Level_stageparkour* row = TableTool::StageTables::Instance().Parkour().GetInfo();
    if (row == nullptr || row->MapSceneObject.empty()) {
      Report("RoomGenerateBase", "CreateMapObjectSurvivor: the parkour run has no map piece");
      return nullptr;
    }
    engine::GameObject* first = CreateMapObject(row->MapSceneObject);
    SideModeLink::Hooks& side = SideModeLink::Get();
    // The second piece and the front are made once; while the scroll exists, later rooms just get
    // the cached first piece back.
    if (first != nullptr && !side.HasParkourScroll()) {
      // CreateMapObject would return the first piece again for this path, so the second needs the
      // uncached version.
      engine::GameObject* second = CreateMapObject2(row->MapSceneObject);
      engine::GameObject* front = CreateMapObject2("MapParkourFront");
      side.SetParkourPieces(first, second, front);
    }
    return first;
  }
  return CreateMapObject("Map" + SpriteManager::getIDString(GameLogic::BattleData().Level_CurrentStage()) + "0140");
}

// The object is switched off and parked, not destroyed, because mapList still refers to it and
// CreateMapObject switches it on again.
void RoomGenerateBase::CacheMap(engine::GameObject* object) {
  if (object == nullptr) return;
  if (auto* ctrl = object->GetComponent<RoomControlBase>()) ctrl->Clear();
  engine::GameObject* cache = GameNode::MapCacheNode();
  object->transform()->SetParent(cache ? cache->transform() : nullptr);
  object->SetActive(false);
}

RoomControlBase* RoomGenerateBase::RoomCtrl() const { return roomCtrl.Get(); }

void RoomGenerateBase::AddGuildToMap(engine::GameObject* hint) {
  if (!hint || !currentMap) return;
  engine::Transform* t = hint->transform();
  // Parented first, since the local values set below are relative to the new parent.
  t->SetParent(currentMap->transform());
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
  t->SetLocalRotation(engine::Quaternion::Identity());
}

void RoomGenerateBase::SetBossAreaEnable(bool enable) {
  if (!currentMap) return;
  engine::Transform* area = currentMap->transform()->Find("Grass/BossStreet");
  // The area is made on first use, even when the call is to disable it; later calls find it by its
  // path.
  if (!area) {
    engine::Transform* grass = currentMap->transform()->Find("Grass");
    auto source = ResourceManager1::Load<engine::ObjectTemplate>("Game/Map/BossStreet");
    if (!source) {
      engine::Log::Error("Game/Map/BossStreet is missing");
      return;
    }
    engine::Ref<engine::GameObject> made = engine::Instantiate(source, grass);
    if (!made) return;
    // The name must match the path searched above, or each call would create another area.
    made->SetName("BossStreet");
    area = made->transform();
  }
  area->gameObject()->SetActive(enable);
}

bool RoomGenerateBase::IsBossAreaEnable() const {
  if (!currentMap) return false;
  engine::Transform* area = currentMap->transform()->Find("Grass/BossStreet");
  // Reads the area's own switch, not whether its parents are active.
  return area && area->gameObject()->activeSelf();
}

std::pair<engine::Vector3, engine::Vector3> RoomGenerateBase::GetBossAreaCoordinate() const {
  if (!currentMap) return {};
  engine::Transform* area = currentMap->transform()->Find("Grass/BossStreet");
  if (!area) return {};
  engine::Transform* a = area->Find("BossArea/LeftDown");
  engine::Transform* b = area->Find("BossArea/RightTop");
  // World positions. A missing corner comes back as a zero vector, as do both when the area does
  // not exist, so callers cannot tell that from a corner at the origin.
  return {a ? a->position() : engine::Vector3{}, b ? b->position() : engine::Vector3{}};
}

void RoomGenerateBase::setGreenscreen() {
  if (!currentMap) return;
  engine::Transform* street = currentMap->transform()->Find("Grass/Street (1)");
  // The street goes by either of two names, depending on the map; a map with neither is left as it
  // is.
  if (!street) street = currentMap->transform()->Find("Grass/Street");
  auto* mesh = street ? street->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
  if (!mesh || !mesh->sharedMaterial()) return;
  auto asset = ResourceManager1::Load<engine::SpriteAsset>("ui/mainuipanel/chapteruipanel_slidegreen");
  if (!asset || !asset->sprite() || !asset->sprite()->texture) return;
  mesh->material()->SetTexture("_MainTex", asset->sprite()->texture);
}

void RoomGenerateBase::DeInit() {
  CacheMap(currentMap.Get());
  // Pending door openings are dropped before the mode's own teardown runs in OnDeInit.
  mSequencePool.Clear();
  OnDeInit();
}
