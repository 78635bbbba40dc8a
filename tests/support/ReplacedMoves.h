// Stands a test's own move in for every move class of the game, by class
// name, and for the named classes the game does not make, and puts the
// game's forms back when it goes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ai_moves/AIMoveRegistry.h"

class ReplacedMoves {
 public:
  using Make = std::function<AIMoveRegistry::Move(const std::string& className)>;

  ReplacedMoves() = default;
  explicit ReplacedMoves(Make make) { Replace(std::move(make)); }
  ReplacedMoves(const ReplacedMoves&) = delete;
  ReplacedMoves& operator=(const ReplacedMoves&) = delete;
  ~ReplacedMoves() { Restore(); }

  void Replace(Make make, const std::vector<std::string>& alsoNamed = {}) {
    AIMoveRegistry& registry = AIMoveRegistry::Instance();
    std::vector<std::string> names = registry.Names();
    names.insert(names.end(), alsoNamed.begin(), alsoNamed.end());
    for (const std::string& name : names) {
      std::vector<AIMoveRegistry::Form> old = registry.Replace(
          name,
          {[make, name](EntityBase*, const AIMoveRegistry::Args&) -> AIMoveRegistry::Move { return make(name); }});
      if (game_.count(name) == 0) game_[name] = std::move(old);
    }
  }
  void Restore() {
    for (auto& [name, forms] : game_) AIMoveRegistry::Instance().Replace(name, std::move(forms));
    game_.clear();
  }

 private:
  std::map<std::string, std::vector<AIMoveRegistry::Form>> game_;
};
