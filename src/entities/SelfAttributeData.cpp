// The hero's attribute assembly from the stored progress, its three string
// handlers, the global run bonuses and the attack and HP breakdown by
// source.
#include "entities/SelfAttributeData.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/HeroBag.h"
#include "framework/links/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/NumberText.h"
#include "platform/core/Log.h"
#include "save/LocalSave.h"
#include "save/LocalSaveParts.h"
#include "save/cards/CardData.h"
#include "save/equip/EquipData.h"
#include "save/equip/EquipOne.h"
#include "tables/Equip_equipModel.h"
#include "tables/Skill_slotoutModel.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/GoodsData.h"

namespace {

// The order here is the order of the keys in the detail JSON. WriteDetailToDict only changes keys
// that already exist, so a new figure must be listed here before it can be recorded.
const char* const kDetailKeys[] = {"HP",           "ATK",           "equip_hp",   "equip_atk",     "equip_1_id",
                                   "equip_1_lv",   "equip_2_id",    "equip_2_lv", "equip_3_id",    "equip_3_lv",
                                   "equip_4_id",   "equip_4_lv",    "equip_5_id", "equip_5_lv",    "equip_6_id",
                                   "equip_6_lv",   "role_atk",      "role_hp",    "role_lv",       "role_star",
                                   "labtalent_hp", "labtalent_atk", "talent_hp",  "talent_atk",    "gene_atk",
                                   "gene_hp",      "gene_1",        "gene_2",     "gene_3",        "gene_4",
                                   "gene_5",       "gene_6",        "player_lv",  "passticket_hp", "passticket_atk",
                                   "cards_atk",    "cards_hp",      "card_1",     "card_2",        "card_3",
                                   "card_4",       "card_5",        "card_6"};

// Split on single blanks: two blanks in a row give an empty part.
std::vector<std::string> Split(std::string_view text) {
  // The result has at least one part, an empty one for an empty text, so callers test for three
  // parts before reading "name sign number".
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(' ', start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

// The number a text starts with; 0 when it starts with none.
float LeadingFloat(std::string_view text) {
  // from_chars leaves v alone when nothing parses, hence the 0. "12.5%" gives 12.5, but "+5" gives
  // 0, because a leading plus sign is not accepted.
  float v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

// Unlike LeadingFloat, it refuses a text with anything left over, such as "12%".
std::optional<float> WholeFloat(std::string_view text) {
  float v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// Refuses leftovers and numbers that do not fit 32 bits. The reward steps of Init rely on this to
// tell a bare skill id from an attribute text.
std::optional<int32_t> WholeInt(std::string_view text) {
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// Rounds down before the cast, which alone would cut towards zero: -0.5 becomes -1, not 0.
int32_t FloorToInt(float v) { return static_cast<int32_t>(std::floor(v)); }

std::string Text(float v) { return Zek::Util::NumberText::General(v); }

// A stored JSON text; null when it does not parse.
nlohmann::ordered_json ParseJson(const std::string& text) {
  // Exceptions are turned off and comments are allowed. A bad text gives a discarded value, for
  // which is_object and is_array are both false, so callers need just that one test.
  return nlohmann::ordered_json::parse(text, nullptr, false, true);
}

// Takes numbers stored in several forms: 7 and "7" give 7, and 2.9 is cut to 2. A text such as
// "7a", a boolean or a null gives the default.
int32_t JsonInt(const nlohmann::ordered_json& v, int32_t def) {
  if (v.is_number_integer()) return v.get<int32_t>();
  if (v.is_number()) return static_cast<int32_t>(v.get<double>());
  if (v.is_string()) return WholeInt(v.get<std::string>()).value_or(def);
  return def;
}

// Entries of a stored object of ids, in its own order; none for other texts.
std::vector<std::pair<std::string, int32_t>> IdObject(const std::string& text) {
  // The stored order is kept because applyItems in Init numbers the detail keys by it.
  std::vector<std::pair<std::string, int32_t>> entries;
  const nlohmann::ordered_json json = ParseJson(text);
  if (!json.is_object()) return entries;
  for (const auto& [k, v] : json.items()) entries.emplace_back(k, JsonInt(v, 0));
  return entries;
}

// The defaults stand for a hero stored without these fields: level 1, no stars and no talents
// chosen.
struct OwnedRole {
  int32_t HeroID = 0;
  int32_t HeroLevel = 1;
  int32_t HeroStar = 0;
  std::vector<int32_t> HeroTalent;
};

std::vector<OwnedRole> ReadRoles(const std::string& text) {
  std::vector<OwnedRole> roles;
  const nlohmann::ordered_json json = ParseJson(text);
  if (!json.is_array()) return roles;
  for (const auto& e : json) {
    // An entry that is not an object is skipped without losing the rest, and a missing field falls
    // back to its default.
    if (!e.is_object()) continue;
    OwnedRole r;
    r.HeroID = e.contains("HeroID") ? JsonInt(e["HeroID"], 0) : 0;
    r.HeroLevel = e.contains("HeroLevel") ? JsonInt(e["HeroLevel"], 1) : 1;
    r.HeroStar = e.contains("HeroStar") ? JsonInt(e["HeroStar"], 0) : 0;
    if (e.contains("HeroTalent") && e["HeroTalent"].is_array())
      for (const auto& t : e["HeroTalent"]) r.HeroTalent.push_back(JsonInt(t, 0));
    roles.push_back(std::move(r));
  }
  return roles;
}

// Null both when the table is absent and when it has no such id, so callers need a single test.
const TableTool::Equip_equip* SelfEquipRow(int32_t id) {
  auto* model = TableTool::LocalModelManager::Instance().Equip_equip();
  return model != nullptr ? model->GetBeanById(id) : nullptr;
}

}  // namespace

// Fills in the keys at once, so the breakdown can be written and read before the first Init.
SelfAttributeData::SelfAttributeData() { ResetDetail(); }

SelfAttributeData& SelfAttributeData::Instance() {
  static SelfAttributeData instance;
  return instance;
}

void SelfAttributeData::ResetDetail() {
  detailDict.clear();
  for (const char* key : kDetailKeys) detailDict.emplace_back(key, "0");
}

// ---- Bonuses and strings -----------------------------------------------------------------

void SelfAttributeData::ClearBattle() {
  // Only the run's own bonuses go back to zero; the attribute set and the collected level-up texts
  // stay.
  for (auto* holder : {&InGameGold, &InGameExp, &Up_Weapon, &Up_Hero, &Up_Armor, &Up_Pet, &Up_Ornament})
    holder->InitValue(0, 0);
}

// The positions are not consecutive: 3, 4 and any unknown number give 0, that is, no bonus.
float SelfAttributeData::GetUpPercent(int32_t position) const {
  switch (position) {
    case 0:
      return Up_Hero.Value;
    case 1:
      return Up_Weapon.Value;
    case 2:
      return Up_Armor.Value;
    case 5:
      return Up_Ornament.Value;
    case 6:
      return Up_Pet.Value;
    default:
      return 0;
  }
}

// Answers whether the name belongs to the run's bonuses. The other Excute and InitEquips pass a
// refused name on to the attribute set, so a true here ends the handling.
bool SelfAttributeData::Excute(std::string_view name, int64_t value) {
  // Claimed but without effect here, so that it is not offered to the attribute set.
  if (name == "Global_HarvestLevel") return true;
  if (name == "Global_InGameGold%") {
    InGameGold.UpdateValuePercent(value);
  } else if (name == "Global_InGameExp%") {
    InGameExp.UpdateValuePercent(value);
  } else if (name == "Global_UP_Weapon%") {
    Up_Weapon.UpdateValuePercent(value);
  } else if (name == "Global_UP_Hero%") {
    Up_Hero.UpdateValuePercent(value);
  } else if (name == "Global_UP_Armor%") {
    Up_Armor.UpdateValuePercent(value);
  } else if (name == "Global_UP_Pet%") {
    Up_Pet.UpdateValuePercent(value);
  } else if (name == "Global_UP_Ornament%") {
    Up_Ornament.UpdateValuePercent(value);
  } else if (name == "Global_UP_EquipAll%") {
    // Raises the four equipment holders together; Up_Hero is not among them.
    for (auto* holder : {&Up_Weapon, &Up_Armor, &Up_Ornament, &Up_Pet}) holder->UpdateValuePercent(value);
  } else {
    return false;
  }
  return true;
}

void SelfAttributeData::Excute(std::string_view text) {
  const TableTool::GoodsData::GoodData data = TableTool::GoodsData::GetGoodData(text);
  // The order decides who gets the text: the run's bonuses first, then the attribute set. Only a
  // text both refuse is kept, and only if it contains "LevelUp:"; others are dropped without a
  // message.
  if (Excute(data.goodType, data.value)) return;
  if (attribute != nullptr && attribute->Excute(data)) return;
  if (text.find("LevelUp:") != std::string_view::npos) levelups.emplace_back(text);
}

// Puts a name and a value back into the text form the attribute set reads: "HPMax" and 5 give
// "HPMax + 5".
std::string SelfAttributeData::IDToStringValue(std::string_view name, float value) {
  return std::string(name) + " + " + Text(value);
}

void SelfAttributeData::ApplyToSet(std::string_view name, float value) {
  if (attribute != nullptr) attribute->Excute(IDToStringValue(name, value));
}

// Replays the collected texts on the entity's data. The list is not emptied, so the same texts can
// be given to another entity.
void SelfAttributeData::Attribute2LevelUp(EntityData& data) const {
  for (const std::string& text : levelups) data.ExcuteAttributes(text);
}

// Collects attack and HP changes in the sums and factors that Init combines later, instead of
// applying them at once. Other names go straight to the attribute set, which must therefore exist
// before the first call. The value added is the growth by level, put on top of the number in the
// text.
void SelfAttributeData::HandleAttrItem(std::string_view text, float added) {
  const std::vector<std::string> parts = Split(text);
  // Also covers an empty text, which splits into a single part.
  if (parts.size() < 3) return;
  const std::string& name = parts[0];
  const bool plus = parts[1] == "+";
  const float v = LeadingFloat(parts[2]) + added;
  // Percentages compound: two of 10 give a factor of 1.21, not 1.2. A minus divides, so it exactly
  // mirrors a plus of the same size: 1 times 1.5 and then divided by 1.5 is 1 again.
  auto scale = [plus, v](float& target) { target = plus ? target * (1 + v / 100) : target / (1 + v / 100); };
  if (name == "Attack") {
    // The flat amounts are cut to whole numbers one by one: a total of 15.7 adds 15.
    var_RtalenAttack += plus ? std::trunc(v) : -std::trunc(v);
  } else if (name == "Attack%") {
    scale(var_RtalenAttack1);
  } else if (name == "EquipAttack%") {
    scale(var_talentEquipAttack);
  } else if (name == "HPMax") {
    var_RtalenHP += plus ? std::trunc(v) : -std::trunc(v);
  } else if (name == "HPMax%") {
    scale(var_RtalenHP1);
  } else if (name == "EquipHp%") {
    scale(var_talentEquipHp);
  } else if (attribute != nullptr) {
    attribute->Excute(name + (plus ? " + " : " - ") + Text(v));
  }
}

// These texts are not applied here but stored in labTalentList with the level's growth worked in.
void SelfAttributeData::HandleSPAttrItem(std::string_view text, float added) {
  const std::vector<std::string> parts = Split(text);
  if (parts.size() < 3) return;
  const std::string& third = parts[2];
  if (third.find('%') != std::string::npos) {
    const std::optional<float> x = WholeFloat(std::string_view(third).substr(0, third.size() - 1));
    if (!x) return;
    // The growth is a fraction and the text a percentage, hence the factor of 100: "5%" with 0.25
    // added becomes "30%".
    labTalentList.push_back(parts[0] + " " + parts[1] + " " + Text(added * 100 + *x) + "%");
  } else {
    // Without a percent sign the number must be whole; a text such as "2.5" counts as 0 before the
    // growth is added.
    labTalentList.push_back(parts[0] + " " + parts[1] + " " +
                            Text(static_cast<float>(WholeInt(third).value_or(0)) + added));
  }
}

// Sorts the lab texts. The SP: test comes first, because those are stored rather than summed. A
// collective name is split into its attack and HP halves, each with the full value:
// "Global_UP_HeroAll% + 3" becomes "Attack% + 3" and "HPMax% + 3".
void SelfAttributeData::HandleLabAttrItem(std::string_view text, float added) {
  if (text.find("SP:") != std::string_view::npos) {
    HandleSPAttrItem(text, added);
    return;
  }
  const std::vector<std::string> parts = Split(text);
  if (parts.size() >= 3 && parts[0] == "Global_UP_HeroAll%") {
    HandleAttrItem("Attack% " + parts[1] + " " + parts[2], added);
    HandleAttrItem("HPMax% " + parts[1] + " " + parts[2], added);
  } else if (parts.size() >= 3 && parts[0] == "Global_UP_EquipAll%") {
    HandleAttrItem("EquipAttack% " + parts[1] + " " + parts[2], added);
    HandleAttrItem("EquipHp% " + parts[1] + " " + parts[2], added);
  } else {
    HandleAttrItem(text, added);
  }
}

void SelfAttributeData::ApplyAdditionSkills(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    // SP: texts are left out of the attribute set, and so is an entry of fewer than three parts,
    // such as a bare skill id.
    if (text.find("SP:") != std::string::npos) continue;
    const std::vector<std::string> parts = Split(text);
    if (parts.size() >= 3) ApplyToSet(parts[0], LeadingFloat(parts[2]));
  }
}

// ---- Breakdown ---------------------------------------------------------------------------------

void SelfAttributeData::RecordDetail(const std::string& hpKey, const std::string& atkKey, int32_t hpOut,
                                     int32_t atkOut) {
  // Credits one source with what the set gained since the last call, less the share booked under
  // other keys. With a start of 0, an end of 150 and 30 taken out, 120 is written.
  atk_end = attribute != nullptr ? static_cast<int32_t>(attribute->AttackValue.Value) : 0;
  hp_end = attribute != nullptr ? static_cast<int32_t>(attribute->HPValue.Value) : 0;
  // Worked out in 64 bits, so the subtractions cannot overflow.
  WriteDetailToDict(hpKey, std::to_string(int64_t{hp_end} - hpOut - hp_start));
  WriteDetailToDict(atkKey, std::to_string(int64_t{atk_end} - atkOut - atk_start));
  // The end becomes the next start. Each source must therefore be recorded after it is applied and
  // before the next one is, or its share lands under the wrong key.
  atk_start = atk_end;
  hp_start = hp_end;
}

// Overwrites a listed key; an unknown one is only logged, so the set of keys in the JSON never
// grows.
void SelfAttributeData::WriteDetailToDict(const std::string& key, const std::string& value) {
  for (auto& [k, v] : detailDict) {
    if (k != key) continue;
    v = value;
    engine::Log::Info("Updated Key: " + key + ", Value: " + v);
    return;
  }
  engine::Log::Info("Key: " + key + " does not exist in the dictionary.");
}

std::string SelfAttributeData::DetailJson() const {
  // The ordered form keeps the sequence of the key list, and the values stay strings.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [k, v] : detailDict) json[k] = v;
  return json.dump();
}

// Takes a snapshot: later writes to the detail do not reach this text, which is why Init calls it
// last.
void SelfAttributeData::RecordDetailEnd() { GameLogic::HeroDetailData = DetailJson(); }

// ---- Assembly ------------------------------------------------------------------------------------

void SelfAttributeData::Init() {
  // The order of the steps matters: the talents and the lab fill the sums and factors, step 15
  // folds them with the hero's row into the set, and the equipment after that uses the finished
  // factors.
  auto& tables = TableTool::LocalModelManager::Instance();
  // 1. Start from nothing: every sum and factor cleared
  var_roleAttack = var_roleHP = var_AttriAttack = var_AttriHP = var_RtalenAttack = var_RtalenHP = 0;
  // The factors start at 1, because they are only ever multiplied or divided.
  var_RtalenAttack1 = var_RtalenHP1 = var_talentEquipHp = var_talentEquipAttack = 1;
  starSkills.clear();
  labTalentList.clear();
  labTalentSkills.clear();
  levelUpSkills.clear();
  myTalents.fill(0);
  ResetDetail();
  // The set is made anew below, so the breakdown must count from zero as well.
  atk_start = hp_start = atk_end = hp_end = 0;
  GameLogic::HeroDetailData.clear();
  // 2. The talents bought with gold
  const std::string talents = PlayerPrefsEncrypt::GetString("Talent", "");
  // Too short for a real entry: this covers an empty text and "{}".
  if (talents.size() >= 6) {
    for (const auto& [key, level] : IdObject(talents)) {
      const std::optional<int32_t> id = WholeInt(key);
      if (!id) continue;
      // The last two digits of the id, counted from 1, pick the slot: 1203 goes to slot 2, while
      // 1200 gives -1 and is dropped.
      const int32_t slot = *id % 100 - 1;
      if (slot >= 0 && slot < 12) myTalents[static_cast<std::size_t>(slot)] = level;
    }
  }
  // 3. A fresh attribute set for the hero
  attribute = std::make_unique<EntityAttributeBase>(1001);
  // Cleared with the new set; otherwise a second Init would collect the same level-up texts again
  // and each would be replayed twice.
  levelups.clear();
  // 4. The talent slots unlocked by level
  if (auto* slotout = tables.Skill_slotout()) {
    const auto& rows = slotout->GetAllBeans();
    // Rows are matched by position, not by id: the first two are passed over, and row i belongs to
    // talent i - 2.
    for (std::size_t i = 2; i < rows.size() && i - 2 < myTalents.size(); ++i) {
      const int32_t level = myTalents[i - 2];
      const auto& row = *rows[i];
      // Level 0 means the talent was not bought.
      if (level < 1 || row.BaseAttributes.empty()) continue;
      const std::vector<std::string> parts = Split(row.BaseAttributes.front());
      if (parts.size() < 3) continue;
      const float growth = row.AddAttributes.empty() ? 0.0f : row.AddAttributes.front();
      // The text holds the value at level 1 and each further level adds the growth: 10 with a
      // growth of 5 is 20 at level 3.
      const float v = LeadingFloat(parts[2]) + growth * static_cast<float>(level - 1);
      const std::string& name = parts[0];
      if (name == "Attack") {
        // Kept apart from var_RtalenAttack on purpose of the formula in step 15, where this sum is
        // added after the percentages and is not raised by them.
        var_AttriAttack += std::trunc(v);
      } else if (name == "HPMax") {
        var_AttriHP += std::trunc(v);
      } else if (name == "Global_UP_HeroAll%") {
        var_RtalenAttack1 *= 1 + v / 100;
        var_RtalenHP1 *= 1 + v / 100;
      } else if (name == "Global_UP_EquipAll%") {
        var_talentEquipHp *= 1 + v / 100;
        var_talentEquipAttack *= 1 + v / 100;
      } else if (name == "LevelUp:HPRecoverFixed") {
        // Sent through the text form of Excute, the path that can keep it in levelups for the
        // entity, which ApplyToSet cannot.
        Excute(IDToStringValue(name, v));
      } else {
        ApplyToSet(name, v);
      }
    }
  }
  // 5. What the talents alone give
  const int32_t talentAtk = FloorToInt(var_RtalenAttack * var_RtalenAttack1 + var_AttriAttack);
  // var_RtalenAttack and var_RtalenHP are still 0 here, so both figures hold just the flat talent
  // sums. The full formula is used to match step 9.
  const int32_t talentHp = FloorToInt(var_RtalenHP * var_RtalenHP1 + var_AttriHP);
  // 6. The pass ticket's bonus
  const std::string pass = PlayerPrefsEncrypt::GetString("udkey_passTicket", "");
  if (!pass.empty()) {
    const nlohmann::ordered_json json = ParseJson(pass);
    const std::string tier =
        json.is_object() && json.contains("isViper") ? std::to_string(JsonInt(json["isViper"], 0)) : std::string();
    // The test for an empty tier is needed because find with an empty text succeeds at once and
    // would match every row.
    if (auto* model = tables.Pass_buy(); model != nullptr && !tier.empty()) {
      for (const auto& row : model->GetAllBeans())
        if (row->Level.find(tier) != std::string::npos && row->Attribute.size() >= 2) attribute->Excute(row->Attribute);
    }
  }
  // The first record starts from 0, so it takes in whatever attack and HP the set holds by now.
  RecordDetail("passticket_hp", "passticket_atk", 0, 0);
  // 7. The chosen hero and its level among the owned ones
  const int32_t heroId = EntityHero::CurHeroId();
  const std::vector<OwnedRole> roles = ReadRoles(PlayerPrefsEncrypt::GetString("udkey_heros", ""));
  int32_t level = 1;
  std::vector<int32_t> choices;
  // The row used when the chosen hero is not among the owned ones; the level then stays 1 and no
  // talent choices are read.
  int32_t roleId = 111010;
  for (const OwnedRole& r : roles) {
    if (r.HeroID != heroId) continue;
    level = r.HeroLevel;
    choices = r.HeroTalent;
    roleId = heroId;
  }
  // 8. The lab talents
  const std::string labs = PlayerPrefsEncrypt::GetString("udkey_labTalents", "");
  if (labs.size() >= 6) {
    auto* model = tables.Lab_talent();
    for (const auto& [key, labLevel] : IdObject(labs)) {
      const std::optional<int32_t> id = WholeInt(key);
      // A key that is not a number, an absent table and an unknown id all end in null and are
      // skipped.
      const TableTool::Lab_talent* row = id && model != nullptr ? model->GetBeanById(*id) : nullptr;
      if (row == nullptr) continue;
      for (std::size_t i = 0; i < row->BaseAttributes.size(); ++i) {
        // Levels 0 and 1 both add no growth; level 4 with a growth of 2.5 adds 7.5.
        const float steps = labLevel == 0 ? 0.0f : static_cast<float>(labLevel - 1);
        // The growth column may be shorter than the attributes; the entries beyond it do not grow.
        const float added = i < row->AddAttributes.size() ? row->AddAttributes[i] * steps : 0.0f;
        HandleLabAttrItem(row->BaseAttributes[i], added);
      }
      for (int32_t skill : row->Skills) labTalentSkills.push_back(skill);
    }
  }
  // 9. What the lab added over the talents
  const int32_t labAtkFloor = FloorToInt(var_RtalenAttack * var_RtalenAttack1 + var_AttriAttack);
  // The same formula as in step 5, now with the lab's part in it. These totals are also needed in
  // step 17, where they are taken out of the role's figure.
  const int32_t labHpFloor = FloorToInt(var_RtalenHP * var_RtalenHP1 + var_AttriHP);
  // A difference of two rounded totals, so the talent and lab figures add up to the total exactly.
  const int32_t labAtk = labAtkFloor - talentAtk;
  const int32_t labHp = labHpFloor - talentHp;
  // 10. The hero's own row
  if (auto* model = tables.Role_role()) {
    if (const TableTool::Role_role* row = model->GetBeanById(roleId)) {
      // Attack 100 with 10 per level gives 140 at level 5.
      var_roleAttack = static_cast<float>(row->Attack + (level - 1) * row->Attack_add);
      var_roleHP = static_cast<float>(row->HP + (level - 1) * row->HP_add);
    }
  }
  // 11. The hero talents
  if (auto* model = tables.Role_talent()) {
    // Gathers this role's rows in table order, because the stored choices refer to them by
    // position.
    std::vector<const TableTool::Role_talent*> rows;
    for (const auto& row : model->GetAllBeans())
      if (row->role_id == roleId) rows.push_back(row.get());
    // Stops at the shorter of the two lists. A choice of 1 takes the first talent of the row, any
    // other number the second.
    for (std::size_t k = 0; k < choices.size() && k < rows.size(); ++k)
      HandleAttrItem(choices[k] == 1 ? rows[k]->talent_0 : rows[k]->talent_1, 0);
  }
  // 12. The owned heroes' level and stars
  auto owned = [&roles](int32_t id) -> std::pair<int32_t, int32_t> {
    // A hero that is not owned gives -1 for both, which is below any level or star requirement
    // from 0 up.
    for (const OwnedRole& r : roles)
      if (r.HeroID == id) return {r.HeroLevel, r.HeroStar};
    return {-1, -1};
  };
  // 13. Star rewards
  if (auto* model = tables.Role_Upstar()) {
    for (const auto& row : model->GetAllBeans()) {
      // A row counts when its hero is owned with enough stars, and when it belongs to the chosen
      // hero or is of type 1. Type 1 rewards thus work from any owned hero.
      if (owned(row->role_id).second < row->Lv_star || (row->role_id != heroId && row->type != 1)) continue;
      // The column holds either a skill id or an attribute text; a text that is wholly a number is
      // an id.
      if (const std::optional<int32_t> skill = WholeInt(row->AttributesUp)) {
        // An id of 0 or below stands for no skill.
        if (*skill > 0) starSkills.push_back(*skill);
      } else {
        HandleAttrItem(row->AttributesUp, 0);
        if (!row->AttributesUp_S.empty()) HandleAttrItem(row->AttributesUp_S, 0);
      }
    }
  }
  // 14. Level rewards
  if (auto* model = tables.Role_Uplevel()) {
    for (const auto& row : model->GetAllBeans()) {
      // The same rule as for the stars, with the hero's level as the threshold.
      if (owned(row->role_id).first < row->level || (row->role_id != heroId && row->type != 1)) continue;
      if (const std::optional<int32_t> skill = WholeInt(row->AttributesUp)) {
        levelUpSkills.push_back(*skill);
      } else {
        HandleAttrItem(row->AttributesUp, 0);
        if (!row->AttributesUp_S.empty()) HandleAttrItem(row->AttributesUp_S, 0);
      }
    }
  }
  // 15. Base attack and HP onto the attribute set
  const int32_t attack = FloorToInt((var_roleAttack + var_RtalenAttack) * var_RtalenAttack1 + var_AttriAttack);
  // The hero's row and the flat bonuses share the percentages, and the slot talents come on top.
  // For example (140 + 10) * 1.5 + 20 gives 245.
  const int32_t hp = FloorToInt((var_roleHP + var_RtalenHP) * var_RtalenHP1 + var_AttriHP);
  attribute->Excute("Attack + " + std::to_string(attack));
  attribute->Excute("HPMax + " + std::to_string(hp));
  // 16. The hero's level and stars in the detail
  const auto [ownLevel, ownStar] = owned(heroId);
  WriteDetailToDict("role_lv", std::to_string(ownLevel));
  // Shows -1 for a hero that is not owned.
  WriteDetailToDict("role_star", std::to_string(ownStar));
  WriteDetailToDict("talent_atk", std::to_string(talentAtk));
  WriteDetailToDict("talent_hp", std::to_string(talentHp));
  WriteDetailToDict("labtalent_atk", std::to_string(labAtk));
  WriteDetailToDict("labtalent_hp", std::to_string(labHp));
  // 17. Role figures in the detail
  RecordDetail("role_hp", "role_atk", labHpFloor, labAtkFloor);
  // 18. The worn equipment slots cleared
  for (int32_t i = 1; i <= 6; ++i) PlayerPrefsEncrypt::SetInt("HeroEquip" + std::to_string(i), 0);
  // 19. The worn equipment's attributes
  int32_t n = 0;
  for (const HeroBagItem& item : HeroBag::Items()) {
    if (item.Location <= 0) continue;
    // n counts the worn items in bag order and names the detail keys, while the HeroEquip settings
    // below go by the item's slot. The two numbers may differ.
    ++n;
    WriteDetailToDict("equip_" + std::to_string(n) + "_id", std::to_string(item.EquipID));
    WriteDetailToDict("equip_" + std::to_string(n) + "_lv", std::to_string(item.EquipLevel));
    PlayerPrefsEncrypt::SetInt("HeroEquip" + std::to_string(item.Location), item.EquipID);
    // Picks out ids from 140000 to 149999; when several worn items fall in the range, the last one
    // stays.
    if (item.EquipID >= 140000 && item.EquipID < 140000 + 10000) GameLogic::My_EquipID = item.EquipID;
    const TableTool::Equip_equip* row = SelfEquipRow(item.EquipID);
    // The id and level are already recorded by now, even for an item without a row.
    if (row == nullptr) continue;
    // Only the first attribute of the row is counted for worn equipment.
    if (!row->Attributes.empty()) {
      const std::vector<std::string> parts = Split(row->Attributes.front());
      if (parts.size() >= 3) {
        const float growth = row->AttributesUp.empty() ? 0.0f : static_cast<float>(row->AttributesUp.front());
        // A base of 20 with a growth of 4 is 28 at level 3; with an equipment factor of 1.5 an
        // attack value then becomes 42.
        float v = LeadingFloat(parts[2]) + growth * static_cast<float>(item.EquipLevel - 1);
        // The equipment factors touch just these two names; others keep the plain value.
        if (parts[0] == "Attack") v *= var_talentEquipAttack;
        if (parts[0] == "HPMax") v *= var_talentEquipHp;
        // Rounded down after the scaling, so the set receives whole numbers.
        ApplyToSet(parts[0], static_cast<float>(FloorToInt(v)));
      }
    }
    ApplyAdditionSkills(row->AdditionSkills);
  }
  // 20. Equipment figures in the detail
  RecordDetail("equip_hp", "equip_atk", 0, 0);
  // 21, 22. The genes' and the cards' attributes
  auto applyItems = [this](const std::string& key, const std::string& prefix, bool allAttributes) {
    int32_t count = 0;
    for (const auto& [slot, id] : IdObject(PlayerPrefsEncrypt::GetString(key, "{}"))) {
      // An id of 0 marks an empty slot. It does not use up a number, so the detail keys run on
      // without gaps.
      if (id == 0) continue;
      ++count;
      WriteDetailToDict(prefix + std::to_string(count), std::to_string(id));
      const TableTool::Equip_equip* row = SelfEquipRow(id);
      if (row == nullptr) continue;
      // Genes pass false and give their first attribute only; cards pass true and give all of
      // them.
      for (std::size_t i = 0; i < row->Attributes.size() && (allAttributes || i == 0); ++i) {
        const std::vector<std::string> parts = Split(row->Attributes[i]);
        if (parts.size() >= 3) ApplyToSet(parts[0], static_cast<float>(FloorToInt(LeadingFloat(parts[2]))));
      }
      ApplyAdditionSkills(row->AdditionSkills);
    }
  };
  // The genes are recorded before the cards are applied, so that neither figure contains the
  // other.
  applyItems("TechsTransform", "gene_", false);
  RecordDetail("gene_hp", "gene_atk", 0, 0);
  applyItems("SCardsTransform", "card_", true);
  RecordDetail("cards_hp", "cards_atk", 0, 0);
  // 23. The final attack and HP kept for the screens
  const auto finalAttack = static_cast<int32_t>(attribute->AttackValue.Value);
  // Read back from the set rather than from step 15, so that equipment, genes and cards are
  // included.
  const auto finalHp = static_cast<int32_t>(attribute->HPValue.Value);
  PlayerPrefsEncrypt::SetInt("HeroAttack", finalAttack);
  PlayerPrefsEncrypt::SetInt("HeroHp", finalHp);
  WriteDetailToDict("HP", std::to_string(finalHp));
  WriteDetailToDict("ATK", std::to_string(finalAttack));
  RecordDetailEnd();
}

// ---- Pets, cards and equipment on demand ----------------------------------------------------

void SelfAttributeData::InitBabies() {
  // Works only inside a battle, with the hero present and the equipment save loaded; otherwise no
  // pet is added and nothing is reported.
  if (!Zek::link::GameLogic::InGame()) return;
  EntityBase* self = EntityManager::CurrentSelf();
  if (self == nullptr || !LocalSave::HasInstance() || LocalSave::Instance().mEquip == nullptr) return;
  // Each worn pet item is handed over whole: its pet skill reads the item's
  // pet attributes and pet skills from it.
  for (const LocalSaveParts::EquipOne* item : LocalSave::Instance().Equip_get_equip_babies())
    self->AddSkillBaby(item->EquipID, {std::any(*item)});
}

void SelfAttributeData::InitCards() {
  // Clears the level-up texts before the tests below, so those collected by Init are gone even
  // when there are no cards to read.
  levelups.clear();
  auto* model = TableTool::LocalModelManager::Instance().Skill_slotout();
  if (model == nullptr) return;
  if (!LocalSave::HasInstance() || LocalSave::Instance().mCardData == nullptr) return;
  for (const LocalSaveParts::CardOne* card : LocalSave::Instance().GetWearCards())
    for (const std::string& text : model->GetAttributes(card->CardID, card->level)) Excute(text);
}

void SelfAttributeData::InitEquips() {
  auto* model = TableTool::LocalModelManager::Instance().Equip_equip();
  if (model == nullptr) return;
  for (const HeroBagItem& item : HeroBag::Items()) {
    if (item.Location <= 0) continue;
    for (const auto& data : model->GetEquipAttributes({item.EquipID, item.EquipLevel})) {
      // The run's bonuses are asked first and the attribute set gets the rest. Unlike the text
      // form of Excute, no level-up texts are collected here.
      if (Excute(data.goodType, data.value)) continue;
      if (attribute != nullptr) attribute->Excute(data);
    }
  }
}

// Sorts a character as digit, capital or small letter; anything else, including the bytes of a
// non-ASCII letter, is 0.
int32_t SelfAttributeData::Judge(char c) {
  if (c >= '0' && c <= '9') return 1;
  if (c >= 'A' && c <= 'Z') return 2;
  if (c >= 'a' && c <= 'z') return 3;
  return 0;
}

// The same nine names that the Excute taking a name and a value claims; a name added there belongs
// here too. Upper and lower case count.
bool SelfAttributeData::IsAttributeName(std::string_view name) {
  for (std::string_view known :
       {"Global_HarvestLevel", "Global_InGameGold%", "Global_InGameExp%", "Global_UP_Weapon%", "Global_UP_Hero%",
        "Global_UP_Armor%", "Global_UP_Pet%", "Global_UP_Ornament%", "Global_UP_EquipAll%"})
    if (name == known) return true;
  return false;
}

// Before the first Init there is no attribute set, and the entity is left untouched. Afterwards
// the finished attributes go over first, then the level-up texts.
void SelfAttributeData::CopyTo(EntityAttributeBase& set, EntityData& data) const {
  if (attribute == nullptr) return;
  attribute->AttributeTo(set);
  Attribute2LevelUp(data);
}
