// The scripts' class "SurvivorModeBase": the survivor-style run's state, as
// the battle screens read it and the skill choice and purchase change it,
// reached as SurvivorModeBase.Instance.
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaVectorValue.h"
#include "side_modes/SurvivorModeBase.h"

namespace {

// This text repeats every name registered below, methods first and fields after the marker line,
// and the two lists agree now. A member added, renamed or dropped in one has to change in the
// other too. Members of the class that appear in neither list, such as AddItem,
// OnMonsterDeadAction or goldList, stay on the C++ side.
const bool kSurvivorFace = ScriptBindings::Face("SurvivorModeBase", R"(
  Instance Init DeInit ResetCurrentWave ResetHeroSurvivorGold UpgradeSettle UpgradeSettleDungeon
  UpgradeSettleInGoldDungeon HandleUnpicked HideGoldInParkourMode SkillChooseFinished TryBuySkill
  UpdateHeroSurvivorGold GetCurrentWave GetCurrentWaveMonstersCount GetHeroSurvivorGold GetKillCount
  GetLevelUpCount GetCurGoldPrecent RemainWaveTime GetUnPickedSurvivorGold AddTotalSurvivorGold
  UpdateUnPickedSurvivorGold ClearUnPickedSurvivorGold
  -- fields
  currentDufficulty currentWave remainWaveTime killCount heroSurvivorGold curGoldPrecent levelCount
  remainGold pickedSurvivorGold hpDropCount bombDropCount agentiaDropCount survivorExpDict
)");

// Both constants exist for their initialisers, which run during static initialisation. The lambda
// captures nothing and touches no run state, so it does not depend on the run being set up.
const bool kSurvivorBindings = ScriptBindings::Add("SurvivorModeBase", [] {
  using S = SurvivorModeBase;
  // A field and the getter beside it can give different values. At wave 23 the field currentWave
  // reads 23 while GetCurrentWave answers 20, and with 12.7 gold the field heroSurvivorGold keeps
  // the fraction while GetHeroSurvivorGold answers 12. Writing a field goes straight into the
  // member, with no refresh and no notification. The three drop counts sit inside dropCounters,
  // where a plain member pointer of S does not reach, so they go through getter and setter pairs
  // that still look like fields to a script.
  engine::LuaBinding::Class<S>("SurvivorModeBase")
      .Static(
          "Instance", +[]() { return &SurvivorModeBase::Instance(); })
      .Method("Init", &S::Init)
      .Method("DeInit", &S::DeInit)
      .Method("ResetCurrentWave", &S::ResetCurrentWave)
      .Method("ResetHeroSurvivorGold", &S::ResetHeroSurvivorGold)
      .Method("UpgradeSettle", &S::UpgradeSettle)
      .Method("UpgradeSettleDungeon", &S::UpgradeSettleDungeon)
      .Method("UpgradeSettleInGoldDungeon", &S::UpgradeSettleInGoldDungeon)
      .Method("HandleUnpicked", &S::HandleUnpicked)
      .Method("HideGoldInParkourMode", &S::HideGoldInParkourMode)
      .Method("SkillChooseFinished", &S::SkillChooseFinished)
      .Method("TryBuySkill", &S::TryBuySkill)
      .Method("UpdateHeroSurvivorGold", &S::UpdateHeroSurvivorGold)
      .Method("GetCurrentWave", &S::GetCurrentWave)
      .Method("GetCurrentWaveMonstersCount", &S::GetCurrentWaveMonstersCount)
      .Method("GetHeroSurvivorGold", &S::GetHeroSurvivorGold)
      .Method("GetKillCount", &S::GetKillCount)
      .Method("GetLevelUpCount", &S::GetLevelUpCount)
      .Method("GetCurGoldPrecent", &S::GetCurGoldPrecent)
      .Method("RemainWaveTime", &S::RemainWaveTime)
      .Method("GetUnPickedSurvivorGold", &S::GetUnPickedSurvivorGold)
      .Method("AddTotalSurvivorGold", &S::AddTotalSurvivorGold)
      .Method("UpdateUnPickedSurvivorGold", &S::UpdateUnPickedSurvivorGold)
      .Method("ClearUnPickedSurvivorGold", &S::ClearUnPickedSurvivorGold)
      .Field("currentDufficulty", &S::currentDufficulty)
      .Field("currentWave", &S::currentWave)
      .Field("remainWaveTime", &S::remainWaveTime)
      .Field("killCount", &S::killCount)
      .Field("heroSurvivorGold", &S::heroSurvivorGold)
      .Field("curGoldPrecent", &S::curGoldPrecent)
      .Field("levelCount", &S::levelCount)
      .Field("remainGold", &S::remainGold)
      .Field("pickedSurvivorGold", &S::pickedSurvivorGold)
      .Property<int32_t>(
          "hpDropCount", +[](S& s) { return s.dropCounters.hpDropCount; },
          +[](S& s, int32_t v) { s.dropCounters.hpDropCount = v; })
      .Property<int32_t>(
          "bombDropCount", +[](S& s) { return s.dropCounters.bombDropCount; },
          +[](S& s, int32_t v) { s.dropCounters.bombDropCount = v; })
      .Property<int32_t>(
          "agentiaDropCount", +[](S& s) { return s.dropCounters.agentiaDropCount; },
          +[](S& s, int32_t v) { s.dropCounters.agentiaDropCount = v; })
      .Field("survivorExpDict", &S::survivorExpDict);
});

}  // namespace
