/*
 * Builds names by joining a prefix to a running counter, with one generator per prefix held in the
 * manager's map. Generator finds the entry and calls Generate while still holding the manager's
 * lock, so generator code must not call back into the manager.
 */
#include "framework/names/NameGenerator.h"

namespace U2 {

std::string NameGenerator::Generate() {
  std::lock_guard<std::mutex> guard(_Lock);
  // A fresh counter is 1, so the prefix "Equipkey" gives "Equipkey1", then "Equipkey2".
  std::string name = _szPrefix + std::to_string(_ulNext);
  _ulNext++;
  return name;
}

void NameGenerator::Reset() {
  std::lock_guard<std::mutex> guard(_Lock);
  _ulNext = 0;
}

void NameGenerator::SetNext(uint64_t value) {
  std::lock_guard<std::mutex> guard(_Lock);
  _ulNext = value;
}

uint64_t NameGenerator::GetNext() const {
  std::lock_guard<std::mutex> guard(_Lock);
  return _ulNext;
}

NameGeneratorManager& NameGeneratorManager::Instance() {
  // Allocated once and never deleted, so code that runs during program exit can still use it.
  static NameGeneratorManager* _Instance = new NameGeneratorManager();
  return *_Instance;
}

void NameGeneratorManager::RegisterNameGenerator(std::string_view prefix) {
  std::lock_guard<std::mutex> guard(_Lock);
  if (_NameGeneratorMap.find(prefix) == _NameGeneratorMap.end())
    _NameGeneratorMap.emplace(std::string(prefix), std::make_unique<NameGenerator>(prefix));
}

void NameGeneratorManager::UnregisterNameGenerator(std::string_view prefix) {
  std::lock_guard<std::mutex> guard(_Lock);
  if (auto it = _NameGeneratorMap.find(prefix); it != _NameGeneratorMap.end()) _NameGeneratorMap.erase(it);
}

std::string NameGeneratorManager::Generator(std::string_view prefix) {
  std::lock_guard<std::mutex> guard(_Lock);
  auto it = _NameGeneratorMap.find(prefix);
  return it == _NameGeneratorMap.end() ? std::string(prefix) : it->second->Generate();
}

// The map keeps ownership: the pointer is valid only until the prefix is unregistered.
NameGenerator* NameGeneratorManager::GetNameGenerator(std::string_view prefix) {
  std::lock_guard<std::mutex> guard(_Lock);
  auto it = _NameGeneratorMap.find(prefix);
  return it == _NameGeneratorMap.end() ? nullptr : it->second.get();
}

}  // namespace U2
