// The scripts' face of the run record, the class "BattleModuleData": the
// record itself comes from HoldManager.BattleData() (one for the whole
// application, so a plain object). Its mode and source, the chosen chapter,
// source and difficulty, the room and kill counters, the currencies and
// loot, the boss HP bar, revives, rewards and the first shop, the activity
// and the challenge hooks, and its fields. Modes and sources go as their
// numbers, items in the scripts' dictionary form (the JSON text of the map),
// an event body as any script value. The mode data object and the challenge
// go as handles through the record: nil when there is none, and nil once the
// record holds another. A script sets the mode data to nil or to a mode
// object it made with GameModeLevel.New() or GameModeGold1.New(); the record
// then owns that object.
#include <algorithm>
#include <any>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleModuleData.h"
#include "battle/ChallengeModeBase.h"
#include "battle/GameModeBase.h"
#include "battle/GameModeGold1.h"
#include "battle/GameModeLevel.h"
#include "battle/HoldManager.h"
#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "platform/script/LuaVectorValue.h"
#include "save/LocalSave.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Soldier_soldierModel.h"

namespace {

using D = BattleModuleData;
using Mode = BattleModuleData::GameMode;
using Source = BattleModuleData::BattleSource;

const bool kHoldFace = ScriptBindings::Face("HoldManager", "BattleData");

const bool kRunRecordFace = ScriptBindings::Face("BattleModuleData", R"(
  -- Mode and source.
  SetMode GetMode SetBattleSource isEnterSourceMain isEnterSourceMatch isEnterSourceChallenge
  IsEnterMainChapter IsEnterMaterialDungeon IsEnterGoldDungeon IsEnterCrystalDungeon IsEnterParkourMode
  isEnterSurvivor ResetInitData IsHeroMode
  -- Chosen chapter, source and difficulty.
  Level_CurrentStage InitState RemoveStageLocal Level_CurrentSource CurrentDungeonDifficulty InitSwData
  -- Room and counters.
  SetLayer GetLayer AddHittedCount GetHittedCount AddKillMonsters AddKillBoss GetKillMonsters GetKillBoss
  GetGameTime Battle_ad_use GetPassBossRoom Win SetWin
  -- Currencies and loot.
  AddGold GetGold AddCrystal GetCrystal AddDiamond GetDiamond UpdateGoldUI UpdateCrystalUI AddEquip
  AddEquipInternal GetEquips
  -- Boss HP bar, revives, rewards and the first shop.
  AddBossMaxHP BossChangeHP BossHPClear GetBossHPPercent SetRebornCount GetRebornCount GetCanReborn
  UseReborn GetRewardLayer SetRewardType GetRewardType InitFirstShop InitShop GetFirstShopBuy SetFirstShopBuy
  -- Activity and challenge.
  ActiveID GetActiveLayer Challenge_Init Challenge_UpdateMode Challenge_MainUpdateMode Challenge_Start
  Challenge_DeInit Challenge_ismainchallenge Challenge_GetEvent Challenge_SendEvent Challenge_GetSuccessString
  Challenge_GetConditions Challenge_RecoverHP Challenge_DropExp Challenge_AttackEnable
  Challenge_BombermanEnable Challenge_BombermanTime Challenge_MonsterHide Challenge_MonsterHideRange
  Challenge_MonsterDead Challenge_GetRewards Challenge_SetUIParent Reset TestEnterDungeonMode
  -- Fields.
  layer diamond mLevel_CurrentStage mLevel_CurrentSource mRebornCount gold crystal mEquips
  battle_ad_use_count mRewardType reward_layer BossMaxHP BossCurrentHP hittedcounts killmonsters killboss
  game_starttime mMode activeid currentDungeonDifficulty bWin mFirstShopBuy is_survivor_init
  is_survivor_mode PassBossRoomCount SwOutputRate mEnterSource mChallenge mModeData
)");

// The run's mode data object, by its operations.
const bool kModeDataFace = ScriptBindings::Face("GameModeBase", R"(
  GetMonsterTmxAttributes GetMapAttributes GetTmxIds GetMaxLayer GetMapStandardDefence GetDropData
  GetDropDataGold GetDropDataEquipExp
)");
const bool kModeLevelFace = ScriptBindings::Face("GameModeLevel", "New");
const bool kModeGold1Face = ScriptBindings::Face("GameModeGold1", "New");

// An item in the scripts' dictionary form.
std::string ItemText(const LocalSave::EquipOne& item) { return LocalSave::EquipToDict(item).dump(); }
std::vector<std::string> ItemTexts(const std::vector<LocalSave::EquipOne>& items) {
  std::vector<std::string> out;
  for (const auto& item : items) out.push_back(ItemText(item));
  return out;
}
// A dictionary text as an item; nothing when it is not a map.
std::optional<LocalSave::EquipOne> Item(const std::string& text) {
  const nlohmann::json map = nlohmann::json::parse(text, nullptr, false);
  if (!map.is_object()) return std::nullopt;
  return LocalSave::DictToEquip(map);
}

// A challenge event's value as the scripts see it: a script value, a
// number, a text or a flag; nil for anything else.
void PushEvent(lua_State* L, const std::any& value) {
  if (const auto* ref = std::any_cast<engine::LuaRef>(&value)) {
    ref->Push(L);
  } else if (const auto* i = std::any_cast<int32_t>(&value)) {
    lua_pushnumber(L, *i);
  } else if (const auto* f = std::any_cast<float>(&value)) {
    lua_pushnumber(L, *f);
  } else if (const auto* s = std::any_cast<std::string>(&value)) {
    lua_pushlstring(L, s->data(), s->size());
  } else if (const auto* b = std::any_cast<bool>(&value)) {
    lua_pushboolean(L, *b ? 1 : 0);
  } else {
    lua_pushnil(L);
  }
}

struct EventOf {
  std::any value;
};

// A value the scripts send with a challenge event: a text, a whole number,
// another number or a flag becomes the C++ value the challenge reads (the
// names, scores and skill ids of the match); anything else stays the
// scripts' own value.
std::any ScriptEventBody(lua_State* L, const engine::LuaRef& body) {
  const int type = body.type();
  if (type != LUA_TSTRING && type != LUA_TNUMBER && type != LUA_TBOOLEAN) return body;
  body.Push(L);
  std::any value;
  if (type == LUA_TSTRING) {
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    value = std::string(text != nullptr ? text : "", length);
  } else if (type == LUA_TBOOLEAN) {
    value = lua_toboolean(L, -1) != 0;
  } else {
    const double number = lua_tonumber(L, -1);
    if (std::floor(number) == number && std::fabs(number) < 9.0e15)
      value = static_cast<int64_t>(number);
    else
      value = number;
  }
  lua_pop(L, 1);
  return value;
}

// What the record holds now, found again at each use: the held object only
// while the record still holds that one.
template <typename T>
struct HeldBy {
  T* object = nullptr;
  T* (*current)() = nullptr;
};
GameModeBase* CurrentModeData() { return HoldManager::BattleData().ModeData(); }
ChallengeModeBase* CurrentChallenge() { return HoldManager::BattleData().Challenge(); }

// Mode objects the scripts made and have not handed to the record yet, each
// with its own number (a later object may take the memory of a dropped
// one). Only the latest few are kept: an older one is dropped and its handle
// then answers nil.
constexpr std::size_t kMadeModesKept = 4;
struct MadeMode {
  std::unique_ptr<GameModeBase> mode;
  uint64_t serial = 0;
};
std::vector<MadeMode>& MadeModes() {
  static auto* made = new std::vector<MadeMode>;  // lives as long as the scripts
  return *made;
}
// The number of a waiting made object; 0 for any other.
uint64_t SerialOf(const GameModeBase* mode) {
  for (const MadeMode& m : MadeModes())
    if (m.mode.get() == mode) return m.serial;
  return 0;
}
// A handle to a mode object: it answers while the object is the record's or
// still waits to be handed over.
template <typename T>
void PushMode(lua_State* L, T* mode) {
  engine::LuaBinding::PushHandle<T>(L, [mode, serial = SerialOf(mode)]() -> T* {
    return CurrentModeData() == mode || (serial != 0 && SerialOf(mode) == serial) ? mode : nullptr;
  });
}
// The record's mode data as the field shows it; a script writes nil or a
// mode object handle into it.
struct ModeDataOf {
  GameModeBase* mode = nullptr;
};
template <typename T>
ModeDataOf MakeMode() {
  static uint64_t serials = 0;
  auto& made = MadeModes();
  if (made.size() >= kMadeModesKept) made.erase(made.begin());
  made.push_back({std::make_unique<T>(), ++serials});
  return {made.back().mode.get()};
}
// Hands `mode` to the record: nil takes the mode data away, the record's own
// object stays, a made one moves into the record.
void SetModeData(D& d, ModeDataOf value) {
  if (value.mode == d.ModeData()) return;
  if (value.mode == nullptr) {
    d.SetModeData(nullptr);
    return;
  }
  auto& made = MadeModes();
  auto it = std::find_if(made.begin(), made.end(), [&](const MadeMode& m) { return m.mode.get() == value.mode; });
  if (it == made.end()) return;  // a live handle is always the record's or a made one
  std::unique_ptr<GameModeBase> owned = std::move(it->mode);
  made.erase(it);
  d.SetModeData(std::move(owned));
}

// A drop settings record as {EquipProb = }.
struct DropSettings {
  DropManager::DropData data;
};

// A monster's soldier row, named by its id.
const TableTool::Soldier_soldier& SoldierRow(int32_t id) {
  const auto* row = TableTool::LocalModelManager::Instance().Soldier_soldier()->GetBeanById(id);
  if (row == nullptr) throw std::runtime_error("no soldier row " + std::to_string(id));
  return *row;
}

}  // namespace

namespace engine {

template <>
struct LuaValue<EventOf> {
  static void Push(lua_State* L, const EventOf& e) { PushEvent(L, e.value); }
};

template <typename T>
struct LuaValue<HeldBy<T>> {
  static void Push(lua_State* L, const HeldBy<T>& held) {
    if (held.object == nullptr) {
      lua_pushnil(L);
      return;
    }
    LuaBinding::PushHandle<T>(
        L, [object = held.object, current = held.current]() -> T* { return current() == object ? object : nullptr; });
  }
  static bool Read(lua_State*, int, HeldBy<T>&, std::string& problem) {
    problem = "the field is read-only";
    return false;
  }
};

template <>
struct LuaValue<ModeDataOf> {
  static void Push(lua_State* L, const ModeDataOf& m) {
    if (m.mode == nullptr) {
      lua_pushnil(L);
    } else if (auto* level = dynamic_cast<GameModeLevel*>(m.mode)) {
      PushMode(L, level);
    } else if (auto* gold = dynamic_cast<GameModeGold1*>(m.mode)) {
      PushMode(L, gold);
    } else {
      PushMode(L, m.mode);
    }
  }
  // nil, or a live mode object.
  static bool Read(lua_State* L, int index, ModeDataOf& out, std::string& problem) {
    if (lua_isnil(L, index)) {
      out.mode = nullptr;
      return true;
    }
    out.mode = static_cast<GameModeBase*>(LuaObjects::To(L, index, LuaObjects::Find(typeid(GameModeBase)), problem));
    return out.mode != nullptr;
  }
};

template <>
struct LuaValue<DropSettings> {
  static void Push(lua_State* L, const DropSettings& d) {
    lua_createtable(L, 0, 1);
    lua_pushnumber(L, d.data.EquipProb);
    lua_setfield(L, -2, "EquipProb");
  }
};

}  // namespace engine

namespace {

void RegisterBattleModuleDataLuaBindings() {
  using engine::LuaBinding;
  LuaBinding::Class<HoldManager>("HoldManager")
      .Static(
          "BattleData", +[]() -> D* { return &HoldManager::BattleData(); });
  auto c = LuaBinding::Class<D>("BattleModuleData");
  // Mode and source.
  c.Method("SetMode", &D::SetMode)
      .Method("GetMode", &D::GetMode)
      .Method("SetBattleSource", &D::SetBattleSource)
      .Method("isEnterSourceMain", &D::isEnterSourceMain)
      .Method("isEnterSourceMatch", &D::isEnterSourceMatch)
      .Method("isEnterSourceChallenge", &D::isEnterSourceChallenge)
      .Method("IsEnterMainChapter", &D::IsEnterMainChapter)
      .Method("IsEnterMaterialDungeon", &D::IsEnterMaterialDungeon)
      .Method("IsEnterGoldDungeon", &D::IsEnterGoldDungeon)
      .Method("IsEnterCrystalDungeon", &D::IsEnterCrystalDungeon)
      .Method("IsEnterParkourMode", &D::IsEnterParkourMode)
      .Method("isEnterSurvivor", &D::isEnterSurvivor)
      .Method("ResetInitData", &D::ResetInitData)
      .Overloads(
          "IsHeroMode", +[](D& d) { return d.IsHeroMode(); }, +[](D& d, int32_t stage) { return d.IsHeroMode(stage); });
  // Chosen chapter, source and difficulty: read-write properties.
  c.Property<int32_t>(
       "Level_CurrentStage", +[](D& d) { return d.Level_CurrentStage(); },
       +[](D& d, int32_t v) { d.SetLevel_CurrentStage(v); })
      .Property<int32_t>(
          "Level_CurrentSource", +[](D& d) { return d.Level_CurrentSource(); },
          +[](D& d, int32_t v) { d.SetLevel_CurrentSource(v); })
      .Property<int32_t>(
          "CurrentDungeonDifficulty", +[](D& d) { return d.CurrentDungeonDifficulty(); },
          +[](D& d, int32_t v) { d.SetCurrentDungeonDifficulty(v); })
      .Property<int32_t>(
          "ActiveID", +[](D& d) { return d.ActiveID(); }, +[](D& d, int32_t v) { d.SetActiveID(v); })
      .Method("InitState", &D::InitState)
      .Method("RemoveStageLocal", &D::RemoveStageLocal)
      .Method("InitSwData", &D::InitSwData);
  // Room and counters.
  c.Method("SetLayer", &D::SetLayer)
      .Method("GetLayer", &D::GetLayer)
      .Method("AddHittedCount", &D::AddHittedCount)
      .Overloads(
          "GetHittedCount", +[](D& d) { return d.GetHittedCount(); },
          +[](D& d, int32_t layer) { return d.GetHittedCount(layer); })
      .Method("AddKillMonsters", &D::AddKillMonsters)
      .Method("AddKillBoss", &D::AddKillBoss)
      .Overloads(
          "GetKillMonsters", +[](D& d) { return d.GetKillMonsters(); },
          +[](D& d, int32_t id) { return d.GetKillMonsters(id); })
      .Overloads(
          "GetKillBoss", +[](D& d) { return d.GetKillBoss(); }, +[](D& d, int32_t id) { return d.GetKillBoss(id); })
      .Method("GetGameTime", &D::GetGameTime)
      .Method("Battle_ad_use", &D::Battle_ad_use)
      .Method("GetPassBossRoom", &D::GetPassBossRoom)
      .Method("Win", &D::Win)
      .Method("SetWin", &D::SetWin);
  // Currencies and loot.
  c.Method("AddGold", &D::AddGold)
      .Method("GetGold", &D::GetGold)
      .Method("AddCrystal", &D::AddCrystal)
      .Method("GetCrystal", &D::GetCrystal)
      .Method("AddDiamond", &D::AddDiamond)
      .Method("GetDiamond", &D::GetDiamond)
      .Method("UpdateGoldUI", &D::UpdateGoldUI)
      .Method("UpdateCrystalUI", &D::UpdateCrystalUI)
      .Function(
          "AddEquip",
          +[](D& d, std::string dict) {
            if (auto item = Item(dict)) d.AddEquip(*item);
          })
      .Function(
          "AddEquipInternal",
          +[](D& d, std::string dict) {
            if (auto item = Item(dict)) d.AddEquipInternal(*item);
          })
      .Function(
          "GetEquips", +[](D& d) { return ItemTexts(d.GetEquips()); });
  // Boss HP bar, revives, rewards and the first shop.
  c.Method("AddBossMaxHP", &D::AddBossMaxHP)
      .Method("BossChangeHP", &D::BossChangeHP)
      .Method("BossHPClear", &D::BossHPClear)
      .Method("GetBossHPPercent", &D::GetBossHPPercent)
      .Method("SetRebornCount", &D::SetRebornCount)
      .Method("GetRebornCount", &D::GetRebornCount)
      .Method("GetCanReborn", &D::GetCanReborn)
      .Method("UseReborn", &D::UseReborn)
      .Method("GetRewardLayer", &D::GetRewardLayer)
      .Method("SetRewardType", &D::SetRewardType)
      .Method("GetRewardType", &D::GetRewardType)
      .Method("InitFirstShop", &D::InitFirstShop)
      .Method("InitShop", &D::InitShop)
      .Method("GetFirstShopBuy", &D::GetFirstShopBuy)
      .Method("SetFirstShopBuy", &D::SetFirstShopBuy);
  // Activity and challenge.
  c.Overloads(
       "GetActiveLayer", +[](D& d) { return d.GetActiveLayer(); },
       +[](D& d, int32_t layer) { return d.GetActiveLayer(layer); },
       +[](D&, std::string stagelevel, int32_t layer) { return D::GetActiveLayer(stagelevel, layer); })
      .Method("Challenge_Init", &D::Challenge_Init)
      .Overloads(
          "Challenge_UpdateMode", +[](D& d, int32_t id) { d.Challenge_UpdateMode(id); },
          +[](D& d, int32_t id, Source source) { d.Challenge_UpdateMode(id, source); })
      .Method("Challenge_MainUpdateMode", &D::Challenge_MainUpdateMode)
      .Method("Challenge_Start", &D::Challenge_Start)
      .Method("Challenge_DeInit", &D::Challenge_DeInit)
      .Method("Challenge_ismainchallenge", &D::Challenge_ismainchallenge)
      .Function(
          "Challenge_GetEvent", +[](D& d, std::string name) { return EventOf{d.Challenge_GetEvent(name)}; })
      .Function(
          "Challenge_SendEvent",
          +[](D& d, std::string name, engine::LuaRef body) {
            std::any value;
            if (body.valid())
              if (engine::LuaState* state = LuaClient::GetMainState()) value = ScriptEventBody(state->L(), body);
            d.Challenge_SendEvent(name, value);
          })
      .Method("Challenge_GetSuccessString", &D::Challenge_GetSuccessString)
      .Method("Challenge_GetConditions", &D::Challenge_GetConditions)
      .Method("Challenge_RecoverHP", &D::Challenge_RecoverHP)
      .Method("Challenge_DropExp", &D::Challenge_DropExp)
      .Method("Challenge_AttackEnable", &D::Challenge_AttackEnable)
      .Method("Challenge_BombermanEnable", &D::Challenge_BombermanEnable)
      .Method("Challenge_BombermanTime", &D::Challenge_BombermanTime)
      .Method("Challenge_MonsterHide", &D::Challenge_MonsterHide)
      .Method("Challenge_MonsterHideRange", &D::Challenge_MonsterHideRange)
      .Method("Challenge_MonsterDead", &D::Challenge_MonsterDead)
      .Method("Challenge_GetRewards", &D::Challenge_GetRewards)
      .Method("Challenge_SetUIParent", &D::Challenge_SetUIParent)
      .Method("Reset", &D::Reset)
      .Static("TestEnterDungeonMode", &D::TestEnterDungeonMode);
  // Fields.
  c.Field("layer", &D::layer)
      .Field("diamond", &D::diamond)
      .Field("mLevel_CurrentStage", &D::mLevel_CurrentStage)
      .Field("mLevel_CurrentSource", &D::mLevel_CurrentSource)
      .Field("mRebornCount", &D::mRebornCount)
      .Field("gold", &D::gold)
      .Field("crystal", &D::crystal)
      .Property<std::vector<std::string>>(
          "mEquips", +[](D& d) { return ItemTexts(d.mEquips); })
      .Field("battle_ad_use_count", &D::battle_ad_use_count)
      .Field("mRewardType", &D::mRewardType)
      .Field("reward_layer", &D::reward_layer)
      .Field("BossMaxHP", &D::BossMaxHP)
      .Field("BossCurrentHP", &D::BossCurrentHP)
      .Field("hittedcounts", &D::hittedcounts)
      .Field("killmonsters", &D::killmonsters)
      .Field("killboss", &D::killboss)
      .Field("game_starttime", &D::game_starttime)
      .Field("mMode", &D::mMode)
      .Field("activeid", &D::activeid)
      .Field("currentDungeonDifficulty", &D::currentDungeonDifficulty)
      .Field("bWin", &D::bWin)
      .Field("mFirstShopBuy", &D::mFirstShopBuy)
      .Field("is_survivor_init", &D::is_survivor_init)
      .Field("is_survivor_mode", &D::is_survivor_mode)
      .Field("PassBossRoomCount", &D::PassBossRoomCount)
      .Field("SwOutputRate", &D::SwOutputRate)
      .Field("mEnterSource", &D::mEnterSource)
      .Property<HeldBy<ChallengeModeBase>>(
          "mChallenge",
          +[](D& d) {
            return HeldBy<ChallengeModeBase>{d.Challenge(), &CurrentChallenge};
          })
      .Property<ModeDataOf>(
          "mModeData", +[](D& d) { return ModeDataOf{d.ModeData()}; }, &SetModeData);
  // The mode data object; a monster row is named by its soldier id.
  using G = GameModeBase;
  LuaBinding::Class<G>("GameModeBase")
      .Method("GetMonsterTmxAttributes", &G::GetMonsterTmxAttributes)
      .Method("GetMapAttributes", &G::GetMapAttributes)
      .Method("GetTmxIds", &G::GetTmxIds)
      .Method("GetMaxLayer", &G::GetMaxLayer)
      .Method("GetMapStandardDefence", &G::GetMapStandardDefence)
      .Function(
          "GetDropData", +[](G& g) { return DropSettings{g.GetDropData()}; })
      .Function(
          "GetDropDataGold", +[](G& g, int32_t soldierId) { return g.GetDropDataGold(SoldierRow(soldierId)); })
      .Function(
          "GetDropDataEquipExp", +[](G& g, int32_t soldierId) { return g.GetDropDataEquipExp(SoldierRow(soldierId)); });
  // The two kinds of mode object, made by the scripts for the record.
  LuaBinding::Class<GameModeLevel>("GameModeLevel").Base<G>().Static("New", &MakeMode<GameModeLevel>);
  LuaBinding::Class<GameModeGold1>("GameModeGold1").Base<G>().Static("New", &MakeMode<GameModeGold1>);
  // The challenge's rules, for the runs that have one.
  using C = ChallengeModeBase;
  LuaBinding::Class<C>("ChallengeModeBase")
      .Method("Start", &C::Start)
      .Method("DeInit", &C::DeInit)
      .Method("GetSuccessString", &C::GetSuccessString)
      .Method("GetConditions", &C::GetConditions)
      .Method("MonsterDead", &C::MonsterDead)
      .Method("GetRewards", &C::GetRewards)
      .Field("RecoverHP", &C::RecoverHP)
      .Field("DropExp", &C::DropExp)
      .Field("AttackEnable", &C::AttackEnable)
      .Field("BombermanEnable", &C::BombermanEnable)
      .Field("BombermanTime", &C::BombermanTime)
      .Field("bMonsterHide", &C::bMonsterHide)
      .Field("mHideRange", &C::mHideRange)
      .Field("mParent", &C::mParent);
}

const bool kRunRecordBindings = ScriptBindings::Add("BattleModuleData", [] { RegisterBattleModuleDataLuaBindings(); });

}  // namespace
