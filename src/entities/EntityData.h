// EntityData: the numbers of one battle entity while it lives: current and
// maximum HP, the attribute set, the count and value shields, the counters
// skills raise and lower to switch behaviours on and off, the skill tags,
// the element counts, pets and the pools of random extra actions. One per
// entity object, kept while the object is pooled; Init runs at every
// initialisation, InitAfter after it and DeInit at the tear-down.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "entities/EElementType.h"
#include "entities/EntityAttributeBase.h"
#include "entities/HitStruct.h"
#include "framework/actions/CallData.h"
#include "framework/util/WeightRandomT.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "skills/SkillTagData.h"
#include "tables/queries/GoodsData.h"
#include "ui/ProgressAniManager.h"

class EntityBase;
class BulletBase;
namespace TableTool {
class Weapon_weapon;
}
namespace engine {
class AnimationCurve;
}

// One element's look: trail and head effects with their priorities, and the
// colour its hits are shown in.
struct ElementDataClass {
  int32_t TrailPriority = 0;
  std::string TrailPath;
  int32_t HeadPriority = 0;
  std::string HeadPath;
  engine::Color color;
  int32_t count = 0;
  float attack = 0;
  float resistance = 0;
};

class EntityData {
 public:
  // An attribute applied while standing still: the amount held, 0 while
  // moving.
  struct StaticAddData {
    std::string goodType;
    int64_t value = 0;
    bool bAdded = false;
    void Update(EntityBase* entity, bool moving, int64_t amount);
  };
  // An attribute applied once while moving and taken off when stopping.
  struct MoveAddData {
    std::string goodType;
    int64_t value = 0;
    bool bAdded = false;
    void Update(EntityBase* entity, bool moving, int64_t amount);
  };
  // The number of sources granting an element.
  struct BuffAttrData {
    int32_t count = 0;
    float attack = 1;
    float resistance = 0;
  };

  // Attribute values beyond this magnitude are refused at the edge: the
  // holders' exact 64-bit products must not overflow.
  static constexpr int64_t kMaxAttributeValue = 2147483647;

  EntityData();
  EntityData(const EntityData&) = delete;
  EntityData& operator=(const EntityData&) = delete;
  ~EntityData();

  // ---- Life cycle (called by the entity) ---------------------------------------
  void Init(EntityBase* entity, int32_t charId);
  void InitAttribute();
  void InitAfter();
  void DeInit();

  // ---- HP and attack --------------------------------------------------------------
  // CurrentHP / MaxHP; 1 when MaxHP is 0.
  float GetHPPercent() const;
  // Handler of the set's maximum-HP event, with the previous maximum.
  void OnHPUpdate(int64_t previous);
  void Reborn() { CurrentHP = MaxHP; }
  float GetSpeed() const { return static_cast<float>(attribute->MoveSpeed.ValueLong()) / 100.0f; }
  float GetRushSpeed() const { return static_cast<float>(attribute->RushSpeed.ValueLong()) / 100.0f; }
  int64_t GetAttackBase() { return GetAttackBase(0); }
  int64_t GetAttackBase(int32_t extra);
  int64_t GetAttack(int32_t extra);
  int32_t GetBodyHit();
  static int64_t GetBulletsNum(const EntityBase* entity);
  float GetHP2HPAddPercent() const;
  void ExcuteHitAdd();
  void ExcuteKillAdd();
  void OnCritEvent(int64_t value);

  // ---- Count shield --------------------------------------------------------------------
  void AddShieldCount(int64_t n);
  // Both counts to 1, not to the number granted.
  void ResetShieldCount();
  bool GetCanShieldCount();
  void UpdateShieldCount();
  int64_t GetShieldCount() const { return Shield_CurrentCount; }

  // ---- Value shield --------------------------------------------------------------------
  void ResetShieldHitValue();
  void UpdateShieldValueChange(int64_t change);
  // The part of a damage amount the shield absorbs.
  int64_t GetShieldHitValue(int64_t amount);
  void UpdateShieldValue();
  void OnShieldObjUpdate();

  // ---- Counters and switches --------------------------------------------------------
  void Modify_HitCreate2(int32_t count, float percent, float probability);
  void Modify_FlyStone(int32_t count);
  bool IsFlyStone() const { return mFlyStoneCount > 0; }
  void Modify_FlyWater(int32_t count);
  bool IsFlyWater() const { return mFlyWaterCount > 0; }
  void Modify_BulletThroughCount(int32_t count) { mBulletThroughCount += count; }
  void Modify_ThroughEnemy(int32_t count, float ratio);
  void Modify_IsThroughByCrit(bool on) { mIsThroughByCrit = on; }
  void Modify_BulletLineCount(int32_t count) { mBulletLine += count; }
  int32_t GetBulletLine() const { return mBulletLine; }
  void Modify_ButtetSputter(int32_t count) { mBulletSputter += count; }
  void Modify_HittedInterval(float seconds) { HittedInterval += seconds; }
  void Modify_TurnTableCount(int32_t count) { TurnTableCount += count; }
  void Modify_BulletScale(int32_t count) { mBulletScaleCount += count; }
  int32_t GetBulletScale() const { return mBulletScaleCount; }
  void Modify_OnlyDemon(int32_t count) { mOnlyDemonCount += count; }
  bool GetOnlyDemon() const { return mOnlyDemonCount > 0; }
  void Modify_FrontShield(int32_t count) { mFrontShieldCount += count; }
  bool GetFrontShield() const { return mFrontShieldCount > 0; }
  void Modify_Light45(int32_t count) { mLight45 += count; }
  bool GetLight45() const { return mLight45 > 0; }
  void Modify_HP2Attack(float ratio) { mHP2AttackRatio += ratio; }
  void Modify_BabyResistBullet(int32_t count);
  bool GetBabyResistBullet() const { return mBabyResistBulletCount > 0; }
  void Modify_Invincible(bool on) { InvincibleCount += on ? 1 : -1; }
  bool GetInvincible() const { return InvincibleCount > 0; }
  void Modify_MissHP(bool on);
  bool GetMissHP() const { return MissHP_Count > 0; }
  void Modify_BulletSpeed(float delta) { BulletSpeed += delta; }
  void Modify_BulletSpeedHitted(int32_t count, float ratio, float seconds);
  void Modify_BulletSpeedRatio(float ratio, float range) {
    mBulletSpeed1Ratio = ratio;
    mBulletSpeed1Range = range;
  }
  void setEnableBodyHitRate(bool on) { enableBodyHitRate = on; }
  void SetSideBulletAngle(float angle) { mSideBulletAngle = angle; }
  float GetSideBulletAngle() const { return mSideBulletAngle; }
  void ChangeEncirlSpeedPercent(float p);
  float GetEncirlSpeed() const { return encirclSpeed; }
  int32_t HitCreate2() const { return mHitCreate2; }
  int32_t BulletThroughCount() const { return mBulletThroughCount; }
  float HP2AttackRatio() const { return mHP2AttackRatio; }
  int32_t ThroughEnemy() const { return mThroughEnemy; }
  float ThroughRatio() const { return mThroughRatio; }
  int32_t BulletLineCount() const { return mBulletLine; }
  int32_t BulletSputter() const { return mBulletSputter; }
  bool IsThroughByCrit() const { return mIsThroughByCrit; }
  void OnHittedCreate() {}
  void AddDeBuff(EElementType /*element*/) {}

  // ---- Stun ------------------------------------------------------------------------------
  // True (and the stun time restarts) once the stun delay has passed since the
  // last accepted stun.
  bool GetCanDizzy();
  void UpdateDizzy(int32_t count);
  bool IsDizzy() const { return DizzyCount > 0; }

  // ---- Bullet speed and rate limits -----------------------------------------------------------
  // The speed factor of a bullet at that world position.
  float GetBulletSpeedRatio(engine::Vector3 bulletPosition);
  bool GetPlayHittedSound();
  bool GetCanTrapHit();

  // ---- Meteorites ------------------------------------------------------------------------------
  void AddAttackMeteorite(std::shared_ptr<Zek::Util::AttackCallData> entry);
  void OnAttackCreate() { OnAttackMeteorite(); }
  void OnAttackMeteorite();

  // ---- Pets ------------------------------------------------------------------------------------
  void AddBaby(EntityBase* baby);
  void RemoveBaby(EntityBase* baby);
  int32_t GetBabyCount() const { return static_cast<int32_t>(mBabies.size()); }
  std::vector<EntityBase*> GetBabyEntities() const;
  void AddBabyAttribute(const std::string& text);
  void RemoveBabyAttribute(const std::string& text);
  void BabyUpdateAttributes();
  void AddBabyLearnSkillId(int32_t skillId);
  void BabyUpdateSkillIds();
  void BabyResistBullet(bool on);
  void SetBabyPosition(engine::Vector3 position);

  // ---- Attribute strings and skill tags ------------------------------------------------------
  // One named change routed to pets, the hero's level-up attributes, the
  // attribute set, the run's hero attributes, the names with side effects
  // and the extra names.
  void ExcuteAttributes(std::string_view name, int64_t value);
  void ExcuteAttributes(const TableTool::GoodsData::GoodData& data);
  // Parses and applies one attribute string. A string that is malformed,
  // names nothing anyone takes or holds a number out of range is reported
  // once (with its text) and applied as nothing; false then.
  bool ExcuteAttributes(std::string_view text);
  // Applies a list of entries with a sign (+1 install, −1 removal): entries
  // containing "SP:" as skill tags, the others as attribute strings. When any
  // entry is bad the whole list is applied as nothing, so an install and its
  // removal always match; false then.
  bool ExcuteAttributeList(const std::vector<std::string>& entries, int32_t sign);
  // Whether the text would be applied; reports a bad text once.
  bool CheckAttributeString(std::string_view text);
  void ExcuteBabyAttributes(std::string_view name, int64_t value);
  void UpdateBodyScale();
  void Modify_AllSpeed(int64_t value);
  void Attribute_HP(int64_t value);
  void Attribute_HPPercent(int64_t value);
  void Attribute_HPBasePercent(int64_t value);
  void CheckCollectEvent();
  // ---- Experience and levels (EntityDataExp.cpp) -----------------------------------------
  // Builds the needs from the experience table and starts the bar.
  void InitExp();
  // Pushes level, value and needs into the bar's model.
  void UpdateExp();
  // A gain in table units with the bar animation; at the level cap only the
  // callback runs.
  void AddExp(float gain, const std::function<void()>& callback = {});
  // A survivor gain, at once; nothing at the level cap.
  void AddExp2(float gain);
  // A dry run of a gain from the current level: the share of the next level
  // reached, the levels gained and the rest of the gain.
  void CalculateUpgrade(float gain, float& share, int32_t& count, float& rest) const;
  bool IsMaxLevel() const { return Level >= MaxLevel; }
  void SetCurrentExpLevel(float exp, int32_t level);
  int32_t GetLevel() const { return Level; }
  float GetCurrentExp() const { return Exp; }
  void DeinitExp() { exp_data.Deinit(); }

  SkillTagData& GetTagData(const std::string& name);
  int32_t GetTagValue(const std::string& name) { return GetTagData(name).value; }
  float GetTagPercent(const std::string& name) { return GetTagData(name).percent; }
  void AddOrUpdateTag(const std::string& name, int32_t value, float percent);
  static bool ParseSkillTag(std::string_view text, std::string& name, int32_t& value, float& percent, std::string& op);
  void ExcuteSkillTag(std::string_view text, bool removing);

  // ---- Damage rule ----------------------------------------------------------------------
  // Runs the rule on a hit against this entity: writes type and real_hit.
  // A value that is not a finite number is reported once and deals nothing.
  HitStruct GetHurt(HitStruct data);
  bool GetMiss(EntityBase* source);
  float GetBuffBulletValue(EntityBase* source, BulletBase* bullet, const TableTool::Weapon_weapon* weapon, float value);
  float GetBuffValueInternal(EntityBase* source, std::string_view name, float value);
  void ExcuteBuffs(EntityBase* source, int32_t buffId, std::string_view name, float value);
  // The instant-kill roll of a soldier, kept for the life of the numbers.
  bool GetHeadShot();

  // ---- HP change, death and revival --------------------------------------------------------
  // Applies a signed change with the last-chance, reborn and death rules;
  // returns the change applied.
  int64_t ChangeHP(EntityBase* other, int64_t change);
  void DoDeadCommand(EntityBase* killer);
  void UseDeadRecover() { --mDeadRecover; }
  void RebornUpdate();
  void OnRebornUpdate(float delta);
  void AddDeadCall(std::shared_ptr<Zek::Util::DeadCallData> entry);
  void OnMonsterDeadCall(EntityBase* killed);

  // ---- Element looks ----------------------------------------------------------------------------
  static const std::map<EElementType, ElementDataClass>& ElementData();
  void AddElement(EElementType element);
  void RemoveElement(EElementType element);
  int32_t GetElementCount() const;
  EElementType GetTrailType() const;
  EElementType GetHeadType() const;

  // ---- Fields, in declaration order ------------------------------------------------------------
  int32_t CharID = 0;
  EntityBase* m_Entity = nullptr;
  int32_t mDeadRecover = 0;
  bool mDeadStatus = false;
  int64_t mHP2AttackSpeed = 0;
  int64_t mHP2Add = 0;
  int64_t mHP2Miss = 0;
  int32_t mHitCreate2 = 0;
  float mHitCreate2Percent = 0;
  float mHitCreate2Probability = 0;
  int32_t mFlyStoneCount = 0;
  int32_t mFlyWaterCount = 0;
  int32_t mBulletThroughCount = 0;
  int32_t DizzyCount = 0;
  float mDizzyTime = 0;
  bool enableBodyHitRate = false;
  bool Frailty = false;
  int32_t ExtraSkillCount = 0;
  int64_t CurrentHP = 0;
  int64_t MaxHP = 0;
  HitStruct Attack;
  int32_t InvincibleCount = 0;
  float BulletSpeed = 1;
  int32_t MissHP_Count = 0;
  Zek::Util::WeightRandomT<Zek::Util::AttackCallData> mAttackMeteorite;
  std::unique_ptr<EntityAttributeBase> attribute;
  float mHP2AttackRatio = 0;
  int32_t mThroughEnemy = 0;
  bool mIsThroughByCrit = false;
  float mThroughRatio = 1;
  int32_t mBulletLine = 0;
  BulletBase* mLastBullet = nullptr;
  int32_t mBulletSputter = 0;
  int32_t mBulletSpeedHittedCount = 0;
  float mBulletSpeedHitted = 1;
  float mBulletSpeedHittedTime = 0;
  float mBulletSpeed1Ratio = 1;
  float mBulletSpeed1Range = 0;
  float mBulletSpeed = 1;
  float HittedInterval = 0;
  int32_t TurnTableCount = 0;
  int32_t mBulletScaleCount = 0;
  int32_t mOnlyDemonCount = 0;
  int32_t mBabyResistBulletCount = 0;
  int32_t mFrontShieldCount = 0;
  int32_t mLight45 = 0;
  float mSideBulletAngle = 90;
  std::unique_ptr<StaticAddData> mStaticReduce;
  std::unique_ptr<StaticAddData> mStaticReducePercent;
  MoveAddData mMoveAdd;
  std::map<std::string, SkillTagData> mSkillTagData;
  std::map<EElementType, BuffAttrData> mBuffAttrList;
  EElementType ArrowTrailType = EElementType::eNone;
  EElementType ArrowHeadType = EElementType::eNone;
  std::vector<engine::Transform*> mEncircleBall;
  std::vector<engine::Ref<EntityBase>> mBabies;
  std::vector<std::string> mBabyAttributes;
  std::vector<std::string> mSelfAttributes;
  std::vector<int32_t> mBabySkillIds;
  std::vector<int32_t> mSelfSkillIds;
  Zek::Util::WeightRandomT<Zek::Util::DeadCallData> mCallWeight;
  int32_t MaxLevel = 0;
  int32_t Level = 1;
  float Exp = 0;
  std::map<int32_t, float> explist;
  ProgressAniManager exp_data;
  bool bInitHeadShot = false;
  bool bHeadShot = false;
  int64_t Shield_Count = 0;
  int64_t Shield_CurrentCount = 0;
  int64_t Shield_CurrentHitValue = 0;
  engine::Ref<engine::GameObject> mShieldObj;
  float hittedSoundTime = 0;
  float mRebornStartTime = 0;
  float mRebornAllTime = 0;
  const engine::AnimationCurve* mRebornCurve = nullptr;
  // Set while the reborn gives its HP back, so that no second reborn is rolled.
  bool mInRebornRoll = false;
  float encirclSpeed = 0;
  float activeSkillEnergyAddPercent = 0;
  float activeSkillInitialValuePercent = 0;
  float UpgradeSystemSkillsValuePercent = 0;
  float mTrapHitTime = 0;

 private:
  // The handlers Init subscribes on the entity.
  void OnCritHandler(int64_t value) { OnCritEvent(value); }
  void OnMonsterDead(EntityBase* dead) { OnMonsterDeadCall(dead); }
  void OnMoveEvent(bool moving);
  // Sends healing, limited so the entity keeps at least 1 HP.
  void SendHealing(float amount);
  void ExcuteExtraName(std::string_view name, int64_t value);
  bool IsKnownName(std::string_view name) const;
  static void ReportOnce(std::string_view text, std::string_view why);
};
