/*
 * Carries a survivor pickup from its drop to its reward. Init stores the payload, runs the OnInit
 * hook and lands the pickup at once; BeAbsorb, Absorbing and AbsorbEnd pass the flight on to
 * FoodAbsorb, and OnGetGoods holds what each kind gives. Props also enter the
 * SpatialIndexManager's index during Init and do not move until ToCollect or AutoAbsorb sets
 * isCollect. The component types are registered by name during static initialisation.
 */
#include "maps/SurvivorFoodBase.h"

#include <any>
#include <charconv>

#include "battle/BattleModuleData.h"
#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "battle/links/ServiceLink.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityType.h"
#include "framework/driver/Updater.h"
#include "maps/FoodAbsorb.h"
#include "maps/GoodsBase.h"
#include "maps/SpatialIndexManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "tables/generated/LocalModels.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowUI.h"

using Zek::Util::Updater;

namespace {
// The crystal dungeon's crystals: a survivor prop that still flies to the
// hero at the end of its wave when it lies there, so that an elite's
// crystals are gathered even where the hero never passes.
class FoodSurvivorCrystal : public FoodSurvivorProp {
 protected:
  void OnInit() override {
    FoodSurvivorProp::OnInit();
    // Has to follow the base OnInit, which chooses a life itself and would overwrite a value set
    // earlier.
    dropLifeType = DropLifeType::CollectAfterWave;
    // Listed again with its life, in place of the entry just made.
    if (const auto& made = SideModeLink::Get().SurvivorItemMade) made(gameObject());
  }
};

template <class T>
void RegisterFood(const char* name) {
  engine::ComponentTypes::Register<T>(name).Field("FoodID", &T::FoodID);
}
const bool kSurvivorFoodBaseRegistered = [] {
  RegisterFood<Food2101>("Food2101");
  RegisterFood<Food2002>("Food2002");
  RegisterFood<Food2003>("Food2003");
  RegisterFood<Food2004>("Food2004");
  // Written out because RegisterFood lists FoodID only, and isGuidable is wanted here as well.
  engine::ComponentTypes::Register<FoodSurvivorProp>("FoodSurvivorProp")
      .Field("FoodID", &FoodSurvivorProp::FoodID)
      .Field("isGuidable", &FoodSurvivorProp::isGuidable);
  RegisterFood<Food3004>("Food3004");
  RegisterFood<Food3005>("Food3005");
  RegisterFood<FoodSurvivorAgentia>("FoodSurvivorAgentia");
  RegisterFood<FoodSurvivorBomb3101>("FoodSurvivorBomb3101");
  RegisterFood<FoodSurvivor3102>("FoodSurvivor3102");
  RegisterFood<FoodSurvivorProp3009>("FoodSurvivorProp3009");
  RegisterFood<FoodSurvivorCrystal>("FoodSurvivorCrystal");
  return true;
}();

// The body travels as a plain engine::GameObject pointer inside std::any, so a receiver must cast
// to exactly that type.
void NotifyFood(const char* name, engine::GameObject* body) {
  Facade::Instance()->SendNotification(name, std::any(body));
}
}  // namespace

SurvivorFoodBase::SurvivorFoodBase() {
  (void)kSurvivorFoodBaseRegistered;
  flight.maxAbsorbDuration = 1.0f;
}

const TableTool::Goods_food* SurvivorFoodBase::Row() const { return FoodAbsorb::Row(FoodID); }

int32_t SurvivorFoodBase::GetSound() const {
  // A food without a table row reports sound 0 instead of failing; CollectFx does the same.
  const auto* row = Row();
  return row != nullptr ? row->GetSound : 0;
}

int32_t SurvivorFoodBase::CollectFx() const {
  const auto* row = Row();
  return row != nullptr ? row->CollectFx : 0;
}

// The payload and kind are stored before the hooks run, so OnInit and OnDropEnd can already read
// them.
void SurvivorFoodBase::Init(FoodType kind, BattleDropData::Data payload) {
  data = std::move(payload);
  foodType = kind;
  flight.flyStartDelayTime = 0;
  // Asked here and not in the constructor, where a virtual call would not reach a subclass's
  // override.
  flight.maxAbsorbDuration = maxAbsorbDuration();
  OnInit();
  DropEnd();
}

void SurvivorFoodBase::AutoAbsorb() {
  OnAbsorb();
  BeAbsorb(GameLogic::Self());
}

// The flight logic lives in FoodAbsorb, which is a friend and so can reach the protected hooks and
// Row.
void SurvivorFoodBase::BeAbsorb(engine::GameObject* hero) { FoodAbsorb::BeAbsorb(*this, hero); }

void SurvivorFoodBase::Absorbing() { FoodAbsorb::Absorbing(*this); }

void SurvivorFoodBase::AbsorbEnd() { FoodAbsorb::AbsorbEnd(*this); }

std::vector<std::string> SurvivorFoodBase::GoodsStrings() const {
  std::vector<std::string> values = FoodAbsorb::RowStrings(FoodID);
  // These two foods keep the row's own first string even when they were made as gold.
  const bool healing = FoodID == 1001 || FoodID == 3006;
  if (!values.empty() && !healing && foodType == FoodType::eGold) {
    // Only an int32_t payload replaces the text: 7 turns the first string into "Gold + 7" and
    // leaves the rest. With another payload type the row's strings stand as they are.
    if (const int32_t* n = std::get_if<int32_t>(&data)) values[0] = "Gold + " + std::to_string(*n);
  }
  return values;
}

void SurvivorFoodBase::OnGetGoods(EntityHero& hero) { FoodAbsorb::Apply(hero, GoodsStrings()); }

// ---- Props --------------------------------------------------------------------------------------

void FoodSurvivorProp::OnInit() {
  // Holds the prop still: UpdateProcess advances the flight only while this flag is set.
  isCollect = false;
  SpatialIndexManager::Instance()->Insert(gameObject());
  // Cleared before OnDropEnd runs, so in parkour the guide is never asked to show this prop.
  if (GameLogic::BattleData().IsEnterParkourMode()) isGuidable = false;
  // In the sprint stretch of parkour the props wait for the end of the wave.
  const bool sprint = GameLogic::BattleData().IsEnterParkourMode() && SideModeLink::Get().ParkourSprint();
  dropLifeType = sprint ? DropLifeType::CollectAfterWave : DropLifeType::AlwaysExist;
  if (const auto& made = SideModeLink::Get().SurvivorItemMade) made(gameObject());
}

void FoodSurvivorProp::OnDropEnd() {
  transform()->SetRotation(engine::Quaternion::Identity());
  engine::Vector3 p = transform()->position();
  // x and z are drawn separately, so dropRadius 1 spreads props over a 2 x 2 square, up to about
  // 1.41 from the drop point at its corners.
  p.x += GameLogic::Random(-dropRadius, dropRadius);
  p.z += GameLogic::Random(-dropRadius, dropRadius);
  transform()->SetPosition(p);
  if (isGuidable) NotifyFood("BattleUI_GUIDE_SHOW", gameObject());
}

void FoodSurvivorProp::ToCollect() {
  OnAbsorb();
  BeAbsorb(GameLogic::Self());
  // Without this flag the flight would be started but UpdateProcess would never advance it.
  isCollect = true;
}

// The base version starts the flight but knows nothing of isCollect, so the flag is set here
// first.
void FoodSurvivorProp::AutoAbsorb() {
  isCollect = true;
  SurvivorFoodBase::AutoAbsorb();
}

void FoodSurvivorProp::AbsorbEnd() {
  isCollect = false;
  SurvivorFoodBase::AbsorbEnd();
  // Moved far below the map only after the base has ended the absorb, so that step still sees the
  // prop where it was caught.
  transform()->SetPosition({0, -9999, 0});
  if (isGuidable) NotifyFood("BattleUI_GUIDE_HIDE", gameObject());
}

// ---- Potion and boss chest ----------------------------------------------------------------------

void FoodSurvivorAgentia::OnInit() {
  FoodSurvivorProp::OnInit();
  if (!GameLogic::BattleData().IsEnterParkourMode()) NotifyFood("BattleUI_DROPTIP_SHOW", gameObject());
}

// Goes out in parkour too, where OnInit sent no show.
void FoodSurvivorAgentia::OnAbsorbStart() { NotifyFood("BattleUI_DROPTIP_HIDE", gameObject()); }

void FoodSurvivorAgentia::OnGetGoods(EntityHero& hero) {
  const auto* row = Row();
  if (row != nullptr && !row->Values.empty()) {
    int32_t skill = 0;
    const std::string& text = row->Values.front();
    // Reads the leading integer only. Text that does not start with a number, or one too large for
    // int32_t, sets an error and no skill is learned.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), skill);
    if (ec == std::errc()) hero.LearnSkill(skill);
  }
  // Sent whether or not a skill was learned; the payload is an int32_t.
  Facade::Instance()->SendNotification("BATTLE_NORMAL_TIP", std::any(FoodID));
}

void FoodSurvivorProp3009::OnGetGoods(EntityHero&) {
  ServiceLink::Get().dotLogStrMsg(8025, "RoomTest FoodSurvivorProp3009 BattleBossChou");
  WindowUI::ShowWindow(static_cast<WindowID>(kWindowBattleBossChou));
}

// ---- Special props ------------------------------------------------------------------------------

void FoodSurvivor3102::OnGetGoods(EntityHero&) { SpatialIndexManager::Instance()->CollectAllEnergy(); }

// Returned by reference, so assigning to it replaces the hit for all bombs.
std::function<void(EntityBase*, EntityBase*, int64_t)>& FoodSurvivorBomb3101::SkillHit() {
  static std::function<void(EntityBase*, EntityBase*, int64_t)> hit =
      [](EntityBase* source, EntityBase* target, int64_t hp) { GameLogic::SendHit_Skill(source, target, hp); };
  return hit;
}

void FoodSurvivorBomb3101::OnGetGoods(EntityHero& hero) {
  GameLogic::PlayEffect(6310004, hero.position());
  // The effect above plays even when the hero has no attributes to compute damage from; the hits
  // need them.
  if (hero.m_EntityData == nullptr || hero.m_EntityData->attribute == nullptr) return;
  const auto attack = static_cast<float>(hero.m_EntityData->attribute->AttackValue.ValueLong());
  // The same area query as the map bomb's: the living of the other side.
  const std::vector<EntityBase*> around = Goods2018::Around()(hero, bombRadius);
  // The list is this function's own, so a hit that changes the battle's entity lists does not
  // disturb the loop.
  for (EntityBase* e : around) {
    if (e == nullptr) continue;
    // Tested before the soldier case, so an elite that is also a soldier takes the attack damage
    // instead of losing its full health. An attack of 150 gives 150 * 20 = 3000, sent as -3000
    // because a loss is negative.
    if (e->Type() == EntityType::Boss || e->IsSurvivorElite()) {
      DamageTrackerMgr::Instance().SetDamageName("FoodSurvivorBomb3101");
      SkillHit()(&hero, e, -static_cast<int64_t>(attack * toBossDamageMul));
    } else if (e->Type() == EntityType::Soldier) {
      // The hit equals the soldier's full health, whatever it has left; without entity data it is
      // 0.
      const int64_t maxHP = e->m_EntityData != nullptr ? e->m_EntityData->MaxHP : 0;
      DamageTrackerMgr::Instance().SetDamageName("FoodSurvivorBomb3101");
      SkillHit()(&hero, e, -maxHP);
    }
  }
}
