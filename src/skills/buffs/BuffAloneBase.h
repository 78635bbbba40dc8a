// BuffAloneBase: one running timed buff on one entity, a Buff_alone row
// brought to life. It applies the row's attributes, look, stun and element
// for its lifetime, deals its first effects at once and its periodic effects
// on a 0.08 s throttle of the frame update, and undoes all of it at removal.
// Numbered behaviours ("BuffAlone" + id) derive from it and override the
// virtual hooks; the buff runner (BuffCtrl) owns, ticks and removes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entities/BattleStruct.h"
#include "entities/EElementType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/SkillObjectBase.h"
#include "tables/queries/GoodsData.h"

namespace TableTool {
class Buff_alone;
}
class EntityBase;

class BuffAloneBase : public SkillObjectBase {
 public:
  // One first or periodic effect of the row.
  struct BuffData {
    int32_t symbol = 0;     // +1 for "+", -1 for "-", 0 otherwise
    float updatetime = 0;   // seconds between firings; 0 for a first effect
    float value = 0;        // signed; a "%" hit type holds the number / 100
    int32_t hurtCount = 0;  // raised by the runner on re-adds
    std::string hittype;
    float current_time = 0;  // battle clock of the last firing
  };

  static constexpr float kCheckFrequence = 0.08f;

  BuffAloneBase();
  ~BuffAloneBase() override;

  // ---- Row checks -------------------------------------------------------------------
  // Whether every effect and attribute string of the row parses as this
  // buff will read it; `bad` gets the first text that does not.
  static bool CheckRow(const TableTool::Buff_alone& row, std::string* bad);
  // The parsers of the effect strings: "hit type, sign, number" and "hit
  // type, sign, period/number" (period in whole milliseconds), single blanks.
  // nullopt for a text that does not have that form.
  static std::optional<BuffData> ParseFirst(std::string_view text);
  static std::optional<BuffData> ParseEvery(std::string_view text);
  // The same, an empty record for a text that does not parse.
  static BuffData GetGoodDataFirst(std::string_view text);
  static BuffData GetGoodDataEvery(std::string_view text);

  // ---- Life cycle (the runner) -------------------------------------------------------
  // The only start: stores the row, holder, source and arguments, then the
  // forced time window, the start effects and OnStart.
  void Init(EntityBase* holder, const BattleStruct::BuffStruct& command, const TableTool::Buff_alone* row);
  // Restarts the time window; a stun row keeps its window unless forced.
  void ResetBuffTime(bool force);
  // Not forever and the battle clock has reached the end.
  bool IsEnd() const;
  // The per-frame entry: real work at most once per 0.08 s of scaled time.
  void OnUpdate(float delta);
  // Undoes the buff: attributes, stun, look, element look, then OnRemove.
  void Remove();

  // ---- Services for skills and the runner ------------------------------------------------
  void ExcuteAttributesRepset();
  void AddRepeatedBuff();
  int32_t getHurtCount() const;
  void addBuffHurtCount();
  bool GetbDizzyTrue() const { return bDizzyTrue; }
  void SetBuffCheckFrequency(float seconds, std::string_view hittype);
  void AddBuffCheckFrequency(float seconds, std::string_view hittype);
  int32_t BuffID() const { return _BuffID; }

  // ---- Virtual operations, in slot order -----------------------------------------------
  virtual void OnStart() {}
  virtual float GetEndTimeAdd(float endtime) { return endtime; }
  virtual void OnResetBuffTime() {}
  virtual void InitEffects();
  virtual void ExcuteFirstEffects();
  // Subclasses add attributes here (after the row's attributes and effects).
  virtual void ExcuteEffectsMotify() {}
  virtual void CreateEffect();
  virtual void OnRemove() {}
  virtual void OnBuffUpdate(float /*delta*/) {}
  virtual float OnValue(float amount) { return amount; }
  virtual BuffData DealBuffData(const BuffData& data) { return data; }
  // Makes the periodic effect at that index fire at the next tick after 0.01 s.
  virtual void ExcuteBuffByIdx(int32_t index);
  // Turns one effect into an amount and sends it to the holder.
  virtual void ExcuteBuff(const BuffData& data);
  virtual void Excute_ExtraDamage();
  virtual float getExtraDamage(float /*damage*/, const std::vector<float>& /*args*/) { return 0; }
  virtual void Excute_Thunder();

  // ---- Fields, in order ------------------------------------------------------------------
  int32_t _BuffID = 0;
  std::vector<TableTool::GoodsData::GoodData> attrList;
  const TableTool::Buff_alone* buff_data = nullptr;
  EntityBase* m_Entity = nullptr;    // the holder, which outlives its buffs
  engine::Ref<EntityBase> m_Target;  // the source; may be none or gone
  float startTime = 0;
  float endTime = 0;
  bool bForever = false;
  bool isEnd = false;
  bool bDizzyTrue = false;
  bool bCanDizzy = false;
  EElementType changeElement = EElementType::eNone;
  EElementType eElementType = EElementType::eNone;
  std::vector<float> args;
  engine::Ref<engine::GameObject> effect;
  std::vector<BuffData> mEffects;
  float thunder_range = 0;
  float thunder_otherhit = 0;
  float thunder_selfhit = 0;
  int32_t respeatCount = 0;
  float checkFrequence = kCheckFrequence;
  float timer = 0;

 protected:
  // Steps of the start, in their order.
  void ExcuteAttribute();
  void ExcuteAttributes();
  void ExcuteEffects();
  void RemoveEffect();
  // The periodic effects that are due, one firing each.
  void DealBuffHit();
  // Applies the amount to the holder as a buff hit (negative damages).
  void SendToHolder(EntityBase* target, float amount);
  // The source while it is set and alive.
  EntityBase* Source() const;
  // The battle clock.
  static float Now();
  bool IsStunRow() const;
};
