// ReachCensus: what a set of runs made of the classes the game registered,
// read from the runs' acted-ids files ("class <registry> <Name> made" or
// "... registered"), set against two lists of the tree: the declared list
// (classes that nothing makes by the game's own design, each with the
// sentence that says so) and the not-yet-reached baseline (classes nothing
// reaches yet, which only shrinks). Every fault is one line of its own.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace roomfall::census {

class ReachCensus {
 public:
  // The key of a class: its registry and its name.
  using Key = std::pair<std::string, std::string>;

  // Adds one run's acted-ids text; `origin` names it in fault lines. The
  // other lines of the file (the content ids by kind) are left alone. A run
  // beyond the census set (the soak's own) only adds notes: what it made
  // of the baseline, and a fault for a declared class it made.
  void AddRun(const std::string& text, const std::string& origin, bool inSet = true);
  // Reads the declared list ("registry Class "the sentence"" a line, with
  // '#' comments and blank lines).
  void SetDeclared(const std::string& text, const std::string& origin);
  // Reads the baseline ("registry Class" a line, '#' comments, blank lines).
  void SetBaseline(const std::string& text, const std::string& origin);

  // The checks, once every input is in: one line per fault, none when the
  // census passes. A census of no run, or of runs with no class lines,
  // fails too: it would pass on nothing.
  std::vector<std::string> Faults() const;

  // The table: per registry, registered, made, never made (with how many of
  // those are declared and in the baseline), then every never-made name;
  // of one registry only when `only` names one.
  std::string Table(const std::string& only = {}) const;
  // The baseline classes a run of the set made (a fault each: the baseline
  // loses their lines).
  std::vector<Key> ReachedBaseline() const;
  // The baseline classes only runs beyond the set made.
  std::vector<Key> ReachedBeyondSet() const;

  std::size_t runs() const { return runs_; }
  const std::map<std::string, std::set<std::string>>& registered() const { return registered_; }
  const std::map<std::string, std::set<std::string>>& made() const { return made_; }

 private:
  struct Listed {
    std::string origin;  // file:line
    std::string reason;  // the declared sentence; empty in the baseline
  };
  void ReadList(const std::string& text, const std::string& origin, bool declared);
  bool IsMade(const Key& key) const;
  bool IsRegistered(const Key& key) const;

  std::size_t runs_ = 0;
  std::map<std::string, std::set<std::string>> registered_;
  std::map<std::string, std::set<std::string>> made_;
  std::set<Key> madeBeyond_;
  std::map<Key, Listed> declared_;
  std::map<Key, Listed> baseline_;
  std::vector<std::string> inputFaults_;
};

}  // namespace roomfall::census
