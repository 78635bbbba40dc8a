// The damage statistics of one run: its label (local start time and
// chapter), the damage total per source in the order the sources first
// appeared, the pets' totals apart, and the run's duration once saved.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class DamageTrackerData {
 public:
  using Totals = std::vector<std::pair<std::string, int64_t>>;

  // "yyyy-MM-dd HH:mm:ss -ch" + chapter.
  std::string id;
  // Source label -> damage total, in order of first appearance. Totals are
  // 64-bit: a long run's sum passes 2^31.
  Totals damageDict;
  // The same for damage dealt by pets (kept, not shown).
  Totals planeDamageDict;
  // Seconds, set when the record is saved.
  float duration = 0;

  // Adds to the total of `source`, creating it at its first use.
  static void Add(Totals& totals, const std::string& source, int64_t damage);
};
