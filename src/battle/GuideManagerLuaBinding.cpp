// The scripts' class "GuideManager": the battle tutorial's decisions and
// steps, reached as GuideManager.Instance, and its two screen guides.
#include "battle/GuideManager.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"

namespace {

// This list and the registrations of the class below carry the same names; a member added to one
// belongs in the other too.
const bool kGuideFace = ScriptBindings::Face("GuideManager", R"(
  Instance IsGuideFinished SetGuideFinished Init DeInit FlashNeedGuide GetNeedGuide GuideBattleNext ShowGuideUI GetFlowerAttack
  Equip_Init Card_Init Equip_DeInit Card_DeInit mCard mEquip
)");
// Init is not offered here: the scripts reach it through Equip_Init and Card_Init, which make the
// guide first.
const bool kGuideUIFace = ScriptBindings::Face("GuideUIBase", R"(
  StartGuide CheckGuide CurrentOver IsGuideOver IsGuiding DeInit process
)");

// The constant gives the call a place to run during static initialization; its value is not read
// here.
const bool kGuideBindings = ScriptBindings::Add("GuideManager", [] {
  using G = GuideManager;
  using U = GuideManager::GuideUIBase;
  // Registered for the base class, because both guides are handed out as base pointers; virtual
  // methods still reach the override of the actual guide.
  engine::LuaBinding::Class<U>("GuideUIBase")
      .Method("StartGuide", &U::StartGuide)
      .Method("CheckGuide", &U::CheckGuide)
      .Method("CurrentOver", &U::CurrentOver)
      .Method("IsGuideOver", &U::IsGuideOver)
      .Method("IsGuiding", &U::IsGuiding)
      .Method("DeInit", &U::DeInit)
      .Field("process", &U::process);
  // Instance is asked on each access, so a pointer kept across ResetInstance is no longer valid.
  // mCard and mEquip are null until their init has run, and the manager keeps ownership of both.
  engine::LuaBinding::Class<G>("GuideManager")
      .Static(
          "Instance", +[]() { return &GuideManager::Instance(); })
      .Static("IsGuideFinished", &G::IsGuideFinished)
      .Static("SetGuideFinished", &G::SetGuideFinished)
      .Method("Init", &G::Init)
      .Method("DeInit", &G::DeInit)
      .Method("FlashNeedGuide", &G::FlashNeedGuide)
      .Method("GetNeedGuide", &G::GetNeedGuide)
      .Method("GuideBattleNext", &G::GuideBattleNext)
      .Method("ShowGuideUI", &G::ShowGuideUI)
      .Method("GetFlowerAttack", &G::GetFlowerAttack)
      .Method("Equip_Init", &G::Equip_Init)
      .Method("Card_Init", &G::Card_Init)
      .Method("Equip_DeInit", &G::Equip_DeInit)
      .Method("Card_DeInit", &G::Card_DeInit)
      .Property<U*>(
          "mCard", +[](G& g) -> U* { return g.mCard.get(); })
      .Property<U*>(
          "mEquip", +[](G& g) -> U* { return g.mEquip.get(); });
});

}  // namespace
