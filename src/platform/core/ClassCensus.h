// ClassCensus: every registry of classes made by name announces itself here
// under a short registry name, so that the program can list what each one
// registered, and, while counting is on, which of those classes a run made.
// Counting is off by default and costs one flag test then. Sources announce
// from static initialisers or the main thread; counting may come from any.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class ClassCensus {
 public:
  // One registered class: the census registry it counts in, and its name.
  struct Entry {
    std::string registry;
    std::string name;
  };
  // What a source holds now (a registry may grow after it announced itself).
  using Lister = std::function<std::vector<Entry>()>;
  // The entry of a made object's class, or an empty registry when the class
  // is not the source's; for sources whose classes are counted by type.
  using TypeNamer = std::function<Entry(const std::type_info& type)>;

  // Announces a source of registered classes under a key of its own; the
  // same key again replaces the earlier announcement.
  static void Announce(const std::string& source, Lister lister, TypeNamer namer = {});

  // Every registry that some source announces a class in, by name, with
  // its classes in order.
  static std::map<std::string, std::vector<std::string>> Registered();
  static bool Knows(std::string_view registry);

  static void Enable(bool on) { enabled_ = on; }
  static bool Enabled() { return enabled_; }
  // Forgets what was made.
  static void Clear();

  // A class of `registry` was made by name.
  static void Made(std::string_view registry, std::string_view name) {
    if (enabled_) RecordMade(registry, name);
  }
  // An object was made whose class a source may count by type (the
  // components attached to objects).
  static void MadeObject(const std::type_info& type) {
    if (enabled_) RecordType(type);
  }

  // The classes made so far, by registry (types resolved through the
  // sources' namers; a type no source names is left out).
  static std::map<std::string, std::set<std::string>> MadeClasses();

  // One line per registered class, by registry and then name:
  // "class ai AI3001 made", or "class ai AI3002 registered" for one not made.
  static std::string Text();

 private:
  static void RecordMade(std::string_view registry, std::string_view name);
  static void RecordType(const std::type_info& type);
  static inline bool enabled_ = false;
};

}  // namespace engine
