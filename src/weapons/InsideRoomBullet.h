// A bullet that ends when the run moves to the next room.
#pragma once

#include "weapons/BulletBase.h"

namespace GameFunctional::FunctionalBullets {

class InsideRoomBullet : public BulletBase {
 public:
  bool Subscribed() const { return token_ != 0; }

 protected:
  void OnInit() override;
  void OnDeInit() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();
  int32_t token_ = 0;
};

}  // namespace GameFunctional::FunctionalBullets
