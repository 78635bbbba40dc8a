// The skills and skill tags the hero gets before the first room of a run:
// pet equipment tags, lab talents, worn equipment, technology items, cards,
// star and level skills, the role's passive skill, the level-editor test
// choice, the double-tap super skill and the final-skill text query.
#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/DroneSkillIds.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/HeroBag.h"
#include "entities/SelfAttributeData.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/Log.h"
#include "save/LocalSave.h"
#include "save/LocalSaveParts.h"
#include "save/parts/SaveDataParts.h"
#include "skills/SuperSkillBase.h"
#include "tables/generated/LocalModels.h"
#include "ui/ScrollCircle.h"

namespace {

// Callers use the result to tell skill ids from tags in AdditionSkills: "1010" is an id, while a
// text starting with "SP:" fails and is tried as a tag. Trailing characters or an empty text also
// fail.
bool WholeNumber(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

const TableTool::Equip_equip* EquipRow(int32_t id) {
  auto* model = TableTool::LocalModelManager::Instance().Equip_equip();
  return model != nullptr ? model->GetBeanById(id) : nullptr;
}

// A stored object of text keys and whole-number values, in its own order;
// a text that is not such an object reads as empty.
std::vector<std::pair<std::string, int32_t>> ReadTransform(std::string_view key) {
  std::vector<std::pair<std::string, int32_t>> entries;
  const std::string text = PlayerPrefsEncrypt::GetString(key, "{}");
  // With exceptions switched off, a broken text gives a discarded value that fails the object
  // test. The ordered type keeps the stored key order, which decides the order in which skills are
  // learned.
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!json.is_object()) return entries;
  // One bad value voids the whole list: {"1":5,"2":"x"} gives no entries, not just the first.
  for (const auto& [k, v] : json.items()) {
    // A stored number a 32-bit count cannot hold is no count.
    if (!v.is_number_integer() || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
      return {};
    entries.emplace_back(k, v.get<int32_t>());
  }
  return entries;
}

}  // namespace

// Runs only the tags of worn items in the 190000 to 199999 range, both ends included. Numeric
// additions on these items are passed over here.
void EntityHero::InitBabyEquipSkills() {
  if (m_EntityData == nullptr) return;
  for (const HeroBagItem& item : HeroBag::Worn()) {
    if (item.EquipID < 190000 || item.EquipID > 199999) continue;
    const TableTool::Equip_equip* row = EquipRow(item.EquipID);
    if (row == nullptr) continue;
    for (const std::string& text : row->AdditionSkills) {
      int32_t id = 0;
      if (!WholeNumber(text, id) && text.find("SP:") != std::string::npos) m_EntityData->ExcuteSkillTag(text, false);
    }
  }
}

// Handles the tag half of the lab talents; the skill ids are kept in a separate list that
// InitLabTalentSkills adds.
void EntityHero::InitLabTalents() {
  if (!IsSelf() || m_EntityData == nullptr) return;
  for (const std::string& text : SelfAttributeData::Instance().labTalentList) m_EntityData->ExcuteSkillTag(text, false);
}

void EntityHero::InitLabTalentSkills() {
  if (!IsSelf()) return;
  for (int32_t id : SelfAttributeData::Instance().labTalentSkills) AddSkillOverLying(id);
}

void EntityHero::InitEquipSkills() {
  // Without saved equipment the list becomes empty, so skills from an earlier call do not linger
  // in equipskills, which the pool filters read.
  const bool equip = LocalSave::HasInstance() && LocalSave::Instance().mEquip != nullptr;
  equipskills = equip ? LocalSave::Instance().Equip_GetSkills() : std::vector<int32_t>{};
  // Drone skills wait until every ordinary one is in, whatever their place in the equipment list.
  // They then go through OnLearnSkill, which applies the drone conditions.
  std::vector<int32_t> drones;
  for (int32_t id : equipskills) {
    if (id < DroneSkillIds::kFirstDroneSkill)
      AddSkillOverLying(id);
    else
      drones.push_back(id);
  }
  for (int32_t id : drones) OnLearnSkill(id);
}

void EntityHero::InitTechSkills() {
  // Ids are collected from all items before any is added. Unlike InitEquipSkills, ordinary and
  // drone skills are then handled in the order gathered.
  std::vector<int32_t> gathered;
  for (const auto& [key, value] : ReadTransform("TechsTransform")) {
    if (value == 0) continue;
    const TableTool::Equip_equip* row = EquipRow(value);
    if (row == nullptr) continue;
    for (int32_t id : row->Skills)
      if (id != 0) gathered.push_back(id);
    // Only whole numbers are taken; the tags in the same column are left to InitTechSPAttr.
    for (const std::string& text : row->AdditionSkills) {
      int32_t id = 0;
      if (WholeNumber(text, id)) gathered.push_back(id);
    }
  }
  for (int32_t id : gathered) {
    if (id >= DroneSkillIds::kFirstDroneSkill)
      OnLearnSkill(id);
    else
      AddSkillOverLying(id);
  }
}

// Walks the same stored items as InitTechSkills but runs only their "SP:" tags, so the two
// together cover both kinds of addition.
void EntityHero::InitTechSPAttr() {
  if (m_EntityData == nullptr) return;
  for (const auto& [key, value] : ReadTransform("TechsTransform")) {
    if (value == 0) continue;
    const TableTool::Equip_equip* row = EquipRow(value);
    if (row == nullptr) continue;
    for (const std::string& text : row->AdditionSkills)
      if (text.find("SP:") != std::string::npos) m_EntityData->ExcuteSkillTag(text, false);
  }
}

void EntityHero::InitCardSkills() {
  const auto entries = ReadTransform("SCardsTransform");
  // 1. The card entries
  engine::Log::Info("InitCardSkills");
  for (const auto& [key, value] : entries)
    engine::Log::Info("InitCardSkills-Key: " + key + ", Value: " + std::to_string(value));
  // 2. The skills they teach
  std::vector<int32_t> learned;
  const bool goldDungeon = GameLogic::BattleData().IsEnterGoldDungeon();
  for (const auto& [key, value] : entries) {
    if (value == 0) continue;
    const TableTool::Equip_equip* row = EquipRow(value);
    if (row == nullptr) continue;
    // Only the first entry of Skills counts; the card's other steps are reached by counting up
    // from it.
    const int32_t base = row->Skills.empty() ? 0 : row->Skills.front();
    // Additions apply before the base and slot tests below, so they work even for a card that
    // teaches nothing itself.
    for (const std::string& text : row->AdditionSkills) {
      int32_t id = 0;
      if (WholeNumber(text, id))
        AddSkillOverLying(id);
      else if (text.find("SP:") != std::string::npos && m_EntityData != nullptr)
        m_EntityData->ExcuteSkillTag(text, false);
    }
    // A card without a skill unlocks and learns nothing.
    if (base <= 0) continue;
    // Opens six consecutive ids, so a base of 1010 unlocks 1010 to 1015 for IsCardSkillUnlock.
    // This comes before the slot test, so a card in a later slot still adds its steps to the
    // possible choices.
    for (int32_t i = 0; i < 6; ++i) mUnlockCardSkills[base + i] = 1;
    int32_t slot = 0;
    // A card under key "5" stops here, unlocked but not learned. Keys 3 and below go on, and so
    // does a key that is not a number.
    if (WholeNumber(key, slot) && slot > 3) continue;
    // The gold dungeon teaches all six steps at once and leaves learned empty, so no notice
    // follows. Other runs teach only the base step.
    if (goldDungeon) {
      for (int32_t i = 0; i < 6; ++i) OnLearnSkill(base + i);
    } else {
      OnLearnSkill(base);
      learned.push_back(base);
    }
  }
  // 3. Told in one line
  if (learned.empty()) return;
  std::string text;
  for (std::size_t i = 0; i < learned.size(); ++i) text += (i == 0 ? "" : ", ") + std::to_string(learned[i]);
  // The text is captured by value because the delayed call runs after this function's locals are
  // gone.
  Delay(1.0f, [text] { SendNotification("BATTLE_CHOOSESKILL_TO_GETSKILL_TIPS", std::any(text)); });
}

void EntityHero::InitCards() {
  // The worn cards are walked; their attributes come with the hero's
  // assembled attributes.
  if (!LocalSave::HasInstance() || LocalSave::Instance().mCardData == nullptr) return;
  for (const auto* card : LocalSave::Instance().GetWearCards()) (void)card;
}

// Each id is both added and noted in mHeroSkillList, which GetCurHeroSkill searches. The list is
// not cleared here, so a second call would enter the ids again.
void EntityHero::AddStarSkills() {
  if (!IsSelf()) return;
  const SelfAttributeData& data = SelfAttributeData::Instance();
  for (const std::vector<int32_t>* list : {&data.starSkills, &data.levelUpSkills}) {
    for (int32_t id : *list) {
      AddSkill(id);
      mHeroSkillList.push_back(id);
    }
  }
}

void EntityHero::InitPassiveSkill() {
  auto* model = TableTool::LocalModelManager::Instance().Skill_role();
  const TableTool::Skill_Role* row = model != nullptr ? model->GetBeanById(CurHeroId()) : nullptr;
  if (row == nullptr) return;
  const auto energy = static_cast<float>(row->GetEnergy());
  initSkillEnergy = energy;
  // Read once, so tags that change the reduction must be applied before this call. An energy of
  // 100 with a reduction of 0.2 gives skillEnergy 80, while initSkillEnergy keeps the full 100.
  const float reduce = m_EntityData != nullptr ? m_EntityData->GetTagPercent("RoleSkillEnergyReduce") : 0.0f;
  skillEnergy = (1.0f - reduce) * energy;
  // The energy values are already set at this point, so a role without a passive skill still has
  // them.
  if (row->passiveSkillId == 0) return;
  // The skill goes to the current self when there is one, while the energy values were set on this
  // object.
  EntityBase* self = EntityManager::CurrentSelf();
  (self != nullptr ? self : this)->AddSkill(row->passiveSkillId);
}

void EntityHero::initEditorSkills() {
  const LocalSave::EditorInfo* editor = LocalSave::HasInstance() ? LocalSave::Instance().editorInfo : nullptr;
  // The choice opens only for an editor run with a chosen map and a hero level of at least 1; the
  // level travels as the notification's value.
  if (editor != nullptr && !editor->selectedMap.empty() && editor->heroLevel >= 1)
    SendNotification("BATTLE_SKILL_CHOOSE_START", std::any(editor->heroLevel));
}

// ---- Super skill ----------------------------------------------------------------------------

void EntityHero::InitSuperSkill(int32_t superSkillId) {
  // The handler holds a bare pointer to this hero, so DeInitSuperSkill must run before the hero is
  // destroyed. It looks up mSuperSkill at the moment of the tap, so changing the skill needs no
  // new handler.
  ScrollCircle::OnDoubleClick() = [this] { OnDoubleClick(); };
  RemoveOldSuperSkill();
  mSuperSkill = SuperSkillBase::Make(superSkillId);
  // Make can return null, in which case the hero has no super skill and a double tap does nothing.
  if (mSuperSkill != nullptr) mSuperSkill->Init(*this);
}

// DeInit runs while the object still exists, and reset then destroys it. With no skill set this
// does nothing, so both the init and the deinit path can call it.
void EntityHero::RemoveOldSuperSkill() {
  if (mSuperSkill == nullptr) return;
  mSuperSkill->DeInit();
  mSuperSkill.reset();
}

void EntityHero::DeInitSuperSkill() {
  // The handler is taken away first, so no tap can reach the skill while it is being removed.
  ScrollCircle::OnDoubleClick() = {};
  RemoveOldSuperSkill();
}

void EntityHero::OnDoubleClick() {
  if (mSuperSkill != nullptr && mSuperSkill->CanUseSkill()) mSuperSkill->UseSkill();
}

// ---- Final-skill text ---------------------------------------------------------------------

std::optional<std::string> EntityHero::GetFinalSkillProSkill(int32_t skillId) const {
  auto* slots = TableTool::LocalModelManager::Instance().Skill_slotin();
  if (slots == nullptr) return std::nullopt;
  // 1, 2. The skill's family slot
  const TableTool::Skill_slotin* own = slots->GetBeanById(skillId);
  // An id without a slot row falls to family 0, and the search below then runs for that family.
  const int32_t family = own != nullptr ? own->Team : 0;
  int32_t final = 0;
  bool found = false;
  // The final skill is the family's row with Index 6, and the first such row in table order is
  // used.
  for (const auto& row : slots->GetAllBeans()) {
    if (row->Team == family && row->Index == 6) {
      final = row->SkillID;
      found = true;
      break;
    }
  }
  if (!found) return std::nullopt;
  // 3, 4. The final skill's texts
  const std::string finalText = std::to_string(final);
  const std::string idText = std::to_string(skillId);
  for (const auto& [key, value] : ReadTransform("TechsTransform")) {
    if (value == 0) continue;
    const TableTool::Equip_equip* row = EquipRow(value);
    // Items below quality 4 never supply the text. Among the rest, the first match in stored order
    // wins, and either the final skill's id or the asked skill's own id in FinalSkillPre is
    // enough.
    if (row == nullptr || row->Quality < 4) continue;
    if (row->FinalSkillPre.find(finalText) != std::string::npos || row->FinalSkillPre.find(idText) != std::string::npos)
      return row->FinalSkillExtend;
  }
  return std::nullopt;
}

void EntityHero::AddLabTalentTest(int32_t talentId, int32_t level) {
  const auto* row = TableTool::LocalModelManager::Instance().Lab_talent()->GetBeanById(talentId);
  if (row == nullptr) {
    // The set is static, so an unknown id is logged once for the whole process and not once per
    // hero.
    static std::set<int32_t> told;
    if (told.insert(talentId).second) engine::Log::Error("EntityHero: no lab talent row " + std::to_string(talentId));
    return;
  }
  // A talent already held only changes level. Installing it again would put a second object under
  // the same id.
  if (auto it = mLabTalentList.find(talentId); it != mLabTalentList.end()) {
    it->second->UpdateLevel(level);
    return;
  }
  auto talent = std::make_unique<LabTalentBase>();
  // The talent is bound to its hero, row and level before its skills go in. The map takes
  // ownership last and keeps it until RemoveTalent.
  talent->Install(this, row, level);
  talent->InstallSkills();
  mLabTalentList[talentId] = std::move(talent);
}

int32_t EntityHero::GetCurLabTalent(int32_t talentId) const {
  auto it = mLabTalentList.find(talentId);
  return it != mLabTalentList.end() ? it->second->curLv : 0;
}

// Removes the talent altogether, as the level plays no part. Uninstall must come before the erase,
// which destroys the object.
void EntityHero::RemoveTalent(int32_t talentId, int32_t /*level*/) {
  auto it = mLabTalentList.find(talentId);
  if (it == mLabTalentList.end()) return;
  it->second->Uninstall();
  mLabTalentList.erase(it);
}
