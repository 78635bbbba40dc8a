/*
 * Formats the weighted skill entries as text, with id filling {0} and weight filling {1}.
 */
#include "framework/actions/CallData.h"

#include "framework/util/Utils.h"

namespace Zek::Util {

std::string DeadCallData::ToString() const {
  return Utils::FormatString("DeadCallData id:{0}, weight:{1}", id, weight);
}

std::string AttackCallData::ToString() const {
  return Utils::FormatString("AttackCallData id:{0}, weight:{1}", id, weight);
}

}  // namespace Zek::Util
