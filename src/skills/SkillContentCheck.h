// SkillContentCheck: the skill content's own faults, found once when the
// tables load: a skill row that names an effect without a registered class
// or an effect row, or a buff without a row; a card whose skill has no row;
// a skill pool that names a skill twice. Each is reported once by name. The
// installers then leave out what is missing as their Parts say (an effect
// id without a class, a skill id without a row), and a pool keeps the first
// of two rows of one skill.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class SkillContentCheck {
 public:
  // Fills the tables' load hook, so that the check runs when they load.
  static void Install();
  // Checks the loaded skill, effect, buff, equipment and pool tables; a
  // second run reports nothing new.
  static void Run();
  // Whether the check has run since the last reset.
  static bool Ran() { return ran_; }
  // Every fault reported since the last reset, in the order found.
  static const std::vector<std::string>& Problems() { return problems_; }
  // The ids of a pool in its file order without their repeats; each repeat
  // is reported once with the pool's file name.
  static std::vector<int32_t> WithoutRepeats(std::string_view pool, const std::vector<int32_t>& ids);
  // Whether the equipment row is a card: an item worn in no slot that is no
  // material.
  static bool IsCardRow(int32_t propType, int32_t position) { return propType == 0 && position == 0; }
  static void Reset();

 private:
  static void Report(const std::string& message);
  static bool ran_;
  static std::vector<std::string> problems_;
};
