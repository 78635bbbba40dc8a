// The hero's controllers joined to the hero entity.
#include "entity_view/HeroControls.h"

#include "entities/EntityHero.h"
#include "entities/HeroLink.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/HeroAttackControl.h"
#include "entity_view/MoveControlHero.h"

namespace {

// Connects the hero entity to its move and attack controllers by filling the hero link with small
// functions. Two of them create and initialise a controller; the others find the hero's current
// controller by cast and pass the call on. A hero whose controller is absent or of another kind is
// left alone.
HeroAttackControl* AttackOf(EntityHero& hero) { return dynamic_cast<HeroAttackControl*>(hero.m_AttackCtrl.get()); }
MoveControl* MoveOf(EntityHero& hero) { return dynamic_cast<MoveControl*>(hero.m_MoveCtrl.get()); }

}  // namespace

// The functions capture nothing and get the hero at each call, so one installation serves every
// hero and a repeated one changes nothing.
void HeroControls::Install() {
  HeroLink::Hooks& link = HeroLink::Get();
  link.MakeMoveControl = [](EntityHero& hero) -> std::unique_ptr<EntityMoveControl> {
    auto move = std::make_unique<MoveControlHero>();
    move->Init(&hero);
    return move;
  };
  link.MakeAttackControl = [](EntityHero& hero) -> std::unique_ptr<EntityAttackControl> {
    auto attack = std::make_unique<HeroAttackControl>();
    // Init comes first so that the controller knows its hero before its rotation is set and
    // ownership passes to the caller.
    attack->Init(&hero);
    attack->SetRotate(0);
    return attack;
  };
  link.MoveEnd = [](EntityHero& hero) {
    if (MoveControl* move = MoveOf(hero)) move->OnMoveEnd();
  };
  link.AnimatorReborn = [](EntityHero& hero) {
    if (auto* animator = dynamic_cast<AnimatorBase*>(hero.m_AniCtrl.get())) animator->Reborn();
  };
  link.AttackReset = [](EntityHero& hero) {
    if (HeroAttackControl* attack = AttackOf(hero)) attack->Reset();
  };
  link.ToggleAttackForbidden = [](EntityHero& hero) {
    // A toggle, not a setter: two calls cancel out. While the flag is set, AutoAttackNewMode
    // returns before searching, turning or touching the markers.
    if (HeroAttackControl* attack = AttackOf(hero)) attack->attackForbiden = !attack->attackForbiden;
  };
  link.AttackUpdate = [](EntityHero& hero) {
    if (HeroAttackControl* attack = AttackOf(hero)) attack->UpdateProgress();
  };
  link.MoveUpdate = [](EntityHero& hero) {
    if (MoveControl* move = MoveOf(hero)) move->UpdateProgress();
  };
}
