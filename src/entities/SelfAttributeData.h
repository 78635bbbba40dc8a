// SelfAttributeData: the hero's permanent attributes assembled from the
// player's stored progress before each hero of a run is made (talents, pass,
// hero level and star, role and lab talents, worn equipment, genes, cards),
// with the run-long global bonuses and the breakdown of attack and HP.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "entities/EntityAttributeBase.h"

class EntityData;

class SelfAttributeData {
 public:
  SelfAttributeData();

  // The long-lived instance of the application, made on first use.
  static SelfAttributeData& Instance();

  // The assembly from the stored progress.
  void Init();
  // Gives the battle's hero a pet skill for every worn pet item (in a battle only).
  void InitBabies();
  // The run bonuses back to nothing.
  void ClearBattle();
  // The waiting level-up strings applied to the numbers.
  void Attribute2LevelUp(EntityData& data) const;
  float GetUpPercent(int32_t position) const;
  // A global bonus by name; false for any other name.
  bool Excute(std::string_view name, int64_t value);
  // Whether the name is one of the run-wide hero attributes.
  static bool IsAttributeName(std::string_view name);
  // Copies the assembled attributes into a battle set and applies their
  // level-up part to the numbers; nothing before an assembly.
  void CopyTo(EntityAttributeBase& set, EntityData& data) const;
  // An attribute string: a global bonus, else the set, else kept when it is
  // a "LevelUp:" string.
  void Excute(std::string_view attribute);
  static std::string IDToStringValue(std::string_view name, float value);
  void RecordDetail(const std::string& hpKey, const std::string& atkKey, int32_t hpOut, int32_t atkOut);
  void WriteDetailToDict(const std::string& key, const std::string& value);
  void RecordDetailEnd();
  void ClearCards() { levelups.clear(); }
  void InitCards();
  void InitEquips();
  static int32_t Judge(char c);
  // The breakdown as JSON text, keys in their fixed order.
  std::string DetailJson() const;

  std::unique_ptr<EntityAttributeBase> attribute;
  std::vector<std::string> levelups;
  EntityAttributeBase::ValueFloatBase InGameGold;
  EntityAttributeBase::ValueFloatBase InGameExp;
  EntityAttributeBase::ValueFloatBase Up_Weapon;
  EntityAttributeBase::ValueFloatBase Up_Hero;
  EntityAttributeBase::ValueFloatBase Up_Armor;
  EntityAttributeBase::ValueFloatBase Up_Pet;
  EntityAttributeBase::ValueFloatBase Up_Ornament;
  std::vector<int32_t> starSkills;
  std::vector<std::string> labTalentList;
  std::vector<int32_t> labTalentSkills;
  std::vector<int32_t> levelUpSkills;
  float var_roleAttack = 0, var_roleHP = 0;
  float var_AttriAttack = 0, var_AttriHP = 0;
  float var_RtalenAttack = 0, var_RtalenHP = 0;
  float var_RtalenAttack1 = 1, var_RtalenHP1 = 1;
  float var_talentEquipHp = 1, var_talentEquipAttack = 1;
  std::array<int32_t, 12> myTalents{};
  // Breakdown keys in their fixed order with their texts.
  std::vector<std::pair<std::string, std::string>> detailDict;
  int32_t atk_start = 0, hp_start = 0, atk_end = 0, hp_end = 0;

 private:
  void ResetDetail();
  void HandleAttrItem(std::string_view text, float added);
  void HandleSPAttrItem(std::string_view text, float added);
  void HandleLabAttrItem(std::string_view text, float added);
  // Applies "name + value" to the set.
  void ApplyToSet(std::string_view name, float value);
  void ApplyAdditionSkills(const std::vector<std::string>& texts);
};
