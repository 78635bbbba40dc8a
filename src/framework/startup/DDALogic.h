// Difficulty values set by the scripts: whether monsters and bosses use their
// adaptive AI, and the factors applied to elite soldiers' and bosses' attack
// and HP at set-up (each only when above 0).
#pragma once

class DDALogic {
 public:
  static inline bool IsMonsterAI = false;
  static inline bool IsBossAI = false;
  static inline float MonsterATK = 0;
  static inline float MonsterHP = 0;
  static inline float BossATK = 0;
  static inline float BossHP = 0;
};
