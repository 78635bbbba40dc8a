// Door gates: opening animations per theme and the door effect.
#include "battle/RoomGateCtrl.h"

#include <fmt/format.h>

#include "framework/resources/ResourceManager1.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "stage_tables/StageTables.h"

namespace {
// Runs during static initialisation and gives each listed gate class its own name in the component
// registry.
const bool kRoomGateCtrlRegistered = [] {
  engine::ComponentTypes::Register<RoomGateCtrl>("RoomGateCtrl");
  engine::ComponentTypes::Register<RoomGateCtrl_Map02>("RoomGateCtrl_Map02");
  engine::ComponentTypes::Register<RoomGateCtrl_Map03>("RoomGateCtrl_Map03");
  engine::ComponentTypes::Register<RoomGateCtrl_Map04>("RoomGateCtrl_Map04");
  engine::ComponentTypes::Register<RoomGateCtrl_Map05>("RoomGateCtrl_Map05");
  engine::ComponentTypes::Register<RoomGateCtrl_Map06>("RoomGateCtrl_Map06");
  engine::ComponentTypes::Register<RoomGateCtrl_Map17>("RoomGateCtrl_Map17");
  return true;
}();
}  // namespace

void RoomGateCtrl::Awake() {
  (void)kRoomGateCtrlRegistered;
  FindParts();
}

// Fills only the parts that are still empty, so references set earlier are kept and repeated calls
// change nothing once all are found.
void RoomGateCtrl::FindParts() {
  // A gate made from a template finds its parts by place: the sprite below
  // it, the effect node "Lighteffect" and its own animation. Children may
  // make their sprites after the gate wakes, so this runs again on use.
  if (!gata1) gata1 = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!Lighteffect) {
    if (engine::Transform* t = transform()->Find("Lighteffect")) Lighteffect = t->gameObject();
  }
  if (!ani) ani = gameObject()->GetComponent<engine::LegacyAnimation>();
}

// Makes the effect once per slot. Style 3 loads "dooreffect03". Without a gate sprite nothing is
// loaded; after a failed load the slot stays empty, so the next OpenDoor tries again. The new
// effect starts hidden, and the caller then switches it.
void RoomGateCtrl::EnsureEffect(engine::Ref<engine::GameObject>& slot) {
  if (slot || !gata1) return;
  const std::string path =
      fmt::format("Game/Map/DoorEffect/dooreffect{:02}", TableTool::StageTables::Instance().Chapters().GetStyleID());
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(path);
  if (source) {
    slot = engine::Instantiate(source, Lighteffect ? Lighteffect->transform() : transform());
    if (slot) slot->SetActive(false);
  }
}

// A missing animation or an empty clip name is skipped, so a gate without either still shows its
// effect.
void RoomGateCtrl::Play(engine::LegacyAnimation* animation, const std::string& clip) {
  if (animation == nullptr || clip.empty()) return;
  animation->Play(clip);
}

// FindParts has to come first: EnsureEffect needs the sprite and hangs the effect under
// "Lighteffect" when that node is there. Shutting plays no clip and only hides the effect.
void RoomGateCtrl::OpenDoor(bool value) {
  FindParts();
  EnsureEffect(effect);
  // The flag is cleared only once a sprite exists, so the move happens on the first call that has
  // one, even a shutting call.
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

// Both leaves start together and count as one play. The effect has its own slot, `effect1`, and
// the sprite is not moved here. FindParts does not look up the leaf animations; a leaf without one
// is skipped by Play.
void RoomGateCtrlTwoLeaf::OpenDoor(bool value) {
  FindParts();
  EnsureEffect(effect1);
  if (value && gata1) {
    ++openPlays;
    Play(ani_updoor.Get(), openUpAni);
    Play(ani_dowmdoor.Get(), openDownAni);
  }
  if (effect1) effect1->SetActive(value);
}
