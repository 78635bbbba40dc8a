/*
 * Finds the source by linear scan; a new one is appended, which keeps first-appearance order.
 */
#include "battle/DamageTrackerData.h"

void DamageTrackerData::Add(Totals& totals, const std::string& source, int64_t damage) {
  for (auto& [name, total] : totals) {
    if (name == source) {
      total += damage;
      return;
    }
  }
  totals.emplace_back(source, damage);
}
