// The defaults of the run flow's link: a run without the later subsystems.
#include "battle/links/RunFlowLink.h"

#include "battle/HeroDropCtrl.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entities/SelfAttributeData.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "save/LocalSave.h"

namespace {
RunFlowLink::Hooks Defaults() {
  RunFlowLink::Hooks h;
  h.EnterBattleCallBack = [](int) {};
  h.ClearBattleAttributes = [] { SelfAttributeData::Instance().ClearBattle(); };
  h.InitSelfAttributes = [] { SelfAttributeData::Instance().Init(); };
  h.InitBabies = [] { SelfAttributeData::Instance().InitBabies(); };
  h.InitEntity = [](engine::GameObject* o, int32_t model) {
    if (o == nullptr) return;
    if (auto* e = o->GetComponent<EntityBase>()) e->Init(model);
  };
  h.ShowRenderTexture = [](engine::GameObject*) {};
  h.SetCollidersScale = [](engine::GameObject*, float) {};
  h.SetPartnerAI = [](engine::GameObject*) {};
  h.ChangeHPMust = [](engine::GameObject*, int64_t) {};
  h.RestoreSnapshot = [](engine::GameObject*) {};
  h.StartDrop = [](engine::GameObject*) { HeroDropCtrl::Begin(); };
  // A resumed run's pending choice, kept in the run snapshot.
  h.PendingLevelUpType = []() -> std::optional<int32_t> {
    if (!LocalSave::HasInstance()) return std::nullopt;
    LocalSave& save = LocalSave::Instance();
    if (!save.BattleIn_GetLevelUpSkills()) return std::nullopt;
    return save.BattleIn_GetLevelUpType();
  };
  h.OpenChooseSkill = [](int32_t) {};
  h.SendBuff = [](engine::GameObject*, int32_t) {};
  // The room flow's magnet requests (source 1): off on entering a room with
  // monsters, on when it is cleared.
  h.SetAbsorb = [](engine::GameObject* o, bool on) {
    if (auto* hero = o != nullptr ? o->GetComponent<EntityHero>() : nullptr) hero->SetAbsorb(on, 1);
  };
  h.OnInBossRoom = [](engine::GameObject*) {};
  h.HeroOnGotoNextRoom = [](engine::GameObject*) {};
  h.WaveCompleted = [](engine::GameObject*, int32_t) {};
  h.HeroTask = [](engine::GameObject*) {};
  h.ReadHeroState = [](engine::GameObject*, RunFlowLink::Hooks::HeroState&) { return false; };
  h.SkillGoodsInitData = [] {};
  h.SkillGoodsDeInitData = [] {};
  h.SkillGoodsOnGotoNextRoom = [](const RoomGenerateBase::Room&) {};
  h.SurvivorInit = [] {};
  h.SurvivorDeInit = [] {};
  h.SurvivorCurrentRoomID = []() -> std::optional<int32_t> { return std::nullopt; };
  h.IsWaveRoomChapter = [] { return false; };
  h.WaveRoomIsClear = [] { return true; };
  h.WaveData = [] { return std::any{}; };
  h.ResetCameraPosition = [] {};
  h.ResetCameraSize = [] {};
  h.PlayCameraStartAnimate = [] {};
  h.SetCameraSettleMaxBound = [] {};
  h.SetCameraBattleMaxBound = [] {};
  h.BulletCacheAll = [] {};
  h.BulletGet = [](int32_t, bool) -> engine::GameObject* { return nullptr; };
  h.BulletCache = [](int32_t, engine::GameObject*) {};
  h.PlayerBulletGet = [](int32_t) -> engine::GameObject* { return nullptr; };
  h.PlayerBulletCache = [](int32_t, engine::GameObject*) {};
  h.BulletReleaseInBattle = [] {};
  h.BulletRelease = [] {};
  h.GoodsReleaseInBattle = [] {};
  h.RoomMaxWave = [] { return 0; };
  h.PlayUISound = [](int32_t) {};
  h.ShowLoading = [](std::function<void()> covered) {
    if (covered) covered();
  };
  h.SnapshotSendData = [](int32_t) {};
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.RunFlowLink", &RunFlowLink::Reset);
}  // namespace

RunFlowLink::Hooks& RunFlowLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void RunFlowLink::Reset() { Get() = Defaults(); }
