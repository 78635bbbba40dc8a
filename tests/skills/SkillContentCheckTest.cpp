// The check of the skill content when the tables load: each fault of the
// fixture's rows is told once by name, and a pool's repeated skill is left
// out after its first row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "skills/SkillContentCheck.h"
#include "tables/TableLinks.h"

namespace skilltest {
namespace {

class SkillContentCheckTest : public SkillsTest {};

bool Told(const std::string& message) {
  const std::vector<std::string>& p = SkillContentCheck::Problems();
  return std::count(p.begin(), p.end(), message) == 1;
}

TEST_F(SkillContentCheckTest, EachFaultOfTheRowsIsToldOnceByName) {
  SkillContentCheck::Reset();
  SkillContentCheck::Install();
  TableTool::TableLinks::TablesLoaded();
  // An effect id without a class, a class of another kind, a class without
  // its effect row; a buff without a row; a card whose skill has no row.
  EXPECT_TRUE(Told("Skill_skill 1000010 names effect 9901, which has no effect class"));
  EXPECT_TRUE(Told("Skill_skill 1000010 names effect 9902, which has no effect class"));
  EXPECT_TRUE(Told("Skill_skill 1000010 names effect 9903, which has no Skill_alone row"));
  EXPECT_TRUE(Told("Skill_skill 1109999 names effect 9999, which has no effect class"));
  EXPECT_TRUE(Told("card 170190 names skill 1099999, which has no row"));
  const std::vector<std::string>& p = SkillContentCheck::Problems();
  EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const std::string& m) { return m.find("card 170191") == 0; }), 0);
  EXPECT_EQ(std::count_if(p.begin(), p.end(),
                          [](const std::string& m) { return m.find("names effect 9801,") != std::string::npos; }),
            0);
  // Told through the skills' report, and not again when the tables load again.
  const int once = Reports("SkillContentCheck: Skill_skill 1000010 names effect 9901");
  EXPECT_EQ(once, 1);
  const size_t told = p.size();
  TableTool::TableLinks::TablesLoaded();
  EXPECT_EQ(SkillContentCheck::Problems().size(), told);
  EXPECT_EQ(Reports("SkillContentCheck: Skill_skill 1000010 names effect 9901"), once);
}

TEST_F(SkillContentCheckTest, APoolKeepsTheFirstRowOfASkillItNamesTwice) {
  SkillContentCheck::Reset();
  EXPECT_EQ(SkillContentCheck::WithoutRepeats("Skill_slotin", {1001, 1002, 1001, 1003, 1002, 1001}),
            (std::vector<int32_t>{1001, 1002, 1003}));
  EXPECT_TRUE(Told("Skill_slotin names skill 1001 twice"));
  EXPECT_TRUE(Told("Skill_slotin names skill 1002 twice"));
  EXPECT_EQ(SkillContentCheck::WithoutRepeats("Skill_slotin", {1004, 1005}), (std::vector<int32_t>{1004, 1005}));
  EXPECT_EQ(SkillContentCheck::Problems().size(), 2u);
}

}  // namespace
}  // namespace skilltest
