// The census's checks on small runs and lists: what passes, each fault in
// one line (a never-made class outside both lists, a declared class made, a
// baseline class made, an entry naming an unknown registry or an
// unregistered class, a malformed line), and runs beyond the set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ReachCensus.h"

namespace {

using roomfall::census::ReachCensus;

// Two runs of a game with two registries.
constexpr const char* kRunA =
    "monster 3001 loaded acted\n"
    "class ai AI1 made\n"
    "class ai AI2 registered\n"
    "class ai AI3 registered\n"
    "class weapon Weapon1 made\n";
// Taken with the first run, AI1 is made only there, AI2 only here and AI3 in neither. One run
// making a class is enough, so AI3 is the single never-made class the tests work with.
constexpr const char* kRunB =
    "class ai AI1 registered\n"
    "class ai AI2 made\n"
    "class ai AI3 registered\n"
    "class weapon Weapon1 registered\n";
constexpr const char* kDeclared = "# nothing makes it\nai AI3 \"Nothing opens it.\"\n";

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

ReachCensus TwoRuns() {
  ReachCensus census;
  census.AddRun(kRunA, "a");
  census.AddRun(kRunB, "b");
  return census;
}

// In the ai row, 3 classes are registered, 2 were made by some run, 1 never was, 1 is declared and
// 0 are in the baseline. The row is matched with its padding, so changing a column's width breaks
// the test.
TEST(ReachCensusTest, PassesWhenEveryNeverMadeClassIsListedAndPrintsTheTable) {
  ReachCensus census = TwoRuns();
  census.SetDeclared(kDeclared, "declared.txt");
  EXPECT_TRUE(census.Faults().empty()) << Joined(census.Faults());
  const std::string table = census.Table();
  EXPECT_NE(table.find("census of 2 runs"), std::string::npos) << table;
  EXPECT_NE(table.find("ai                            3      2          1         1         0"), std::string::npos)
      << table;
  EXPECT_NE(table.find("never made, ai: AI3\n"), std::string::npos) << table;
  // Naming a registry limits the table to it: no ai row may appear.
  EXPECT_EQ(census.Table("weapon").find("ai "), std::string::npos);
}

TEST(ReachCensusTest, EachFaultIsOneLineNamingTheClassAndWhereItIsListed) {
  struct Case {
    const char* what;
    std::string declared;
    std::string baseline;
    // The whole text of the fault, compared exactly, including the list's name and the line number
    // where an entry is to blame.
    std::string fault;
  };
  const Case cases[] = {
      {"never made and in neither list", "", "", "ai AI3 is never made, and neither declared nor in the baseline"},
      {"declared, but a run made it", "ai AI1 \"Nothing makes it.\"\nai AI3 \"x\"\n", "",
       "declared.txt:1: ai AI1 is declared as made by nothing, but a run made it"},
      {"in the baseline, but a run made it", "", "ai AI2\nai AI3\n",
       "unreached.txt:1: ai AI2 is reached now: delete its line from the baseline"},
      {"a registry the game does not have", "", "ai AI3\nbufff BuffAlone1\n",
       "unreached.txt:2: no registry \"bufff\" (the registries are ai, weapon)"},
      {"a class that is not registered", "ai AI3 \"x\"\nai AI9 \"Nothing makes it.\"\n", "",
       "declared.txt:2: ai AI9 is not registered"},
      {"a declared entry without its sentence", "ai AI3\n", "",
       "declared.txt:1: ai AI3 has no quoted sentence saying why nothing makes it"},
      {"a baseline entry with more than a name", "", "ai AI3 soon\n",
       "unreached.txt:1: a baseline entry is a registry and a class name only: \"ai AI3 soon\""},
      {"a class in both lists", "ai AI3 \"x\"\n", "ai AI3\n",
       "unreached.txt:1: ai AI3 is listed already at declared.txt:1"},
  };
  for (const Case& c : cases) {
    // A new census for each case, so that no entries or faults carry over from the one before.
    ReachCensus census = TwoRuns();
    // The second argument is only the label that the faults print before the line number; the text
    // itself comes from the first.
    census.SetDeclared(c.declared, "declared.txt");
    census.SetBaseline(c.baseline, "unreached.txt");
    const std::vector<std::string> faults = census.Faults();
    // The fault is searched for among all of them, not compared with the full list, because one
    // bad entry may lead to others: a malformed line for AI3 can also leave AI3 unlisted.
    EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end()) << c.what << "\n" << Joined(faults);
  }
}

TEST(ReachCensusTest, RunsWithoutACensusFailIt) {
  ReachCensus none;
  // An empty census is a fault by itself; without this, a set of runs that wrote nothing would
  // pass with nothing to complain about.
  EXPECT_EQ(none.Faults(), std::vector<std::string>{"no run wrote a census: nothing to count"});

  ReachCensus census = TwoRuns();
  // AI3 is declared so that the two bad runs below are the only things wrong.
  census.SetDeclared(kDeclared, "declared.txt");
  // A monster line is no error, as the first run has one too; the fault is that no class line
  // comes with it.
  census.AddRun("monster 3001 loaded acted\n", "c");
  // The line lacks its last word, made or registered. The fault quotes it with the run's name and
  // line number.
  census.AddRun("class ai AI1\n", "d");
  const std::vector<std::string> faults = census.Faults();
  EXPECT_NE(std::find(faults.begin(), faults.end(), "c: no class lines (the run wrote no census)"), faults.end())
      << Joined(faults);
  EXPECT_NE(std::find(faults.begin(), faults.end(),
                      "d:1: not a class line (class REGISTRY NAME made|registered): \"class ai AI1\""),
            faults.end())
      << Joined(faults);
}

// A run beyond the set (the soak's) adds notes: a baseline class it made is
// named, not a fault; a declared class it made is one.
TEST(ReachCensusTest, RunsBeyondTheSetNameWhatTheyReachedOfTheBaseline) {
  ReachCensus census = TwoRuns();
  census.SetBaseline("ai AI3\n", "unreached.txt");
  // The false marks the run as beyond the set. In a run of the set, making AI3 would turn its
  // baseline line into a fault; here it only goes into ReachedBeyondSet().
  census.AddRun("class ai AI3 made\n", "soak", false);
  EXPECT_TRUE(census.Faults().empty()) << Joined(census.Faults());
  ASSERT_EQ(census.ReachedBeyondSet().size(), 1u);
  EXPECT_EQ(census.ReachedBeyondSet()[0], (ReachCensus::Key{"ai", "AI3"}));
  // Still 2 after three AddRun calls: a run beyond the set is not counted.
  EXPECT_EQ(census.runs(), 2u);

  ReachCensus declared = TwoRuns();
  declared.SetDeclared(kDeclared, "declared.txt");
  // Being beyond the set does not excuse a declared class: the declaration says nothing makes it,
  // and any run that does proves it wrong.
  declared.AddRun("class ai AI3 made\n", "soak", false);
  EXPECT_EQ(declared.Faults(),
            std::vector<std::string>{"declared.txt:2: ai AI3 is declared as made by nothing, but a run made it"});
}

}  // namespace
