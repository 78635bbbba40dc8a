// The defaults of the run flow's link: a run without the later subsystems.
#include "battle/links/RunFlowLink.h"

#include "battle/HeroDropCtrl.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entities/SelfAttributeData.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"
#include "save/LocalSave.h"

namespace {
// Builds a new table on each call, for the first Get() and again for Reset(). A hook left out here
// would be an empty std::function, and calling that throws std::bad_function_call, so a hook added
// to the header needs its line here too. The text passed to StandIn repeats the header path and
// member name by hand; the compiler does not catch it going stale after a rename.
RunFlowLink::Hooks Defaults() {
  RunFlowLink::Hooks h;
  h.EnterBattleCallBack = engine::StandIn("battle/links/RunFlowLink.h:EnterBattleCallBack", [](int) {});
  // This hook and the next two act on the one SelfAttributeData instance, so they share state
  // although each can be replaced separately. Nothing here fixes their order; that is up to the
  // code that calls them.
  h.ClearBattleAttributes = engine::StandIn("battle/links/RunFlowLink.h:ClearBattleAttributes",
                                            [] { SelfAttributeData::Instance().ClearBattle(); });
  h.InitSelfAttributes =
      engine::StandIn("battle/links/RunFlowLink.h:InitSelfAttributes", [] { SelfAttributeData::Instance().Init(); });
  h.InitBabies =
      engine::StandIn("battle/links/RunFlowLink.h:InitBabies", [] { SelfAttributeData::Instance().InitBabies(); });
  // A null object, or one without an EntityBase, is passed over silently. The hook returns
  // nothing, so the caller cannot tell that no entity received the model id.
  h.InitEntity = engine::StandIn("battle/links/RunFlowLink.h:InitEntity", [](engine::GameObject* o, int32_t model) {
    if (o == nullptr) return;
    if (auto* e = o->GetComponent<EntityBase>()) e->Init(model);
  });
  h.ShowRenderTexture = engine::StandIn("battle/links/RunFlowLink.h:ShowRenderTexture", [](engine::GameObject*) {});
  h.SetCollidersScale =
      engine::StandIn("battle/links/RunFlowLink.h:SetCollidersScale", [](engine::GameObject*, float) {});
  h.SetPartnerAI = engine::StandIn("battle/links/RunFlowLink.h:SetPartnerAI", [](engine::GameObject*) {});
  h.ChangeHPMust = engine::StandIn("battle/links/RunFlowLink.h:ChangeHPMust", [](engine::GameObject*, int64_t) {});
  h.RestoreSnapshot = engine::StandIn("battle/links/RunFlowLink.h:RestoreSnapshot", [](engine::GameObject*) {});
  // The object is ignored: HeroDropCtrl::Begin() takes no argument, so passing a different object
  // does not change what this default starts.
  h.StartDrop =
      engine::StandIn("battle/links/RunFlowLink.h:StartDrop", [](engine::GameObject*) { HeroDropCtrl::Begin(); });
  // A resumed run's pending choice, kept in the run snapshot.
  h.PendingLevelUpType =
      engine::StandIn("battle/links/RunFlowLink.h:PendingLevelUpType", []() -> std::optional<int32_t> {
        // Asked before Instance(), so the save is touched only when one exists; a run without a
        // save has no pending choice.
        if (!LocalSave::HasInstance()) return std::nullopt;
        LocalSave& save = LocalSave::Instance();
        // The stored type is read only while level-up skills are pending. With skills pending and
        // a stored type of 0 the result is an optional holding 0, which differs from none, so
        // callers have to test for a value and not for a non-zero number.
        if (!save.BattleIn_GetLevelUpSkills()) return std::nullopt;
        return save.BattleIn_GetLevelUpType();
      });
  h.OpenChooseSkill = engine::StandIn("battle/links/RunFlowLink.h:OpenChooseSkill", [](int32_t) {});
  h.SendBuff = engine::StandIn("battle/links/RunFlowLink.h:SendBuff", [](engine::GameObject*, int32_t) {});
  // The room flow's magnet requests (source 1): off on entering a room with
  // monsters, on when it is cleared.
  h.SetAbsorb = engine::StandIn("battle/links/RunFlowLink.h:SetAbsorb", [](engine::GameObject* o, bool on) {
    // The null test comes first because GetComponent is called through the pointer; a null object
    // and one without an EntityHero both end as a null hero and do nothing. On and off requests
    // pass the same source 1.
    if (auto* hero = o != nullptr ? o->GetComponent<EntityHero>() : nullptr) hero->SetAbsorb(on, 1);
  });
  h.OnInBossRoom = engine::StandIn("battle/links/RunFlowLink.h:OnInBossRoom", [](engine::GameObject*) {});
  h.HeroOnGotoNextRoom = engine::StandIn("battle/links/RunFlowLink.h:HeroOnGotoNextRoom", [](engine::GameObject*) {});
  h.WaveCompleted = engine::StandIn("battle/links/RunFlowLink.h:WaveCompleted", [](engine::GameObject*, int32_t) {});
  h.HeroTask = engine::StandIn("battle/links/RunFlowLink.h:HeroTask", [](engine::GameObject*) {});
  // False means the struct was not written. A freshly made HeroState then still reads level 0 and
  // hp 0, which are its initial values and not the hero's, so the result has to be checked before
  // the fields are used.
  h.ReadHeroState = engine::StandIn("battle/links/RunFlowLink.h:ReadHeroState",
                                    [](engine::GameObject*, RunFlowLink::Hooks::HeroState&) { return false; });
  h.SkillGoodsInitData = engine::StandIn("battle/links/RunFlowLink.h:SkillGoodsInitData", [] {});
  h.SkillGoodsDeInitData = engine::StandIn("battle/links/RunFlowLink.h:SkillGoodsDeInitData", [] {});
  h.SkillGoodsOnGotoNextRoom =
      engine::StandIn("battle/links/RunFlowLink.h:SkillGoodsOnGotoNextRoom", [](const RoomGenerateBase::Room&) {});
  h.SurvivorInit = engine::StandIn("battle/links/RunFlowLink.h:SurvivorInit", [] {});
  h.SurvivorDeInit = engine::StandIn("battle/links/RunFlowLink.h:SurvivorDeInit", [] {});
  // None is returned instead of 0 because 0 would count as a real number and keep the caller from
  // falling back to the sequencer's.
  h.SurvivorCurrentRoomID = engine::StandIn("battle/links/RunFlowLink.h:SurvivorCurrentRoomID",
                                            []() -> std::optional<int32_t> { return std::nullopt; });
  h.IsWaveRoomChapter = engine::StandIn("battle/links/RunFlowLink.h:IsWaveRoomChapter", [] { return false; });
  // True, so a caller that waits for the room to be clear is not held up when there is no wave
  // room to finish.
  h.WaveRoomIsClear = engine::StandIn("battle/links/RunFlowLink.h:WaveRoomIsClear", [] { return true; });
  h.WaveData = engine::StandIn("battle/links/RunFlowLink.h:WaveData", [] { return std::any{}; });
  h.ResetCameraPosition = engine::StandIn("battle/links/RunFlowLink.h:ResetCameraPosition", [] {});
  h.ResetCameraSize = engine::StandIn("battle/links/RunFlowLink.h:ResetCameraSize", [] {});
  h.PlayCameraStartAnimate = engine::StandIn("battle/links/RunFlowLink.h:PlayCameraStartAnimate", [] {});
  h.SetCameraSettleMaxBound = engine::StandIn("battle/links/RunFlowLink.h:SetCameraSettleMaxBound", [] {});
  h.SetCameraBattleMaxBound = engine::StandIn("battle/links/RunFlowLink.h:SetCameraBattleMaxBound", [] {});
  h.BulletCacheAll = engine::StandIn("battle/links/RunFlowLink.h:BulletCacheAll", [] {});
  // Null even when forceNew is true, so callers have to check the result before using the object.
  // PlayerBulletGet below answers the same way.
  h.BulletGet = engine::StandIn("battle/links/RunFlowLink.h:BulletGet",
                                [](int32_t, bool) -> engine::GameObject* { return nullptr; });
  h.BulletCache = engine::StandIn("battle/links/RunFlowLink.h:BulletCache", [](int32_t, engine::GameObject*) {});
  h.PlayerBulletGet = engine::StandIn("battle/links/RunFlowLink.h:PlayerBulletGet",
                                      [](int32_t) -> engine::GameObject* { return nullptr; });
  h.PlayerBulletCache =
      engine::StandIn("battle/links/RunFlowLink.h:PlayerBulletCache", [](int32_t, engine::GameObject*) {});
  h.BulletReleaseInBattle = engine::StandIn("battle/links/RunFlowLink.h:BulletReleaseInBattle", [] {});
  h.BulletRelease = engine::StandIn("battle/links/RunFlowLink.h:BulletRelease", [] {});
  h.GoodsReleaseInBattle = engine::StandIn("battle/links/RunFlowLink.h:GoodsReleaseInBattle", [] {});
  h.RoomMaxWave = engine::StandIn("battle/links/RunFlowLink.h:RoomMaxWave", [] { return 0; });
  h.PlayUISound = engine::StandIn("battle/links/RunFlowLink.h:PlayUISound", [](int32_t) {});
  // Runs the covered step at once, inside the call, so the work handed over still happens without
  // a window. An empty function is skipped, since calling it would throw. Callers should expect
  // the step to be finished already when this returns.
  h.ShowLoading = engine::StandIn("battle/links/RunFlowLink.h:ShowLoading", [](std::function<void()> covered) {
    if (covered) covered();
  });
  h.SnapshotSendData = engine::StandIn("battle/links/RunFlowLink.h:SnapshotSendData", [](int32_t) {});
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.RunFlowLink", &RunFlowLink::Reset);
}  // namespace

// The table is a function-local static, built on first use, so a static initialiser in another
// source file can call this without depending on initialisation order.
RunFlowLink::Hooks& RunFlowLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

// Assigns into the existing table, so references from Get() stay valid but see the defaults again,
// and hooks filled by a subsystem are lost until it fills them anew. A std::function copied out
// earlier keeps its old target.
void RunFlowLink::Reset() { Get() = Defaults(); }
