// The monster base's mode rules: what a killed monster drops in each kind of
// run, the survivor-style prop drops with their run-wide caps, the
// difficulty scaling of HP and attack when the model is built, and the extra
// skills of challenge runs.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/GameModeBase.h"
#include "battle/RoomGenerateBase.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityMonsterBase.h"
#include "framework/links/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/DDALogic.h"
#include "maps/DropBase.h"
#include "platform/core/Log.h"
#include "stage_tables/SecretWorlds.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/GoodsData.h"

namespace {

// A percentage roll that callers compare with "<": a chance of 25 succeeds about one time in four,
// and a chance of 0 or below never does.
float Roll() { return GameLogic::RandomFloat(0, 100); }

// Empty parts are kept: "1,,2" gives "1", "" and "2", a trailing separator adds a last empty part,
// and an empty text gives one empty part. Callers have to filter these out themselves.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t at = text.find(sep, start);
    const size_t end = at == std::string::npos ? text.size() : at;
    parts.push_back(text.substr(start, end - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

const TableTool::Character_Survivor* SurvivorRow(int32_t id) {
  return TableTool::LocalModelManager::Instance().Character_Survivor()->GetBeanById(id);
}

// The room is running (its monsters drop only then).
bool RoomRunning() {
  GameManager* game = GameLogic::Game();
  // Without a game object the room counts as not running, so goodsList gives nothing.
  return game != nullptr && game->GetRoomState() == GameManager::RoomState::Runing;
}

int32_t CurrentRoomID() {
  RoomGenerateBase* sequencer = GameLogic::RoomSequencer();
  // The fallback 0 matches neither of the room numbers that the boss scaling tests for.
  return sequencer != nullptr ? sequencer->GetCurrentRoomID() : 0;
}

// The gold dungeon's output rate, when the row of its difficulty exists.
std::optional<float> GoldOutputRate() {
  const TableTool::SecretWorlds worlds(TableTool::LocalModelManager::Instance());
  const TableTool::Stage_SecretWorld* row = worlds.GetInfo(TableTool::SecretWorlds::kGoldDungeon);
  // No row means no rate at all, which the caller treats differently from a rate of 0: the amount
  // then stays unscaled.
  if (row == nullptr) return std::nullopt;
  return row->OutputRate;
}

BattleDropData Prop(int32_t kind) {
  return BattleDropData(FoodType::eSurvivorProp, static_cast<FoodOneType>(kind), int32_t{0});
}

}  // namespace

// ---- Death drops -------------------------------------------------------------------------------

EntityMonsterBase::RunKind EntityMonsterBase::CurrentRunKind() {
  BattleModuleData& run = GameLogic::BattleData();
  // The first match wins. The dungeons are tested before the survivor flag because that flag can
  // be set in a dungeon run too; OnInit has to exclude the gold dungeon from it explicitly.
  if (run.IsEnterMaterialDungeon()) return RunKind::MaterialDungeon;
  if (run.IsEnterGoldDungeon()) return RunKind::GoldDungeon;
  if (run.IsEnterCrystalDungeon()) return RunKind::CrystalDungeon;
  if (run.IsEnterParkourMode()) return RunKind::Parkour;
  // Past the four dungeons, a survivor-style run is a survivor chapter.
  if (run.isEnterSurvivor()) return RunKind::SurvivorChapter;
  return RunKind::Main;
}

// Splits the amount into the fewest coins of 10, 5 and 1: 27 gives two tens, one five and two
// ones. A negative amount counts as 0 and adds nothing.
void EntityMonsterBase::SurvivorCoins(std::vector<BattleDropData>& list, int32_t g) {
  if (g < 0) g = 0;
  for (int32_t i = 0; i < g / 10; ++i) list.emplace_back(FoodType::eSurvivorGold, FoodOneType::eSurvivorGold03, 10);
  for (int32_t i = 0; i < (g % 10) / 5; ++i)
    list.emplace_back(FoodType::eSurvivorGold, FoodOneType::eSurvivorGold02, 5);
  for (int32_t i = 0; i < g % 5; ++i) list.emplace_back(FoodType::eSurvivorGold, FoodOneType::eSurvivorGold01, 1);
}

std::vector<BattleDropData> EntityMonsterBase::goodsList() {
  const SideModeLink::Hooks& side = SideModeLink::Get();
  BattleModuleData& run = GameLogic::BattleData();
  std::vector<BattleDropData> list;
  // 1. No drops outside a running room or from a called monster
  if (!RoomRunning() || bCall) return list;
  // Read once as a fraction, so 0.25 means a quarter more. It raises survivor coins and main-run
  // experience but not the gold dungeon's amount.
  const float expPercent = m_EntityData != nullptr ? m_EntityData->attribute->Monster_ExpPercent.Value : 0.0f;
  const TableTool::Character_Survivor* survivor = SurvivorRow(ClassID);
  const RunKind kind = CurrentRunKind();
  // Reads the survivor row without testing it, so call it only where survivor is known to be
  // non-null. The result is cut to a whole number: 10 gold with a bonus of 0.25 gives 12.
  auto survivorGold = [&] { return static_cast<int32_t>(survivor->SurvivorGold * (1.0f + expPercent)); };
  switch (kind) {
    case RunKind::MaterialDungeon:  // 2.
      if (survivor != nullptr) {
        // Without a current wave there are no caps to apply, and the props are left out
        // altogether.
        if (auto wave = side.CurrentWave())
          DropProps(list, *survivor, wave->DropHpMax, wave->DropBombMax, wave->DropAgentiaMax);
      }
      break;
    case RunKind::GoldDungeon:  // 3.
      if (run.Challenge_DropExp()) {
        // The soldier's experience value serves as the gold amount here. With 40 and a rate of 1.5
        // the list is made for 60; without a rate it is made for 40.
        int32_t g = m_SoldierData != nullptr ? m_SoldierData->Exp : 0;
        if (auto rate = GoldOutputRate()) g = static_cast<int32_t>(*rate * static_cast<float>(g));
        list = GameLogic::GetGoldList(g);
      }
      break;
    case RunKind::CrystalDungeon:
    case RunKind::Parkour:  // 4.
      if (survivor != nullptr) {
        SurvivorCoins(list, survivorGold());
        // The list is read as a kind followed by a count, so {k, 3} adds three props of kind k. A
        // list of any other length is ignored.
        if (crystalDropList.size() == 2) {
          for (int32_t i = 0; i < crystalDropList[1]; ++i)
            list.emplace_back(FoodType::eSurvivorProp, static_cast<FoodOneType>(crystalDropList[0]), int32_t{1});
        }
        if (auto wave = side.CurrentWave())
          DropProps(list, *survivor, wave->DropHpMax, wave->DropBombMax, wave->DropAgentiaMax);
      } else {
        // Reached without a survivor row in both kinds of run, but the callee tests for parkour
        // itself, so the crystal dungeon gets nothing from it.
        AddParkourBossDrop(list);
      }
      break;
    case RunKind::SurvivorChapter:  // 5.
      if (survivor != nullptr) {
        SurvivorCoins(list, survivorGold());
        if (auto wave = side.CurrentWave())
          DropProps(list, *survivor, wave->DropHpMax, wave->DropBombMax, wave->DropAgentiaMax);
      }
      break;
    case RunKind::Main:  // 6.
      if (run.Challenge_DropExp()) {
        const int32_t exp = m_SoldierData != nullptr ? m_SoldierData->Exp : 0;
        // Cut to a whole number after the bonus: 30 experience with a bonus of 0.25 is 37.5 and
        // becomes 37.
        list = GameLogic::GetExpList(static_cast<int32_t>((1.0f + expPercent) * static_cast<float>(exp)));
      }
      if (GameLogic::BattleData().Challenge_RecoverHP()) {
        const BattleDropData hp(FoodType::eHP, FoodOneType::eHP0020, int32_t{0});
        const float hpDrop = m_EntityData != nullptr ? m_EntityData->attribute->Monster_HPDrop.Value : 0.0f;
        if (m_SoldierData != nullptr) {
          // The three chances are rolled independently, so one monster can drop from none to three
          // of these. The attribute scales each chance: 20 with a bonus of 0.5 is rolled as 30.
          for (int32_t chance : {m_SoldierData->HPDrop1, m_SoldierData->HPDrop2, m_SoldierData->HPDrop3}) {
            if (Roll() < (1.0f + hpDrop) * static_cast<float>(chance)) list.push_back(hp);
          }
        }
      }
      break;
  }
  // 7. The death drops
  if (mDrop) {
    // Added after the switch, so the strategy's death drops come on top in every kind of run. The
    // early return above skips them as well.
    std::vector<BattleDropData> dead = mDrop->GetDropDead();
    if (!dead.empty()) {
      engine::Log::Info("GGM.Log: dropDead.Count:" + std::to_string(dead.size()));
      list.insert(list.end(), dead.begin(), dead.end());
    }
  }
  // 8. Equipment drops noted
  for (const BattleDropData& d : list) {
    if (d.type != FoodType::eEquip) continue;
    // The payload can hold other types; std::get_if gives null for those instead of throwing. This
    // loop only logs and leaves the list unchanged.
    const auto* equip = std::get_if<LocalSaveParts::EquipOne>(&d.data);
    if (equip != nullptr && equip->EquipID > 300000) engine::Log::Info("battleDropData.type ");
  }
  return list;
}

void EntityMonsterBase::DropProps(std::vector<BattleDropData>& list, const TableTool::Character_Survivor& info,
                                  int32_t dropHpMax, int32_t dropBombMax, int32_t dropAgentiaMax) {
  // This switch covers every prop below, bombs, potions and the draw prop included, not just the
  // HP one.
  if (!GameLogic::BattleData().Challenge_RecoverHP()) return;
  const SideModeLink::Hooks& side = SideModeLink::Get();
  // Taken by reference, because the counts are shared across monsters: each increment below
  // tightens the caps for those killed later.
  SurvivorDropCounters& counters = side.SurvivorCounters();
  const EntityAttributeBase* a = m_EntityData != nullptr ? m_EntityData->attribute.get() : nullptr;
  const float hpDrop = a != nullptr ? a->Monster_HPDrop.Value : 0.0f;
  const float bombDrop = a != nullptr ? a->Monster_BombDrop.Value : 0.0f;
  const float agentiaDrop = a != nullptr ? a->Monster_AgentiaDrop.Value : 0.0f;
  bool taken = false;
  // 1. The HP prop: capped for soldiers, free for bosses.
  if (m_Type == EntityType::Soldier && counters.hpDropCount < dropHpMax) {
    // The cap is tested before the roll, so once it is reached soldiers no longer roll for this
    // prop.
    if (Roll() < (1.0f + hpDrop) * static_cast<float>(info.DropHP)) {
      list.push_back(Prop(3006));
      ++counters.hpDropCount;
      taken = true;
    }
  } else if (m_Type == EntityType::Boss) {
    // A boss neither looks at the cap nor adds to the count, so its drop takes nothing from the
    // soldiers' share.
    if (Roll() < (1.0f + hpDrop) * static_cast<float>(info.DropHP)) {
      list.push_back(Prop(3006));
      taken = true;
    }
  }
  // 2, 3. A bomb or a potion, never a second prop of the three.
  auto capped = [&](int32_t& count, int32_t max, const std::vector<int32_t>& kinds, float factor, int32_t chance) {
    // Each prop type has its own counter and its own cap, and a cap of 0 switches that type off.
    if (count >= max) return;
    const int32_t kind =
        kinds.empty() ? 0
                      : kinds[static_cast<size_t>(Zek::link::GameLogic::Random(0, static_cast<int32_t>(kinds.size())))];
    // The roll stands first in the condition, so it is made even when a prop has already been
    // taken and the number of random draws does not depend on taken.
    if (Roll() < (1.0f + factor) * static_cast<float>(chance) && !taken) {
      list.push_back(Prop(kind));
      ++count;
      taken = true;
    }
  };
  // Bombs are tried before potions, so a bomb that drops rules out the potion. An HP prop from
  // step 1 rules out both.
  capped(counters.bombDropCount, dropBombMax, side.DropBombs(), bombDrop, info.DropBomb);
  capped(counters.agentiaDropCount, dropAgentiaMax, side.DropAgentias(), agentiaDrop, info.DropAgentia);
  // 4. The draw prop.
  if (CurrentRunKind() != RunKind::Parkour) {
    // The draw prop ignores taken and can come together with one of the three above. Outside
    // parkour a boss in the final wave gets none.
    if (Roll() < static_cast<float>(info.DropChou) && !(m_Type == EntityType::Boss && side.IsFinalWave()))
      list.push_back(Prop(3009));
  } else if (m_Type == EntityType::Boss) {
    // In parkour a boss drops it without a roll, while the other monsters still roll for it below.
    list.push_back(Prop(3009));
  } else if (Roll() < static_cast<float>(info.DropChou)) {
    list.push_back(Prop(3009));
  }
}

void EntityMonsterBase::AddParkourBossDrop(std::vector<BattleDropData>& list) {
  // Gives the parkour boss its draw prop when it has no survivor row, since goodsList calls
  // DropProps only for monsters that have one.
  if (CurrentRunKind() == RunKind::Parkour && m_Type == EntityType::Boss) list.push_back(Prop(3009));
}

// ---- Difficulty scaling -------------------------------------------------------------------------------

void EntityMonsterBase::RaiseHolder(bool hp, float f, const std::string& before, const std::string& after) {
  if (m_EntityData == nullptr) return;
  EntityAttributeBase::ValueBase& holder = hp ? m_EntityData->attribute->HPValue : m_EntityData->attribute->AttackValue;
  // The log shows the resulting value for HP but the percentage for attack.
  auto shown = [&] { return hp ? holder.ValueLong() : holder.ValuePercent(); };
  engine::Log::Info(before + std::to_string(shown()));
  // Taken before the change, because OnHPUpdate below needs the maximum from before it.
  const int64_t previous = m_EntityData->attribute->HPValue.ValueLong();
  // Percentages are held in ten-thousandths. The step adds the present multiplier times f, which
  // compounds instead of simply summing: at 2500 the multiplier is 1.25, f = 0.2 adds 2500, and
  // the new 5000 means 1.5 = 1.25 * 1.2.
  const float multiplier = static_cast<float>(holder.ValuePercent()) / 10000.0f + 1.0f;
  holder.UpdateValuePercent(static_cast<int64_t>(multiplier * f * 10000.0f));
  if (hp) m_EntityData->OnHPUpdate(previous);
  engine::Log::Info(after + std::to_string(shown()));
}

void EntityMonsterBase::RaiseHP(float f, const std::string& before, const std::string& after) {
  RaiseHolder(true, f, before, after);
}
void EntityMonsterBase::RaiseAttack(float f, const std::string& before, const std::string& after) {
  RaiseHolder(false, f, before, after);
}

void EntityMonsterBase::ExcuteSoldierUp() {
  GameModeBase* mode = GameLogic::BattleData().ModeData();
  if (mode == nullptr || m_EntityData == nullptr) return;
  // 2. A challenge's extra goods
  std::vector<TableTool::GoodsData::GoodData> extra;
  if (GameLogic::BattleData().isEnterSourceChallenge()) {
    const std::string pref = PlayerPrefsEncrypt::GetString("udkey_challenge_MonsterAttributes", "");
    // A text of three characters or fewer counts as no extra goods.
    if (pref.size() > 3)
      for (const std::string& part : Split(pref, ',')) extra.push_back(TableTool::GoodsData::GetGoodData(part));
  }
  for (const std::string& text : mode->GetMonsterTmxAttributes()) {
    TableTool::GoodsData::GoodData record = TableTool::GoodsData::GetGoodData(text);
    // The elite factor applies to the mode's own value only, as the challenge extras are added
    // afterwards. An elite with 100 and an extra of 20 ends at 125 + 20 = 145.
    if (m_bElite && record.goodType == "HPMax%")
      record.value = static_cast<int64_t>(static_cast<float>(record.value) * 1.25f);
    // Extras only strengthen attributes that the mode already lists; one whose type has no
    // matching record has no effect.
    for (const auto& add : extra)
      if (add.wellFormed && add.goodType == record.goodType) record.value += add.value;
    m_EntityData->ExcuteAttributes(record);
  }
  // 3. The difficulty's HP drops
  const int32_t d = PlayerPrefsEncrypt::GetInt("DiffCult_HPDrop", 0);
  // The sign goes into the text as the operator, so 15 becomes "HPDrop% + 15" and -15 becomes
  // "HPDrop% - 15". A stored 0 applies nothing.
  if (d > 0) m_EntityData->ExcuteAttributes("HPDrop% + " + std::to_string(d));
  // Widened to 64 bits before negating, since the smallest 32-bit value has no positive
  // counterpart.
  if (d < 0) m_EntityData->ExcuteAttributes("HPDrop% - " + std::to_string(-static_cast<int64_t>(d)));
  // 4, 5. The boss's difficulty HP
  if (GameLogic::bossDiffHpFx > 0 && CurrentRoomID() == 30 && m_Type == EntityType::Boss)
    RaiseHP(-GameLogic::bossDiffHpFx, "hp before:", "hp end:");
  // Applies to every monster type and compounds with the boss step above, which passes a negative
  // f. A cut of 0.2 and then a rise of 0.1 multiply the boss's HP share by 0.8 * 1.1 = 0.88.
  if (GameLogic::monsterDiffHpAdd > 0)
    RaiseHP(GameLogic::monsterDiffHpAdd, "monsterDiff hp before:", "monsterDiff hp end:");
  // 6. An elite's DDA HP
  if (m_Type == EntityType::Soldier && m_bElite) {
    // Only elite soldiers are adjusted here; ordinary soldiers keep the values reached so far.
    if (DDALogic::MonsterHP > 0) RaiseHP(DDALogic::MonsterHP, "monsterDDA hp before:", "monsterDDA hp end:");
    if (DDALogic::MonsterATK > 0)
      RaiseAttack(DDALogic::MonsterATK, "monsterDDA attack before:", "monsterDDA attack end:");
  }
  // 7. A boss's DDA HP
  if (m_Type == EntityType::Boss) {
    if (DDALogic::BossHP > 0) RaiseHP(DDALogic::BossHP, "bossDDA hp before:", "bossDDA hp end:");
    if (DDALogic::BossATK > 0) RaiseAttack(DDALogic::BossATK, "bossDDA attack before:", "bossDDA attack end:");
  }
}

void EntityMonsterBase::ExcuteSoldierUpInSurvivor() {
  if (GameLogic::BattleData().ModeData() == nullptr || m_EntityData == nullptr) return;
  const std::optional<std::vector<std::string>> attributes = SideModeLink::Get().WaveAttributes();
  // No wave information ends the scaling here, including the difficulty steps at the end. A wave
  // with an empty attribute list still goes through them.
  if (!attributes) {
    engine::Log::Error("当前取到的波次信息为空");
    return;
  }
  const bool parkour = CurrentRunKind() == RunKind::Parkour;
  const bool soldier = m_Type == EntityType::Soldier;
  const bool survivorElite = IsSurvivorElite();
  const bool boss = m_Type == EntityType::Boss;
  for (const std::string& text : *attributes) {
    TableTool::GoodsData::GoodData record = TableTool::GoodsData::GetGoodData(text);
    if (record.goodType == "HPMax%") {
      // Ordinary soldiers take "HPMax%", and in parkour elite soldiers do as well. The condition
      // for "BossHPMax%" below mirrors this, so no soldier or boss receives both.
      if ((soldier && !survivorElite) || (parkour && soldier)) m_EntityData->ExcuteAttributes(record);
    } else if (record.goodType == "BossHPMax%") {
      // Renamed so that it is applied as the ordinary HP attribute; the separate name only decides
      // who receives it.
      record.goodType = "HPMax%";
      if ((survivorElite && !parkour) || boss) m_EntityData->ExcuteAttributes(record);
    } else {
      // Every other attribute goes to all monsters, whatever their type.
      m_EntityData->ExcuteAttributes(record);
    }
  }
  // The same cut as in ExcuteSoldierUp, but tied to room 20 instead of 30.
  if (GameLogic::bossDiffHpFx > 0 && CurrentRoomID() == 20 && boss)
    RaiseHP(-GameLogic::bossDiffHpFx, "hp before:", "hp end:");
  if (GameLogic::monsterDiffHpAdd > 0)
    RaiseHP(GameLogic::monsterDiffHpAdd, "monsterDiff hp before:", "monsterDiff hp end:");
}

// ---- Challenge skills ---------------------------------------------------------------------------------

void EntityMonsterBase::UpdateChallengeValue() {
  const std::string list = PlayerPrefsEncrypt::GetString("udkey_challenge_enemySkillList", "");
  if (list.empty()) return;
  const bool survivor = GameLogic::BattleData().isEnterSurvivor();
  // The id that the filters below compare; without entity data the class id stands in.
  const int32_t c = m_EntityData != nullptr ? m_EntityData->CharID : ClassID;
  for (const std::string& part : Split(list, '|')) {
    int32_t id = 0;
    try {
      size_t used = 0;
      id = std::stoi(part, &used);
      // std::stoi stops quietly at the first character that is no digit, so "12x" would pass as
      // 12. Comparing the consumed length rejects such a part, and empty parts throw and are
      // skipped too.
      if (used != part.size()) continue;
    } catch (...) {
      continue;
    }
    if (!survivor) {
      // Outside survivor-style runs some skills are held back by character id: from 5001 up the
      // three listed here, up to 4999 the single one on the next line. An id of exactly 5000 gets
      // them all.
      if (c >= 5001 && (id == 1020002 || id == 1020004 || id == 1020005)) continue;
      if (c <= 4999 && id == 1020003) continue;
    }
    // Repeats are not filtered, so an id listed twice reaches AddSkill twice.
    AddSkill(id);
  }
}
