// Weighted entries used by skills: a callback run when an entity dies, and
// an attack by bullet id with its hit ratio.
#pragma once

#include <functional>
#include <string>

#include "framework/util/WeightRandomDataBase.h"

class EntityBase;

namespace Zek::Util {

class DeadCallData : public WeightRandomDataBase {
 public:
  std::function<void(EntityBase*)> OnDead;
  // "DeadCallData id:{0}, weight:{1}"
  std::string ToString() const;
};

class AttackCallData : public WeightRandomDataBase {
 public:
  float hitratio = 0;
  // "AttackCallData id:{0}, weight:{1}"
  std::string ToString() const;
};

}  // namespace Zek::Util
