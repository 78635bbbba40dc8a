// Door gates: opening animations per theme and the door effect.
#include "battle/RoomGateCtrl.h"

#include <fmt/format.h>

#include "battle/RoomControlLink.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"

void RoomGateCtrl::EnsureEffect(engine::Ref<engine::GameObject>& slot) {
  if (slot || !gata1) return;
  const std::string path = fmt::format("Game/Map/DoorEffect/dooreffect{:02}", RoomControlLink::Get().styleId());
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(path);
  if (source) {
    slot = engine::Instantiate(source, Lighteffect ? Lighteffect->transform() : transform());
    if (slot) slot->SetActive(false);
  }
}

void RoomGateCtrl::Play(engine::LegacyAnimation* animation, const std::string& clip) {
  if (animation == nullptr || clip.empty()) return;
  animation->Play(clip);
}

void RoomGateCtrl::OpenDoor(bool value) {
  EnsureEffect(effect);
  if (firstOpen_ && gata1) {
    firstOpen_ = false;
    gata1->transform()->SetPosition({0, 0, 10});
  }
  if (value && gata1) {
    ++openPlays;
    Play(ani.Get(), "labgate_open");
  }
  if (effect) effect->SetActive(value);
}

void RoomGateCtrlTwoLeaf::OpenDoor(bool value) {
  EnsureEffect(effect1);
  if (value && gata1) {
    ++openPlays;
    Play(ani_updoor.Get(), openUpAni);
    Play(ani_dowmdoor.Get(), openDownAni);
  }
  if (effect1) effect1->SetActive(value);
}
