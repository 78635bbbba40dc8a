// ReachCensus: the acted-ids files of the census runs against the declared
// list and the baseline.
#include "ReachCensus.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

namespace roomfall::census {

namespace {

// Blank lines are kept, so that a line's place in the result plus one is its number in the file,
// which the fault lines print. A final newline adds no extra line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Files with CRLF ends would otherwise leave a carriage return on the last word, and "made"
    // would not match.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Text of blanks alone gives an empty string, which ReadList then skips as a blank line.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// A set iterates in sorted order, so the same names always give the same text.
std::string Joined(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return text;
}

}  // namespace

void ReachCensus::AddRun(const std::string& text, const std::string& origin, bool inSet) {
  std::size_t classes = 0;
  std::size_t number = 0;
  for (const std::string& line : Lines(text)) {
    ++number;
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0] != "class") continue;
    // The size is tested first, so words[3] is read only when it exists. A malformed line becomes
    // a fault and the rest of the run still counts.
    if (words.size() != 4 || (words[3] != "made" && words[3] != "registered")) {
      inputFaults_.push_back(
          fmt::format("{}:{}: not a class line (class REGISTRY NAME made|registered): \"{}\"", origin, number, line));
      continue;
    }
    ++classes;
    // A run beyond the set leaves registered_, made_ and runs_ alone, so it can neither fill the
    // table nor clear a baseline class.
    if (!inSet) {
      if (words[3] == "made") madeBeyond_.insert({words[1], words[2]});
      continue;
    }
    // A made class is entered as registered too, so made_ stays a subset of registered_ and Table
    // can subtract the counts. One run that made the class is enough, even if others only
    // registered it.
    registered_[words[1]].insert(words[2]);
    if (words[3] == "made") made_[words[1]].insert(words[2]);
  }
  if (!inSet) return;
  // Such a run is not counted in runs_, so runs_ is above 0 exactly when registered_ holds
  // something.
  if (classes == 0) {
    inputFaults_.push_back(origin + ": no class lines (the run wrote no census)");
    return;
  }
  ++runs_;
}

void ReachCensus::SetDeclared(const std::string& text, const std::string& origin) { ReadList(text, origin, true); }

void ReachCensus::SetBaseline(const std::string& text, const std::string& origin) { ReadList(text, origin, false); }

void ReachCensus::ReadList(const std::string& text, const std::string& origin, bool declared) {
  std::size_t number = 0;
  for (const std::string& raw : Lines(text)) {
    ++number;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    const std::string where = fmt::format("{}:{}", origin, number);
    std::istringstream in(line);
    std::string registry, name;
    in >> registry >> name;
    // What follows the two words: for an entry of registry, class and quoted sentence this is the
    // sentence with its quotes, and for a bare pair it is empty.
    std::string rest;
    std::getline(in, rest);
    rest = Trim(rest);
    Listed listed{where, {}};
    if (name.empty()) {
      inputFaults_.push_back(where + ": an entry is a registry and a class name: \"" + line + "\"");
      continue;
    }
    // Three characters are the least that hold two quotes and some text, so a lone quote or an
    // empty pair is refused.
    if (declared) {
      // The sentence that says nothing makes the class, in double quotes.
      if (rest.size() < 3 || rest.front() != '"' || rest.back() != '"') {
        // A refused entry is not stored, so its class, if never made, is also reported by Faults
        // as undeclared.
        inputFaults_.push_back(where + ": " + registry + " " + name +
                               " has no quoted sentence saying why nothing makes it");
        continue;
      }
      listed.reason = rest.substr(1, rest.size() - 2);
    } else if (!rest.empty()) {
      inputFaults_.push_back(where + ": a baseline entry is a registry and a class name only: \"" + line + "\"");
      continue;
    }
    const Key key{registry, name};
    // Both lists are searched, so a class stands once in one of them whichever is read first. The
    // first entry stays and the later one becomes the fault.
    const Listed* earlier = nullptr;
    if (auto it = declared_.find(key); it != declared_.end()) earlier = &it->second;
    if (auto it = baseline_.find(key); it != baseline_.end()) earlier = &it->second;
    if (earlier != nullptr) {
      inputFaults_.push_back(where + ": " + registry + " " + name + " is listed already at " + earlier->origin);
      continue;
    }
    (declared ? declared_ : baseline_).emplace(key, std::move(listed));
  }
}

bool ReachCensus::IsMade(const Key& key) const {
  auto it = made_.find(key.first);
  return it != made_.end() && it->second.count(key.second) != 0;
}

bool ReachCensus::IsRegistered(const Key& key) const {
  auto it = registered_.find(key.first);
  return it != registered_.end() && it->second.count(key.second) != 0;
}

// Works on a copy of the input faults, so it can be called again without repeating them.
std::vector<std::string> ReachCensus::Faults() const {
  std::vector<std::string> faults = inputFaults_;
  if (runs_ == 0) faults.push_back("no run wrote a census: nothing to count");
  std::string known;
  for (const auto& [registry, names] : registered_) known += (known.empty() ? "" : ", ") + registry;
  // The lists name registered classes of known registries.
  for (const auto* list : {&declared_, &baseline_}) {
    for (const auto& [key, listed] : *list) {
      // Without a run there are no registries, and each listed entry would be reported as unknown;
      // the single fault above says it all.
      if (runs_ == 0) break;
      if (registered_.count(key.first) == 0) {
        faults.push_back(
            fmt::format("{}: no registry \"{}\" (the registries are {})", listed.origin, key.first, known));
      } else if (!IsRegistered(key)) {
        faults.push_back(fmt::format("{}: {} {} is not registered", listed.origin, key.first, key.second));
      }
    }
  }
  for (const auto& [key, listed] : declared_) {
    // Stricter than for the baseline: a run beyond the set also disproves a declaration, while a
    // baseline class made only there is left to ReachedBeyondSet and is no fault.
    if (IsMade(key) || madeBeyond_.count(key) != 0)
      faults.push_back(fmt::format("{}: {} {} is declared as made by nothing, but a run made it", listed.origin,
                                   key.first, key.second));
  }
  for (const Key& key : ReachedBaseline())
    faults.push_back(fmt::format("{}: {} {} is reached now: delete its line from the baseline",
                                 baseline_.at(key).origin, key.first, key.second));
  for (const auto& [registry, names] : registered_) {
    for (const std::string& name : names) {
      const Key key{registry, name};
      // A registered class needs one of three: made by the set, declared, or in the baseline.
      if (IsMade(key) || declared_.count(key) != 0 || baseline_.count(key) != 0) continue;
      faults.push_back(fmt::format("{} {} is never made, and neither declared nor in the baseline", registry, name));
    }
  }
  return faults;
}

std::vector<ReachCensus::Key> ReachCensus::ReachedBaseline() const {
  std::vector<Key> reached;
  for (const auto& [key, listed] : baseline_)
    if (IsMade(key)) reached.push_back(key);
  return reached;
}

std::vector<ReachCensus::Key> ReachCensus::ReachedBeyondSet() const {
  std::vector<Key> reached;
  for (const auto& [key, listed] : baseline_)
    if (!IsMade(key) && madeBeyond_.count(key) != 0) reached.push_back(key);
  return reached;
}

std::string ReachCensus::Table(const std::string& only) const {
  std::string text = fmt::format("census of {} runs\n", runs_);
  text += fmt::format("{:<20} {:>10} {:>6} {:>10} {:>9} {:>9}\n", "registry", "registered", "made", "never made",
                      "declared", "baseline");
  std::size_t all = 0, allMade = 0, allDeclared = 0, allBaseline = 0;
  std::map<std::string, std::set<std::string>> never;
  for (const auto& [registry, names] : registered_) {
    // The totals are summed after this filter, so they cover the chosen registry alone. A name
    // that matches none leaves zeros in the "all" row.
    if (!only.empty() && registry != only) continue;
    std::size_t made = 0, declared = 0, baseline = 0;
    for (const std::string& name : names) {
      const Key key{registry, name};
      if (IsMade(key)) {
        ++made;
        continue;
      }
      // Only classes never made reach this point, so the last two columns split up "never made":
      // with 10 registered and 7 made, 3 are left, perhaps 2 declared and 1 in the baseline. If
      // the two add up to less, Faults names the rest.
      never[registry].insert(name);
      if (declared_.count(key) != 0) ++declared;
      if (baseline_.count(key) != 0) ++baseline;
    }
    text += fmt::format("{:<20} {:>10} {:>6} {:>10} {:>9} {:>9}\n", registry, names.size(), made, names.size() - made,
                        declared, baseline);
    all += names.size();
    allMade += made;
    allDeclared += declared;
    allBaseline += baseline;
  }
  text += fmt::format("{:<20} {:>10} {:>6} {:>10} {:>9} {:>9}\n", "all", all, allMade, all - allMade, allDeclared,
                      allBaseline);
  // A registry gets an entry in never only when a class is put there, so one with every class made
  // has no line.
  for (const auto& [registry, names] : never) text += "never made, " + registry + ": " + Joined(names) + "\n";
  return text;
}

}  // namespace roomfall::census
