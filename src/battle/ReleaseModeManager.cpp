// The run set-up in its order, the choice of the room sequencer by game
// mode, the room-change event and the mode manager's tear-down.
#include "battle/ReleaseModeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/GuideManager.h"
#include "battle/HeroDropCtrl.h"
#include "battle/HoldManager.h"
#include "battle/MapEffectManager.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateChallenge101.h"
#include "battle/RoomGenerateChallenge102.h"
#include "battle/RoomGenerateChest1.h"
#include "battle/RoomGenerateGold1.h"
#include "battle/RoomGenerateLevel.h"
#include "battle/RoomGenerateLevelGuide.h"
#include "battle/RoomGenerateMatchDefenceTime.h"
#include "battle/links/ScreenLink.h"
#include "battle/links/ServiceLink.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityBase.h"
#include "entities/SelfAttributeData.h"
#include "entity_view/HpChangerManager.h"
#include "framework/driver/Updater.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/resources/ResourceManager1.h"
#include "maps/DeadGoodMgr.h"
#include "maps/Goods1151.h"
#include "platform/core/ClassCensus.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "save/LocalSave.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "tables/QueryTables.h"
#include "tables/generated/Event_7Grow_taskModel.h"
#include "tables/generated/Event_Newbie_taskModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Pass_TaskModel.h"

namespace {

// Set-up writes one of these before its larger stages, so the last text logged shows how far a
// run's start got.
void ReleaseBreadcrumb(const std::string& text) { ServiceLink::Get().dotLogStrMsg(8023, text); }

// The sequencer class of every mode key, by its class name.
struct SequencerClass {
  int32_t key;
  // Written by hand for the census list, while MakeSequencer reports the object's own ClassName().
  // A new row has to repeat that name for the list and the count to agree.
  const char* name;
  ReleaseModeManager::SequencerFactory make;
};

// eBomberman has no row of its own: HasSequencer and SwitchModeNotGuide map it to the
// eChallenge101 key before they look anything up.
const std::vector<SequencerClass>& SequencerClasses() {
  using M = BattleModuleData::GameMode;
  auto key = [](M mode) { return static_cast<int32_t>(mode); };
  static const std::vector<SequencerClass> classes = {
      // Key 0: the battle tutorial.
      {0, "RoomGenerateLevelGuide", [] { return std::make_unique<RoomGenerateLevelGuide>(); }},
      {key(M::eLevel), "RoomGenerateLevel", [] { return std::make_unique<RoomGenerateLevel>(); }},
      {key(M::eGold1), "RoomGenerateGold1", [] { return std::make_unique<RoomGenerateGold1>(); }},
      {key(M::eMaterial), "RoomGenerateChest1", [] { return std::make_unique<RoomGenerateChest1>(); }},
      {key(M::eChallenge101), "RoomGenerateChallenge101", [] { return std::make_unique<RoomGenerateChallenge101>(); }},
      {key(M::eChallenge102), "RoomGenerateChallenge102", [] { return std::make_unique<RoomGenerateChallenge102>(); }},
      {key(M::eChallenge103), "RoomGenerateChallenge103", [] { return std::make_unique<RoomGenerateChallenge103>(); }},
      {key(M::eChallenge104), "RoomGenerateChallenge104", [] { return std::make_unique<RoomGenerateChallenge104>(); }},
      {key(M::eBombDodge), "RoomGenerateBombDodge", [] { return std::make_unique<RoomGenerateBombDodge>(); }},
      {key(M::eFlyDodge), "RoomGenerateFlyDodge", [] { return std::make_unique<RoomGenerateFlyDodge>(); }},
      {key(M::eMatchDefenceTime), "RoomGenerateMatchDefenceTime",
       [] { return std::make_unique<RoomGenerateMatchDefenceTime>(); }},
  };
  return classes;
}

std::map<int32_t, ReleaseModeManager::SequencerFactory> DefaultFactories() {
  std::map<int32_t, ReleaseModeManager::SequencerFactory> f;
  for (const SequencerClass& c : SequencerClasses()) f[c.key] = c.make;
  return f;
}
// One table for the whole program, filled from the defaults on first use. A factory replaced
// through SetSequencerFactory therefore stays in place from run to run until
// ResetSequencerFactories.
std::map<int32_t, ReleaseModeManager::SequencerFactory>& Factories() {
  static std::map<int32_t, ReleaseModeManager::SequencerFactory> f = DefaultFactories();
  return f;
}

// The class census lists the sequencer classes and counts those a run makes.
[[maybe_unused]] const bool kSequencerClassCensus = [] {
  // Runs during static initialization. The class list is a static inside a function, so it is
  // built when first asked for and does not depend on the order in which globals are set up.
  engine::ClassCensus::Announce("RoomSequencers", [] {
    std::vector<engine::ClassCensus::Entry> entries;
    for (const SequencerClass& c : SequencerClasses()) entries.push_back({"room_sequencer", c.name});
    return entries;
  });
  return true;
}();

// The callers check that the factory is not empty before they pass it. A factory may still return
// null; that is handed on uncounted, and the callers then treat the mode as having no sequencer.
std::unique_ptr<RoomGenerateBase> MakeSequencer(const ReleaseModeManager::SequencerFactory& make) {
  std::unique_ptr<RoomGenerateBase> made = make();
  if (made) engine::ClassCensus::Made("room_sequencer", made->ClassName());
  return made;
}

// Gives each task id of the table a zero entry in GameLogic::dic_Task. An id already there keeps
// its count, so an id found in two of the tables is entered once and no progress is overwritten.
// Rows with id 0 and a null model are passed over.
template <class Model>
void AddTasks(Model* model) {
  if (model == nullptr) return;
  for (const auto& row : model->GetAllBeans())
    if (row->TaskID != 0 && !GameLogic::dic_Task.count(row->TaskID)) GameLogic::dic_Task[row->TaskID] = 0;
}

}  // namespace

// Takes effect the next time a sequencer is chosen; the one already running is not replaced. An
// empty factory makes HasSequencer false for that mode, and under key 0 it sends SwitchMode to the
// mode's own sequencer.
void ReleaseModeManager::SetSequencerFactory(int32_t mode, SequencerFactory factory) {
  Factories()[mode] = std::move(factory);
}
void ReleaseModeManager::ResetSequencerFactories() { Factories() = DefaultFactories(); }

bool ReleaseModeManager::HasSequencer(int32_t mode) {
  if (mode == static_cast<int32_t>(GameMode::eBomberman)) mode = static_cast<int32_t>(GameMode::eChallenge101);
  // Key 0 does have a factory, but it is the tutorial's and SwitchMode alone picks it, so as a
  // mode it counts as missing.
  if (mode == 0) return false;
  auto it = Factories().find(mode);
  return it != Factories().end() && it->second;
}

// Used for the error report. Values without a case, 0 among them, come out as "eNone".
const char* ReleaseModeManager::ModeName(GameMode mode) {
  using M = BattleModuleData::GameMode;
  switch (mode) {
    case M::eLevel:
      return "eLevel";
    case M::eGold1:
      return "eGold1";
    case M::eMaterial:
      return "eMaterial";
    case M::eChallenge101:
      return "eChallenge101";
    case M::eChallenge102:
      return "eChallenge102";
    case M::eChallenge103:
      return "eChallenge103";
    case M::eChallenge104:
      return "eChallenge104";
    case M::eBomberman:
      return "eBomberman";
    case M::eBombDodge:
      return "eBombDodge";
    case M::eFlyDodge:
      return "eFlyDodge";
    case M::eMatchDefenceTime:
      return "eMatchDefenceTime";
    default:
      return "eNone";
  }
}

ReleaseModeManager::ReleaseModeManager() = default;
ReleaseModeManager::~ReleaseModeManager() = default;

// ---- Set-up --------------------------------------------------------------------------------

void ReleaseModeManager::Init() {
  // HideStartAnim suppresses the animation only where the tutorial asks for it; ForceStartAnim = 1
  // wins over both. With Hide = 1 and Force = 1 it still plays.
  const bool guide = GuideManager::Instance().GetNeedGuide();
  if ((guide && PlayerPrefsEncrypt::GetInt("HideStartAnim", 0) == 0) ||
      PlayerPrefsEncrypt::GetInt("ForceStartAnim", 0) == 1) {
    // Set-up is put off until the animation calls back, so there may be no player or sequencer yet
    // when Init returns. The callback holds a bare this: the manager must still be alive when it
    // runs.
    GameLogic::CreateEnterAnimator([this] { EnterHandleInit(); });
    return;
  }
  HandleInit();
}

void ReleaseModeManager::EnterHandleInit() {
  ServiceLink::Get().EnterBattleCallBack(1);
  HandleInit();
}

// The order matters: battle data and hero attributes are reset before the player is created, and
// the player exists before SwitchMode, which looks for the hero on playerNode. Drops, buffs and
// task entries come last and are left out when no sequencer could be made.
void ReleaseModeManager::HandleInit() {
  ReleaseBreadcrumb("ReleaseModeManager HandleInit");
  GameLogic::SetInGame(true);
  if (auto* updater = Zek::Util::Updater::Instance()) updater->Init();
  HoldManager::BattleDataReset();
  GameLogic::SelfAttribute().ClearBattle();
  ReleaseBreadcrumb("ReleaseModeManager HandleInit2");
  // Handlers run in the order they subscribed, so the clean-up of the old room comes before the
  // skill handler and those added later in the run.
  ownToken_ = SubscribeGotoNextRoom([this](const RoomGenerateBase::Room& room) { OnGotoNextRoomEvent(room); });
  skillToken_ = SubscribeGotoNextRoom([](const RoomGenerateBase::Room&) { SkillAloneAttrGoodBase::OnGotoNextRoom(); });
  SkillAloneAttrGoodBase::InitData();
  // Copied once for the run: when the tutorial ends, SwitchModeNotGuide chooses by this same
  // value.
  mMode = GameLogic::BattleData().GetMode();
  ReleaseBreadcrumb("ReleaseModeManager HandleInit3");
  CreatePlayer();
  if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_Restore();
  // Called in every mode, as is SurvivorDeInit in DeInit; the mode is not tested on this side.
  SideModeLink::Get().SurvivorInit();
  ReleaseBreadcrumb("ReleaseModeManager HandleInit4");
  SwitchMode();
  if (!_RoomGenerate) return;  // a mode without a sequencer: reported, no run
  ReleaseBreadcrumb("ReleaseModeManager HandleInit5");
  startdrop();
  ReleaseBreadcrumb("ReleaseModeManager HandleInit6");
  target = playerNode;
  // The hero is passed for both entities of SendBuff, once for each of the seven ids. Without an
  // EntityBase on the player node the buffs are skipped and set-up goes on.
  if (auto* hero = target ? target->GetComponent<EntityBase>() : nullptr)
    for (int32_t id : {10000, 10001, 10002, 10003, 10004, 10007, 7100}) GameLogic::SendBuff(hero, hero, id, {});
  auto& tables = TableTool::QueryTables::Get();
  AddTasks(tables.Pass_task());
  AddTasks(tables.Event_Newbie_task());
  AddTasks(tables.Event_7Grow_task());
}

// The tutorial takes precedence over the run's mode while the guide is needed; mMode keeps the
// real mode for GuideEndAction to switch to afterwards.
void ReleaseModeManager::SwitchMode() {
  if (GuideManager::Instance().GetNeedGuide()) {
    ReleaseBreadcrumb("GameLogic RoomGenerateLevelGuide");
    auto it = Factories().find(0);
    if (it != Factories().end() && it->second)
      _RoomGenerate = MakeSequencer(it->second);
    else
      SwitchModeNotGuide();  // no tutorial sequencer in this build: the mode's own
  } else {
    SwitchModeNotGuide();
  }
  if (!_RoomGenerate) return;
  StartSequencer();
  ReleaseBreadcrumb("ReleaseModeManager RoomGenerate.SetGuideEndAction");
  // Set only after Init and StartGame have returned, so a sequencer cannot count on this action
  // while it is starting.
  _RoomGenerate->SetGuideEndAction([this] { GuideEndAction(); });
}

// Needs a sequencer in place, which SwitchMode checks just before the call. Init has to come
// before StartGame.
void ReleaseModeManager::StartSequencer() {
  ReleaseBreadcrumb("ReleaseModeManager RoomGenerate.Init");
  _RoomGenerate->Init();
  ReleaseBreadcrumb("ReleaseModeManager RoomGenerate.StartGame");
  _RoomGenerate->StartGame();
}

void ReleaseModeManager::SwitchModeNotGuide() {
  using M = GameMode;
  int32_t key = static_cast<int32_t>(mMode);
  // Only the lookup key changes; mMode stays eBomberman, so an error report names the mode that
  // was really asked for.
  if (mMode == M::eBomberman) key = static_cast<int32_t>(M::eChallenge101);
  // The colliders are scaled when the mode's own sequencer is chosen. With a tutorial first, that
  // happens at its end, through GuideEndAction.
  if (auto* hero = playerNode ? playerNode->GetComponent<EntityBase>() : nullptr; hero && mMode == M::eBombDodge)
    hero->SetCollidersScale(0.7f);
  auto it = Factories().find(key);
  // A true answer means that the key was found and its factory is not empty, which is what allows
  // the iterator to be used below without another check.
  if (!HasSequencer(key)) {
    Zek::link::SdkManager::Bugly_Report("ReleaseModeManager",
                                        fmt::format("SwitchModeNotGuide In {0} the GameNode.{1} is not achieve!",
                                                    "ReleaseModeManager", ModeName(mMode)));
    // Leaves null behind as the sign of failure: SwitchMode, HandleInit and GuideEndAction each
    // test for it and stop.
    _RoomGenerate.reset();
    return;
  }
  _RoomGenerate = MakeSequencer(it->second);
}

// Replaces the tutorial by the mode's own sequencer. The old one is shut down before the new one
// is made, so the two never run side by side. Here EnterDoor follows StartGame directly, which
// StartSequencer does not do, and no new guide-end action is set.
void ReleaseModeManager::GuideEndAction() {
  if (_RoomGenerate) _RoomGenerate->DeInit();
  _RoomGenerate.reset();
  SwitchModeNotGuide();
  if (!_RoomGenerate) return;
  _RoomGenerate->Init();
  _RoomGenerate->StartGame();
  _RoomGenerate->EnterDoor();
}

void ReleaseModeManager::startdrop() { HeroDropCtrl::Begin(); }

// ---- The run -------------------------------------------------------------------------------

int32_t ReleaseModeManager::GetCurrentRoomID() const {
  if (!_RoomGenerate) return 0;
  // The side mode may answer with no value, and then the sequencer's room id is used. Without a
  // sequencer the result is 0 even in a survivor run, because that test comes first.
  if (GameLogic::BattleData().isEnterSurvivor())
    if (std::optional<int32_t> n = SideModeLink::Get().SurvivorCurrentRoomID()) return *n;
  return _RoomGenerate->GetCurrentRoomID();
}

// This call and the two below are passed on to the sequencer and do nothing when there is none, as
// after a failed mode switch or after DeInit.
void ReleaseModeManager::EnterDoor() {
  if (_RoomGenerate) _RoomGenerate->EnterDoor();
}
void ReleaseModeManager::UpdateBattleIn() {
  if (_RoomGenerate) _RoomGenerate->UpdateBattleIn();
}
void ReleaseModeManager::PlayerDead() {
  if (_RoomGenerate) _RoomGenerate->PlayerDead();
}

void ReleaseModeManager::CreateGoods(engine::Vector3 pos, std::vector<BattleDropData> goodslist, int32_t radius) {
  // Without a goods parent the drop still starts, with a null parent transform.
  engine::GameObject* parent = goodsParent.Get();
  DeadGoodMgr::Instance().StartDrop(pos.x, pos.y, pos.z, std::move(goodslist), radius,
                                    parent ? parent->transform() : nullptr);
}

void ReleaseModeManager::SetGoodsParent(engine::GameObject* parent) { goodsParent = parent; }

void ReleaseModeManager::CreateJoy() {
  auto source = ResourceManager1::Load<engine::ObjectTemplate>("Game/UI/MoveJoy");
  engine::GameObject* joy = GameNode::m_Joy();
  // A missing resource ends the method quietly and leaves MoveJoy as it was.
  if (!source) return;
  engine::Ref<engine::GameObject> o = engine::Instantiate(source, joy ? joy->transform() : nullptr);
  if (!o) return;
  // Position and scale are local, so the joystick sits at the origin of its parent node at normal
  // size. It stays inactive until other code switches it on.
  o->transform()->SetLocalPosition({0, 0, 0});
  o->transform()->SetLocalScale({1, 1, 1});
  o->SetActive(false);
  MoveJoy = o;
}

// ---- Room-change event -----------------------------------------------------------------------

int32_t ReleaseModeManager::SubscribeGotoNextRoom(RoomEvent handler) {
  // Tokens count up and are not handed out again, so a late unsubscribe with an old token cannot
  // remove somebody else's handler.
  const int32_t token = nextToken_++;
  onGotoNextRoom_.emplace_back(token, std::move(handler));
  return token;
}

void ReleaseModeManager::UnsubscribeGotoNextRoom(int32_t token) {
  // An unknown token removes nothing, and the remaining handlers keep their order.
  std::erase_if(onGotoNextRoom_, [token](const auto& e) { return e.first == token; });
}

void ReleaseModeManager::OnGotoNextRoom(const RoomGenerateBase::Room& room) {
  // A copy: a handler may subscribe or leave while the event runs.
  const auto handlers = onGotoNextRoom_;
  // Changes made by a handler count from the next room on. If handlers 1, 2 and 3 are subscribed
  // and 1 removes 3, then 3 is still called this time, so whatever it captured must still exist.
  for (const auto& [token, handler] : handlers)
    if (handler) handler(room);
}

void ReleaseModeManager::OnGotoNextRoomEvent(const RoomGenerateBase::Room&) {
  // With no holder registered there are no pools to return effects to; the drops and doors below
  // are cleared all the same.
  if (ReleaseManager* holder = GameLogic::Release()) {
    holder->MapEffect().MapCache();
    if (HpChangerManager* texts = holder->HpChangerEffect()) texts->MapCache(false);
  }
  // Sprays of the last room stop; its teleport doors are forgotten.
  DeadGoodMgr::Instance().DeInit();
  Goods1151::DoorData().Clear();
}

// In a full tear-down this is step 4 of ReleaseManager: the entity manager has had its DeInit, but
// the battle node and the map builder are still there for the sequencer's own DeInit. The manager
// object itself goes later, in ForgetManagers.
void ReleaseModeManager::DeInit() {
  SkillAloneAttrGoodBase::DeInitData();
  UnsubscribeGotoNextRoom(ownToken_);
  ownToken_ = 0;
  DeadGoodMgr::Instance().DeInit();
  if (_RoomGenerate) {
    // DeInit first, then the reset that destroys the object. A second call finds null and skips
    // both.
    _RoomGenerate->DeInit();
    _RoomGenerate.reset();
  }
  SideModeLink::Get().SurvivorDeInit();
}
