// Unique names made of a registered prefix and a running number, safe from
// any thread; the manager keeps one generator per prefix. Locks are always
// taken manager first, then generator.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace U2 {

class NameGenerator {
 public:
  explicit NameGenerator(std::string_view prefix) : _szPrefix(prefix) {}

  // Prefix followed by the next number in decimal; the number then grows.
  std::string Generate();
  // The next number becomes 0 (not 1).
  void Reset();
  void SetNext(uint64_t value);
  uint64_t GetNext() const;

 private:
  std::string _szPrefix;
  uint64_t _ulNext = 1;
  mutable std::mutex _Lock;
};

class NameGeneratorManager {
 public:
  static constexpr const char* EquipKey = "Equipkey";

  static NameGeneratorManager& Instance();

  // Keeps an existing generator and its count.
  void RegisterNameGenerator(std::string_view prefix);
  void UnregisterNameGenerator(std::string_view prefix);
  // The next name of the prefix's generator; the prefix itself when none is
  // registered.
  std::string Generator(std::string_view prefix);
  NameGenerator* GetNameGenerator(std::string_view prefix);

 private:
  std::map<std::string, std::unique_ptr<NameGenerator>, std::less<>> _NameGeneratorMap;
  std::mutex _Lock;
};

}  // namespace U2
