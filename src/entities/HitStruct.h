// One change of an entity's HP, damage or healing, as it travels from its
// sender to the target's life controller.
#pragma once

#include <cstdint>

#include "entities/EElementType.h"
#include "platform/core/Ref.h"

class EntityBase;
class BulletBase;
namespace TableTool {
class Weapon_weapon;
}

enum class HitType : int32_t {
  Normal = 0,
  Crit = 1,
  HeadShot = 2,
  Add = 3,
  Rebound = 4,
  Block = 5,
  Miss = 6,
  HPMaxChange = 7
};

enum class HitSourceType : int32_t { eBullet = 0, eTrap = 1, eBody = 2, eBuff = 3, eSkill = 4, eRecover = 5 };

// The bullet part of a bullet hit.
struct HitBulletStruct {
  const TableTool::Weapon_weapon* weapon = nullptr;
  BulletBase* bullet = nullptr;
};

struct HitStruct {
  engine::Ref<EntityBase> source;  // none for traps and plain healing
  int64_t before_hit = 0;          // negative for damage, positive for healing
  int64_t real_hit = 0;            // the HP change after the rules
  HitType type = HitType::Normal;
  const HitBulletStruct* bulletdata = nullptr;  // bullets only
  HitSourceType sourcetype = HitSourceType::eBullet;
  EElementType element = EElementType::eNone;
  int32_t soundid = 0;
  int32_t buffid = 0;
};
