/*
 * Picks the first non-zero id in the order 01, 02, 03: 0, 7, 9 gives 7.
 */
#include "entities/EntityAction.h"

int32_t EntityAction::ChargedBulletEffectId() const {
  if (ChargedBulletEffectId01 != 0) return ChargedBulletEffectId01;
  if (ChargedBulletEffectId02 != 0) return ChargedBulletEffectId02;
  return ChargedBulletEffectId03;
}
