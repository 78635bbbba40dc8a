// A flying sword: it grows in across its width, waits with its trails
// hidden, then shows them and flies by its row.
#pragma once

#include "weapons/BulletBase.h"

class BulletFlySwordBase : public BulletBase {
 public:
  bool bStart = false;
  float scaleTime = 0.5f;
  float waitTime = 0.6f;

 protected:
  void OnInit() override;
  void OnSetBulletAttribute() override;
  void UpdateProcess() override;
};
