// The reaction record's angle: the bullet's yaw, else the body angle's.
#include "entities/HittedData.h"

#include "weapons/BulletBase.h"

float HittedData::angle() const {
  if (bullet != nullptr) return bullet->yaw;
  if (bodyAngle.x != 0 || bodyAngle.y != 0 || bodyAngle.z != 0) return bodyAngle.y;
  return 0;
}
