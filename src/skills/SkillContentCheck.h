// SkillContentCheck: the skill content's own faults, found once when the
// tables load: a skill row that names an effect without a registered class
// or an effect row, or a buff without a row; a card whose skill has no row;
// a skill pool that names a skill twice. Each is reported once by name, and
// the skill or card is never installed (a pool keeps the first of the two).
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
  // second run reports nothing new. Runs by itself on the first question.
  static void Run();
  // The skill row of that id names an effect or a buff the game lacks.
  static bool IsRefusedSkill(int32_t skillId);
  // The card (an equipment row worn from the card screen) names a skill
  // with no row.
  static bool IsRefusedCard(int32_t equipId);
  // The ids of a pool in its file order without their repeats; each repeat
  // is reported once with the pool's file name.
  static std::vector<int32_t> WithoutRepeats(std::string_view pool, const std::vector<int32_t>& ids);
  // Whether the equipment row is a card: an item worn in no slot that is no
  // material.
  static bool IsCardRow(int32_t propType, int32_t position);
  static void Reset();

 private:
  static void Report(const std::string& message);
  static bool ran_;
  static std::set<int32_t> refusedSkills_;
  static std::set<int32_t> refusedCards_;
  static std::set<std::string> reported_;
};
