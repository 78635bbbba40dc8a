// Weighted draws over entries of a type derived from WeightRandomDataBase;
// the same walk as WeightRandom, answering the entry itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/links/GameLogic.h"
#include "framework/util/TypeName.h"
#include "framework/util/Utils.h"
#include "framework/util/WeightRandomDataBase.h"
#include "platform/core/Log.h"

namespace Zek::Util {

template <class T>
class WeightRandomT {
  static_assert(std::is_base_of_v<WeightRandomDataBase, T>);

 public:
  // Sets the entry's weight and appends it.
  void Add(std::shared_ptr<T> entry, int32_t weight) {
    entry->weight = weight;
    list.push_back(std::move(entry));
    allweight += weight;
  }

  int32_t GetAllWeight() const { return allweight; }
  const std::vector<std::shared_ptr<T>>& Entries() const { return list; }

  // The drawn entry; an empty table or weights all 0 report
  // "WeightRandom<{type}>.GetRandom Weight Random Error!!!" and give null.
  std::shared_ptr<T> GetRandom() {
    ran = Zek::link::GameLogic::Random(0, allweight);
    for (const std::shared_ptr<T>& e : list) {
      if (ran < e->weight) return e;
      ran -= e->weight;
    }
    engine::Log::Error(Utils::FormatString("WeightRandom<{0}>.GetRandom Weight Random Error!!!", TypeName<T>()));
    return nullptr;
  }

  // Moves w of chance from the second entry to the first (the total stays).
  void AddWeightToEmpty(int32_t w) {
    if (list.size() < 2) return;
    list[0]->weight += w;
    list[1]->weight -= w;
  }

 private:
  std::vector<std::shared_ptr<T>> list;
  int32_t allweight = 0;
  int32_t ran = 0;
};

}  // namespace Zek::Util
