// EntityData's routing of named changes (attribute strings) to pets, the
// hero's level-up attributes, the attribute set, the run's hero attributes,
// the names with side effects and the extra names; its healing formulas; and
// its skill tags.
#include <cmath>
#include <string>
#include <unordered_set>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/SelfAttributeData.h"
#include "framework/data/GameConfig.h"
#include "framework/events/EventCenter.h"
#include "framework/events/Msgs.h"
#include "framework/links/SdkManager.h"
#include "framework/startup/GameDebugger.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "stage_tables/StageTables.h"

namespace {

using Zek::Util::MathZek;

// True only if something follows the prefix: "Baby:" alone does not match, so the substr calls in
// ExcuteAttributes never yield an empty name.
bool HasPrefix(std::string_view name, std::string_view prefix) {
  return name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix;
}

// Cuts toward zero and saturates. A cast of NaN or of a float at or beyond 2^63 is undefined in
// C++, so those cases are answered before the cast: NaN gives 0, larger magnitudes give the
// nearest int64 limit.
int64_t Trunc(float f) {
  if (std::isnan(f)) return 0;
  if (f >= 9.2233720368547758e18f) return INT64_MAX;
  if (f <= -9.2233720368547758e18f) return INT64_MIN;
  return static_cast<int64_t>(f);
}

// The names that are not attributes of the set and that this class acts on.
const std::unordered_set<std::string_view>& ExtraNames() {
  // IsKnownName accepts a text by this set, so a new branch in ExcuteExtraName needs its name here
  // as well, or CheckAttributeString may turn the text away before it gets there. The views point
  // at string literals, which outlive the set.
  static const std::unordered_set<std::string_view> names = {"activeSkillAdd%",
                                                             "activeSkillInitial%",
                                                             "UpgradeSystemSkillsValuePercent%",
                                                             "Crystal",
                                                             "HPRecoverFixed",
                                                             "HPRecoverFixed%",
                                                             "HPRecover",
                                                             "HPRecover%",
                                                             "HPRecoverBase%",
                                                             "AddBabySkill",
                                                             "encirclSpeed%",
                                                             "BabyArgs",
                                                             "BulletSpeed%",
                                                             "SideBulletAngle",
                                                             "AllSpeed%",
                                                             "Gold",
                                                             "Exp",
                                                             "SurvivorGold",
                                                             "AgentiaDrop%",
                                                             "HPDrop%",
                                                             "BombDrop%",
                                                             "MaxLevel",
                                                             "BodyHitParentAttack%",
                                                             "AttackParentAttack%",
                                                             "Invincible",
                                                             "AttackNum",
                                                             "AttackSpeed%_Buff"};
  return names;
}

void DispatchAttributeChange(EntityBase* entity) {
  GameEvents::Msgs::MSGOnEntityAttributeChange message;
  message.entity = entity;
  GameEvents::EventCenter::Dispatch(message);
}

}  // namespace

// ---- Routing ---------------------------------------------------------------------------------------------

void EntityData::ExcuteAttributes(std::string_view name, int64_t value) {
  // Percent names carry ten-thousandths here, so 2500 means 25%. A pet's attribute is kept as
  // text, so a percent goes back to its written form first: 2500 becomes 25, and anything under
  // 100 in size becomes 0.
  if (HasPrefix(name, "Baby:")) {
    // 1. Back to the written number for a percent name.
    if (name.find('%') != std::string_view::npos) value /= 100;
    // The 5 is the length of "Baby:"; the 8 used for "LevelUp:" below follows the same rule.
    ExcuteBabyAttributes(name.substr(5), value);
  } else if (HasPrefix(name, "EquipBaby:")) {
    // 2. Pet equipment is read elsewhere
    return;
  } else if (HasPrefix(name, "LevelUp:") && m_Entity != nullptr && m_Entity->IsHeroObject()) {
    // 3. The hero's level-up attributes
    m_Entity->ExcuteLevelUpAttributes(name.substr(8), value);
    // This path returns before the common message at the end, so it sends its own. For an entity
    // that is not the hero, a "LevelUp:" name falls through to the last branch with its prefix
    // still on.
    DispatchAttributeChange(m_Entity);
    return;
  } else {
    // 4. The attribute set, then the hero's own
    bool handled = attribute->Excute(name, value);
    // The run's hero attributes are tried only for a value of 1 or more that the set did not take.
    // Zero and negative changes skip them and go on to ExcuteExtraName.
    if (!handled && value >= 1) handled = SelfAttributeData::Instance().Excute(name, value);
    // 5. The first matching side effect only.
    if (name == "BodyScale%") {
      // Must follow attribute->Excute above, because it reads the new total from the set and not
      // this change.
      UpdateBodyScale();
    } else if (name == "AttackSpeed%") {
      if (m_Entity == nullptr || !m_Entity->m_AniCtrl) {
        GameDebugger::Log("m_Entity.m_AniCtrl is null");
      } else if (!m_Entity->m_AniCtrl->HasStateController()) {
        GameDebugger::Log("m_Entity.m_AniCtrl。mAniCtrlBase is null");
      } else {
        // The controller is given this change alone as a ratio, not the summed attribute: 2500
        // arrives as 0.25.
        m_Entity->m_AniCtrl->UpdateAttackSpeed(static_cast<float>(value) / 10000.0f);
      }
    } else if (name == "AttackSpeed%_Buff") {
      // Without a controller the buff's weapon speed is skipped silently, unlike the logged case
      // above.
      if (m_Entity != nullptr && m_Entity->m_AniCtrl && m_Entity->m_AniCtrl->HasStateController()) {
        m_Entity->m_AniCtrl->UpdateWeaponSpeed(static_cast<float>(value) / 10000.0f);
      }
    } else if (name == "BabyCountAttack%") {
      // The pet count is read at the time of the call. With 3 pets, a value of 500 becomes an
      // "Attack%" change of 1500. The nested call runs the whole routing, so for the hero the
      // change message goes out there and once more at the end of this call.
      const int32_t n = GetBabyCount();
      if (n >= 1) ExcuteAttributes("Attack%", value * n);
    } else {
      // For this name the value is a whole written percent, not ten-thousandths, which is how
      // ChangeHP sends it. 25 is turned into the text "HPAdd% + 25", and -25 into "HPAdd% + -25",
      // then parsed like any other entry. Values beyond 99 either way add no such change.
      if (name == "HP2HPAdd%" && value >= -99 && value <= 99) {
        ExcuteAttributes(TableTool::GoodsData::GetGoodData("HPAdd% + " + std::to_string(value)));
      }
      // Same rule as for "BabyCountAttack%": the value times the current pet count, and nothing
      // without pets.
      if (name == "BabyCountAttackSpeed%") {
        const int32_t n = GetBabyCount();
        if (n >= 1) ExcuteAttributes("AttackSpeed%", value * n);
      }
    }
    // 6. The extra names
    if (!handled) ExcuteExtraName(name, value);
  }
  // 7. The hero told
  if (m_Entity != nullptr && m_Entity->IsSelf()) DispatchAttributeChange(m_Entity);
}

// Reached only when neither attribute set took the name. A name without a branch does nothing
// here; "AttackSpeed%_Buff" is such a one, its work being done in ExcuteAttributes.
void EntityData::ExcuteExtraName(std::string_view name, int64_t value) {
  // Ten-thousandths to a ratio: 1500 gives 0.15. Only the percent branches use it; the others take
  // the raw value.
  const float ratio = static_cast<float>(value) / 10000.0f;
  if (name == "activeSkillAdd%") {
    activeSkillEnergyAddPercent += ratio;
  } else if (name == "activeSkillInitial%") {
    activeSkillInitialValuePercent += ratio;
  } else if (name == "UpgradeSystemSkillsValuePercent%") {
    // Listeners get this change only, and they run before the sum grows, so one that reads the
    // field sees the old total.
    if (m_Entity != nullptr) m_Entity->OnUpgradeSystemSkillsValuePercentAction.Invoke(ratio);
    UpgradeSystemSkillsValuePercent += ratio;
  } else if (name == "Crystal") {
    GameLogic::BattleData().AddCrystal(static_cast<float>(value));
  } else if (name == "HPRecoverFixed") {
    // Goes straight to the recover call, so none of the healing bonuses of Attribute_HP apply to
    // the two "Fixed" names.
    GameLogic::Send_Recover(m_Entity, value);
  } else if (name == "HPRecoverFixed%") {
    // A share of base HP: 1000 base HP and a value of 250 give 1000 * 250 / 10000 = 25.
    GameLogic::Send_Recover(m_Entity, MathZek::CeilToInt(static_cast<float>(attribute->GetHPBase()) *
                                                         static_cast<float>(value) / 10000.0f));
  } else if (name == "HPRecover") {
    Attribute_HP(value);
  } else if (name == "HPRecover%") {
    Attribute_HPPercent(value);
  } else if (name == "HPRecoverBase%") {
    Attribute_HPBasePercent(value);
  } else if (name == "AddBabySkill") {
    AddBabyLearnSkillId(static_cast<int32_t>(value));
  } else if (name == "encirclSpeed%") {
    ChangeEncirlSpeedPercent(ratio);
  } else if (name == "BabyArgs") {
    if (m_Entity != nullptr) m_Entity->SetBabyArgs(value);
  } else if (name == "BulletSpeed%") {
    BulletSpeed += ratio;
  } else if (name == "SideBulletAngle") {
    // Replaces the angle instead of adding to it, so the last value applied wins.
    mSideBulletAngle = static_cast<float>(value);
  } else if (name == "AllSpeed%") {
    Modify_AllSpeed(value);
  } else if (name == "Gold") {
    // The two bonuses multiply each other: 100 gold with 0.5 and 0.25 gives 100 * 1.5 * 1.25 =
    // 187.5.
    GameLogic::BattleData().AddGold(static_cast<float>(value) * (1.0f + SelfAttributeData::Instance().InGameExp.Value) *
                                    (1.0f + attribute->Monster_GoldDrop.Value));
  } else if (name == "Exp") {
    // One "Exp" change pays both gold and experience. This is the gold part, which uses the
    // in-game bonus.
    float g = static_cast<float>(value) * (1.0f + SelfAttributeData::Instance().InGameExp.Value);
    if (static_cast<int32_t>(GameLogic::BattleData().GetMode()) == 1001)
      g = static_cast<float>(MathZek::CeilToInt(g * TableTool::StageTables::Instance().Chapters().GetScoreRate()));
    // The gold drop bonus comes after the chapter's score rate, so in that mode it multiplies an
    // already whole number.
    GameLogic::BattleData().AddGold(g * (1.0f + attribute->Monster_GoldDrop.Value));
    // Experience starts again from the raw value with its own bonus; the gold factors above do not
    // touch it.
    AddExp((1.0f + attribute->ExpGet.Value) * static_cast<float>(value));
  } else if (name == "SurvivorGold") {
    CheckCollectEvent();
    // The fraction is dropped: 7 with a bonus of 0.5 is 10.5 and counts as 10.
    SideModeLink::Get().AddPickedSurvivorGold(
        static_cast<int32_t>(Trunc((1.0f + attribute->ExpGet.Value) * static_cast<float>(value))));
  } else if (name == "AgentiaDrop%") {
    attribute->Monster_AgentiaDrop.UpdateValuePercent(value);
  } else if (name == "HPDrop%") {
    attribute->Monster_HPDrop.UpdateValuePercent(value);
  } else if (name == "BombDrop%") {
    attribute->Monster_BombDrop.UpdateValuePercent(value);
  } else if (name == "MaxLevel") {
    // The value is a number of levels. AddExp and CalculateUpgrade read this cap.
    MaxLevel += static_cast<int32_t>(value);
  } else if (name == "BodyHitParentAttack%") {
    // Takes a share of the parent's attack as it stands now; a later change of the parent's attack
    // is not followed from here. Without a parent, or one without data, the old number stays.
    EntityBase* parent = m_Entity != nullptr ? m_Entity->CallParent() : nullptr;
    if (parent != nullptr && parent->m_EntityData) {
      // The product comes before the division because value / 10000 alone is 0 for any share below
      // 100%. An attack of 1200 and a value of 5000 give 600.
      attribute->BodyHit.InitValueCount(parent->m_EntityData->attribute->AttackValue.ValueCount() * value / 10000);
    }
  } else if (name == "AttackParentAttack%") {
    EntityBase* parent = m_Entity != nullptr ? m_Entity->CallParent() : nullptr;
    if (parent != nullptr && parent->m_EntityData) {
      // Same share as for the body hit, but taken from ValueLong and not from ValueCount.
      attribute->AttackValue.InitValueCount(parent->m_EntityData->attribute->AttackValue.ValueLong() * value / 10000);
    }
  } else if (name == "Invincible") {
    // A counter, so that overlapping sources do not end each other. Only the sign of the value
    // matters: 5 still adds one, while zero or less takes one away, so each grant needs one
    // matching removal.
    InvincibleCount += value > 0 ? 1 : -1;
  } else if (name == "AttackNum") {
    if (m_Entity != nullptr && m_Entity->m_Type == EntityType::Baby) m_Entity->AddBabyAttackNum(value);
  }
}

// Applies without any check; the overload that takes a text is the one that validates first.
void EntityData::ExcuteAttributes(const TableTool::GoodsData::GoodData& data) {
  ExcuteAttributes(data.goodType, data.value);
}

// The set is shared by all EntityData objects and keyed by the text alone, so a text already
// reported is not reported again, even for another reason.
void EntityData::ReportOnce(std::string_view text, std::string_view why) {
  static std::unordered_set<std::string> reported;
  if (!reported.insert(std::string(text)).second) return;
  Zek::link::SdkManager::Bugly_Report(
      "EntityData", "attribute string [" + std::string(text) + "] " + std::string(why) + ", applied as nothing");
}

// For the three prefixes only the prefix is checked, not the name behind it.
bool EntityData::IsKnownName(std::string_view name) const {
  if (HasPrefix(name, "Baby:") || HasPrefix(name, "EquipBaby:") || HasPrefix(name, "LevelUp:")) return true;
  if (EntityAttributeBase::IsAttributeName(name) || ExtraNames().count(name) != 0) return true;
  return SelfAttributeData::IsAttributeName(name);
}

// Applies nothing, so ExcuteAttributeList can test all its entries before it touches a number.
bool EntityData::CheckAttributeString(std::string_view text) {
  const TableTool::GoodsData::GoodData data = TableTool::GoodsData::GetGoodData(text);
  // A malformed text was reported by the parser, once.
  if (!data.wellFormed) return false;
  // The range is the same on both sides of zero, so a value that passes also passes once its sign
  // is turned.
  if (data.value > kMaxAttributeValue || data.value < -kMaxAttributeValue) {
    ReportOnce(text, "holds a number out of range");
    return false;
  }
  if (!IsKnownName(data.goodType)) {
    ReportOnce(text, "names no attribute");
    return false;
  }
  return true;
}

bool EntityData::ExcuteAttributes(std::string_view text) {
  if (!CheckAttributeString(text)) return false;
  ExcuteAttributes(TableTool::GoodsData::GetGoodData(text));
  return true;
}

// All or nothing: the first loop checks each entry, the second applies them, so a bad entry leaves
// nothing to undo. Pass 1 to apply and -1 to take off again, since numbers are multiplied by the
// sign while tags look only at whether it is negative. An empty list returns true.
bool EntityData::ExcuteAttributeList(const std::vector<std::string>& entries, int32_t sign) {
  for (const std::string& e : entries) {
    // Skill tags have their own grammar and would not pass the attribute check, so they are parsed
    // here and the results dropped.
    if (e.find("SP:") != std::string::npos) {
      std::string name, op;
      int32_t value = 0;
      float percent = 0;
      if (!ParseSkillTag(e, name, value, percent, op)) {
        ReportOnce(e, "is not a skill tag");
        return false;
      }
    } else if (!CheckAttributeString(e)) {
      return false;
    }
  }
  for (const std::string& e : entries) {
    if (e.find("SP:") != std::string::npos) {
      ExcuteSkillTag(e, sign < 0);
    } else {
      const TableTool::GoodsData::GoodData data = TableTool::GoodsData::GetGoodData(e);
      ExcuteAttributes(data.goodType, data.value * sign);
    }
  }
  return true;
}

// Written back as text for the pets: "Attack%" with 25 is stored as "Attack% + 25", and a negative
// number keeps its sign after the plus.
void EntityData::ExcuteBabyAttributes(std::string_view name, int64_t value) {
  AddBabyAttribute(Zek::Util::Utils::FormatString("{0} + {1}", std::string(name), value));
}

void EntityData::UpdateBodyScale() {
  if (m_Entity != nullptr) m_Entity->SetBodyScale(attribute->BodyScale.Value);
}

void EntityData::Modify_AllSpeed(int64_t value) {
  // The animation gets this change alone as a ratio. The move speed below changes even when there
  // is no entity or controller.
  if (m_Entity != nullptr && m_Entity->m_AniCtrl)
    m_Entity->m_AniCtrl->SetAllSpeed(static_cast<float>(value) / 10000.0f);
  attribute->MoveSpeed.UpdateValuePercent(value);
}

// ---- Healing -----------------------------------------------------------------------------------------------

void EntityData::SendHealing(float amount) {
  int64_t value = Trunc(amount);
  // A negative healing may not kill: at 30 HP, -50 becomes 1 - 30 = -29, which leaves 1 HP.
  if (value < 0 && CurrentHP + value <= 0) value = 1 - CurrentHP;
  GameLogic::Send_Recover(m_Entity, value);
}

// The map bonus raises only the value; the flat bonus and 5% of base HP are added after it, then
// the two factors apply to the sum. With value 100, map bonus 0.25, flat 25, base HP 1000, percent
// bonus 0.5 and no lost-HP bonus: (125 + 25 + 50) * 1.5 = 300.
void EntityData::Attribute_HP(int64_t value) {
  const float map = GameConfig::MapGood().GetHPAddPercent();
  const float lost = 1.0f + GetHP2HPAddPercent();
  const float base = static_cast<float>(MathZek::CeilBig(0.05f * static_cast<float>(attribute->GetHPBase())));
  SendHealing(((1.0f + map) * static_cast<float>(value) + static_cast<float>(attribute->HPAdd.ValueLong()) + base) *
              (1.0f + attribute->HPAddPercent.Value) * lost);
}

// Takes a share of the HP attribute, so 1000 of 2000 HP is 200. Unlike Attribute_HP it adds no 5%
// of base HP.
void EntityData::Attribute_HPPercent(int64_t value) {
  const float map = GameConfig::MapGood().GetHPAddPercent();
  const float lost = 1.0f + GetHP2HPAddPercent();
  const float share = static_cast<float>(value) * static_cast<float>(attribute->HPValue.ValueLong()) / 10000.0f;
  SendHealing((share * (1.0f + map) + static_cast<float>(attribute->HPAdd.ValueLong())) *
              (1.0f + attribute->HPAddPercent.Value) * lost);
}

// As Attribute_HPPercent, but the share is of base HP and the lost-HP factor is left out.
void EntityData::Attribute_HPBasePercent(int64_t value) {
  const float map = GameConfig::MapGood().GetHPAddPercent();
  const float share = static_cast<float>(value) * static_cast<float>(attribute->GetHPBase()) / 10000.0f;
  SendHealing((share * (1.0f + map) + static_cast<float>(attribute->HPAdd.ValueLong())) *
              (1.0f + attribute->HPAddPercent.Value));
}

void EntityData::CheckCollectEvent() {
  if (m_Entity == nullptr) return;
  // The two rolls are independent, so one pickup can set off both effects. A tag of 0.3 passes for
  // draws below 0.3. The charge also needs at least one listener on OnCharged.
  if (GameLogic::RandomFloat(0.0f, 1.0f) < GetTagPercent("CollectChargedAttack") && m_Entity->m_EntityAction &&
      !m_Entity->m_EntityAction->OnCharged.empty()) {
    m_Entity->m_EntityAction->OnCharged.Invoke();
    m_Entity->m_EntityAction->SetIsCharged(true);
  }
  // A running buff of this id is not sent again.
  if (GameLogic::RandomFloat(0.0f, 1.0f) < GetTagPercent("CollectAddMoveSpeed") && !m_Entity->getBuffType(2185)) {
    GameLogic::SendBuffInternal(m_Entity, m_Entity, 2185, std::nullopt);
  }
}

// ---- Skill tags -------------------------------------------------------------------------------------------------

SkillTagData& EntityData::GetTagData(const std::string& name) { return mSkillTagData[name]; }

// The value is added but the percent is replaced, unlike in ExcuteSkillTag, which adds both. An
// unknown name gets a fresh record through GetTagData.
void EntityData::AddOrUpdateTag(const std::string& name, int32_t value, float percent) {
  SkillTagData& tag = GetTagData(name);
  tag.value += value;
  tag.percent = percent;
}

// Reads "SP:FireDamage + 25%" as name FireDamage, op +, percent 0.25 and value 0. A number fills
// either value or percent, and the other stays 0.
bool EntityData::ParseSkillTag(std::string_view text, std::string& name, int32_t& value, float& percent,
                               std::string& op) {
  // The outputs are reset first, so nothing from an earlier call stays in them.
  name.clear();
  op.clear();
  value = 0;
  percent = 0;
  std::string_view body = text;
  // The part before the colon is cut only if there is exactly one colon; otherwise the whole text
  // is split as it is.
  if (const size_t colon = text.find(':');
      colon != std::string_view::npos && text.find(':', colon + 1) == std::string_view::npos) {
    body = text.substr(colon + 1);
    while (!body.empty() && std::isspace(static_cast<unsigned char>(body.front()))) body.remove_prefix(1);
    while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back()))) body.remove_suffix(1);
  }
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t blank = body.find(' ', start);
    // Splits at each single blank, so a doubled blank makes an empty part and the count below is
    // no longer 3.
    parts.push_back(body.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  if (parts.size() != 3) return false;
  name = std::string(parts[0]);
  op = std::string(parts[1]);
  std::string_view number = parts[2];
  const bool isPercent = !number.empty() && number.back() == '%';
  if (isPercent) number.remove_suffix(1);
  if (op != "+" && op != "-" && op != "=") return false;
  float parsed = 0;
  const std::string copy(number);
  char* end = nullptr;
  const float f = copy.empty() ? 0.0f : std::strtof(copy.c_str(), &end);
  // The whole text must be consumed, so "5x" is no number. The bound of 2^31 keeps the cast to
  // int32_t defined; a percent is not cast and needs no bound. When this fails, both numbers stay
  // 0 and the function still returns true.
  const bool isNumber = !copy.empty() && end == copy.c_str() + copy.size() && std::isfinite(f) &&
                        (isPercent || std::fabs(f) < 2147483648.0f);
  if (isNumber) {
    parsed = f;
    if (isPercent) {
      percent = parsed / 100.0f;
    } else {
      // The fraction is dropped: "2.9" gives 2.
      value = static_cast<int32_t>(parsed);
    }
    // The minus is folded into the numbers, so the caller only has to add. The bound above rules
    // out the smallest int32_t, so the negation cannot overflow.
    if (op == "-") {
      value = -value;
      percent = -percent;
    }
  }
  return true;
}

void EntityData::ExcuteSkillTag(std::string_view text, bool removing) {
  std::string name, op;
  int32_t value = 0;
  float percent = 0;
  if (!ParseSkillTag(text, name, value, percent, op)) return;
  SkillTagData& tag = GetTagData(name);
  // "=" sets both numbers, so "= 5" also clears the percent. The earlier numbers are not kept, so
  // removing such a tag changes nothing.
  if (op == "=") {
    if (!removing) {
      tag.value = value;
      tag.percent = percent;
    }
  } else {
    // Turns the sign once more: "- 5" was parsed as -5, and removing it adds 5 back.
    if (removing) {
      value = -value;
      percent = -percent;
    }
    tag.value += value;
    tag.percent += percent;
  }
  engine::Log::Info("ExcuteSkillTag:" + tag.ToString());
}
