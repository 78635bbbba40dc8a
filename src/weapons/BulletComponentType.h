// Registers a bullet class for object templates together with the tuning
// fields every bullet component takes from its template.
#pragma once

#include <string>

#include "platform/res/ComponentTypes.h"
#include "weapons/BulletBase.h"

template <class T>
engine::ComponentTypeBuilder<T> RegisterBulletType(const std::string& name) {
  auto type = engine::ComponentTypes::Register<T>(name);
  type.Field("bFlyRotate", &BulletBase::bFlyRotate)
      .Field("Parabola_MaxHeight", &BulletBase::Parabola_MaxHeight)
      .Field("HitSputter_hitratio", &BulletBase::HitSputter_hitratio);
  return type;
}
