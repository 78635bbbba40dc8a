/*
 * Keeps a running total beside the entries, so a draw costs one random number and one walk.
 */
#include "framework/util/WeightRandom.h"

#include "framework/links/GameLogic.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"

namespace Zek::Util {

void WeightRandom::Add(int32_t id, int32_t weight) {
  list.emplace_back(id, weight);
  allweight += weight;
}

int32_t WeightRandom::GetRandom() {
  ran = Zek::link::GameLogic::Random(0, allweight);
  for (const WeightRandomDataBase& e : list) {
    // With weights 2 and 3, a draw of 4 passes the first, leaving 2, and picks the second.
    if (ran < e.weight) return e.id;
    ran -= e.weight;
  }
  engine::Log::Error(kError);
  return kNoId;
}

std::string WeightRandom::ToString() const {
  std::string out;
  for (const WeightRandomDataBase& e : list) out += Utils::FormatString("{0}:{1} ", e.id, e.weight);
  return out;
}

}  // namespace Zek::Util
