// Moving trap on its rail.
#include "maps/Goods2001.h"

#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kGoods2001Registered = [] {
  engine::ComponentTypes::Register<Goods2001>("Goods2001");
  return true;
}();
}  // namespace

// ---- 2001 ---------------------------------------------------------------------------------------

void Goods2001::SetEndPosition(engine::Vector3 end) {
  (void)kGoods2001Registered;
  // The start is wherever the trap stands now, so place it before calling this. An end equal to
  // the start gives dis 0, and Move then leaves the trap still.
  endPosition = end;
  startpos = transform()->localPosition();
  endpos = end;
  dis = (endpos - startpos).Magnitude();
  dir = (endpos - startpos).Normalized();
}

void Goods2001::UpdateProcess() { Move(Zek::Util::Updater::delta()); }

void Goods2001::Move(float dt) {
  // Progress is the distance from the end being left, divided by dis. With dis 6, speed 3 and dt
  // 0.5 a step covers 1.5: four calls reach a ratio of 1, and the fifth only switches state and
  // turns the model. The trap starts back on the sixth.
  if (dis <= 0) return;
  engine::Vector3 p = transform()->localPosition();
  engine::Transform* entity = transform()->Find("trapEntity");
  if (state == 0) {
    if ((p - startpos).Magnitude() / dis < 1) {
      transform()->SetLocalPosition(p + dir * (speed * dt));
    } else {
      state = 1;
      if (entity != nullptr) entity->SetLocalEulerAngles({0, 180, 0});
    }
  } else {
    if ((p - endpos).Magnitude() / dis < 1) {
      transform()->SetLocalPosition(p - dir * (speed * dt));
    } else {
      state = 0;
      if (entity != nullptr) entity->SetLocalEulerAngles({0, 0, 0});
    }
  }
}

void Goods2001::ChildTriggerEnter(engine::GameObject* other) {
  EntityBase* hero = HeroOf(other);
  // Damage goes out as a negative HP change, hence the minus.
  if (hero != nullptr && !Get().Flying(hero)) Get().TrapHit(hero, -Get().TrapDamage());
}
