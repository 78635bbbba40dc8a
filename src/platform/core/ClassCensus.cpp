// ClassCensus: the announced sources of classes and what a run made of them.
#include "platform/core/ClassCensus.h"

#include <algorithm>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine {

namespace {

// Either callable may be empty: Registered skips a source without a lister, and MadeClasses skips
// one without a namer.
struct Source {
  ClassCensus::Lister lister;
  ClassCensus::TypeNamer namer;
};

// What a run made may be counted off the main thread (a service's answer).
std::mutex& MadeLock() {
  // Never freed, so an object made while static objects are being destroyed can still be counted.
  static auto* lock = new std::mutex;
  return *lock;
}

// Filled from static initialisers, so made on first use and never freed.
std::map<std::string, Source>& Sources() {
  static auto* sources = new std::map<std::string, Source>;
  return *sources;
}

// The transparent std::less<> lets both levels be searched with a string_view, without building a
// string.
std::map<std::string, std::set<std::string, std::less<>>, std::less<>>& MadeByName() {
  static auto* made = new std::map<std::string, std::set<std::string, std::less<>>, std::less<>>;
  return *made;
}

// type_info objects live as long as the program, so their addresses keep.
std::unordered_map<std::type_index, const std::type_info*>& MadeTypes() {
  static auto* made = new std::unordered_map<std::type_index, const std::type_info*>;
  return *made;
}

}  // namespace

void ClassCensus::Announce(const std::string& source, Lister lister, TypeNamer namer) {
  // MadeLock does not cover the sources, so this must not run while another thread lists or
  // announces them.
  Sources()[source] = Source{std::move(lister), std::move(namer)};
}

std::map<std::string, std::vector<std::string>> ClassCensus::Registered() {
  // Several sources may list into one registry; the sets merge them, drop duplicate names and
  // leave each list sorted, which the binary search in Text depends on.
  std::map<std::string, std::set<std::string>> sorted;
  for (const auto& [key, source] : Sources()) {
    if (!source.lister) continue;
    for (Entry& entry : source.lister())
      if (!entry.registry.empty() && !entry.name.empty()) sorted[entry.registry].insert(std::move(entry.name));
  }
  std::map<std::string, std::vector<std::string>> registered;
  for (auto& [registry, names] : sorted) registered[registry].assign(names.begin(), names.end());
  return registered;
}

bool ClassCensus::Knows(std::string_view registry) {
  // Runs every lister on each call. A registry whose sources list no classes at the moment counts
  // as unknown.
  auto registered = Registered();
  return registered.find(std::string(registry)) != registered.end();
}

void ClassCensus::Clear() {
  std::lock_guard<std::mutex> guard(MadeLock());
  // Only the counts go; the announced sources and the enabled flag stay as they are.
  MadeByName().clear();
  MadeTypes().clear();
}

void ClassCensus::RecordMade(std::string_view registry, std::string_view name) {
  std::lock_guard<std::mutex> guard(MadeLock());
  auto& made = MadeByName();
  auto it = made.find(registry);
  if (it == made.end()) it = made.emplace(std::string(registry), std::set<std::string, std::less<>>{}).first;
  if (it->second.find(name) == it->second.end()) it->second.emplace(name);
}

void ClassCensus::RecordType(const std::type_info& type) {
  std::lock_guard<std::mutex> guard(MadeLock());
  // Only the type is kept here. Its name is looked up later in MadeClasses, so counting from
  // another thread never touches the unlocked sources.
  MadeTypes().emplace(std::type_index(type), &type);
}

std::map<std::string, std::set<std::string>> ClassCensus::MadeClasses() {
  std::map<std::string, std::set<std::string>> made;
  std::vector<const std::type_info*> types;
  {
    // The counts are copied under the lock and the namers run after it is released: the mutex is
    // not recursive, so a namer that recorded something would otherwise lock it twice.
    std::lock_guard<std::mutex> guard(MadeLock());
    for (const auto& [registry, names] : MadeByName()) made[registry].insert(names.begin(), names.end());
    for (const auto& [index, type] : MadeTypes()) types.push_back(type);
  }
  for (const auto& [key, source] : Sources()) {
    if (!source.namer) continue;
    for (const std::type_info* type : types) {
      Entry entry = source.namer(*type);
      if (!entry.registry.empty() && !entry.name.empty()) made[entry.registry].insert(std::move(entry.name));
    }
  }
  return made;
}

std::string ClassCensus::Text() {
  const auto made = MadeClasses();
  auto registered = Registered();
  // A class made but listed by no source still gets its line.
  for (const auto& [registry, names] : made) {
    auto& listed = registered[registry];
    // Inserting at the upper bound keeps the list sorted for the next search: with A and C listed,
    // a made B goes between them.
    for (const std::string& name : names)
      if (!std::binary_search(listed.begin(), listed.end(), name))
        listed.insert(std::upper_bound(listed.begin(), listed.end(), name), name);
  }
  std::string text;
  for (const auto& [registry, names] : registered) {
    auto found = made.find(registry);
    for (const std::string& name : names) {
      const bool wasMade = found != made.end() && found->second.count(name) != 0;
      text += "class " + registry + " " + name + (wasMade ? " made\n" : " registered\n");
    }
  }
  return text;
}

}  // namespace engine
