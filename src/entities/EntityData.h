// EntityData: the numbers of one battle entity while it lives: current and
// maximum HP, the attribute set, the shields, the counters skills raise and
// lower to switch behaviours, the skill tags, the element counts, pets and
// the pools of random extra actions. One per entity object, kept while the
// object is pooled; Init runs at every initialisation.
#pragma once

#include <cstdint>

class EntityBase;

class EntityData {
 public:
  EntityData();
  ~EntityData();

  // ---- Life cycle (called by the entity) ---------------------------------------
  void Init(EntityBase* entity, int32_t charId);
  void InitAfter();
  void DeInit();

  // ---- Stun --------------------------------------------------------------------
  bool IsDizzy() const { return DizzyCount > 0; }
  void UpdateDizzy(int32_t count);

  int32_t CharID = 0;
  EntityBase* m_Entity = nullptr;
  int32_t DizzyCount = 0;
  int64_t CurrentHP = 0;
  int64_t MaxHP = 0;
};
