// Small effects of the owner's shots and looks: an element for its shots,
// its split-on-hit numbers, effect objects on the hero and its weapon hand,
// and a weapon that fires a special bullet every Nth attack.
#pragma once

#include <cstdint>

#include "entities/EElementType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/effects/SkillAloneBase.h"

// One source of an element for the owner's shots while installed.
class SkillAloneElementGrant : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  explicit SkillAloneElementGrant(EElementType element) : element_(element) {}
  void OnInstall() override;
  void OnUninstall() override;

 private:
  EElementType element_;
};

class SkillAlone9001 : public SkillAloneElementGrant {
 public:
  SkillAlone9001() : SkillAloneElementGrant(EElementType::eFire) {}
};
class SkillAlone9002 : public SkillAloneElementGrant {
 public:
  SkillAlone9002() : SkillAloneElementGrant(EElementType::eThunder) {}
};
class SkillAlone9003 : public SkillAloneElementGrant {
 public:
  SkillAlone9003() : SkillAloneElementGrant(EElementType::eIce) {}
};
class SkillAlone9004 : public SkillAloneElementGrant {
 public:
  SkillAlone9004() : SkillAloneElementGrant(EElementType::ePoison) {}
};

// Ice for the owner's shots (kept after uninstall) and two more split
// bullets on a hit, a quarter strong, three times in ten.
class SkillAlone2710 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
};

// The split chance and strength without more split bullets.
class SkillAlone2711 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
};

// A look on the hero's body node and one on the owner's weapon hand, with a
// sound; both go back to the effect pool at uninstall.
class SkillAlone9200 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void playEffect();

  engine::Ref<engine::GameObject> effect;

 private:
  engine::Ref<engine::GameObject> handEffect_;
};

// A look on the hero's body node, back to the effect pool at uninstall.
class SkillAlone9201 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  engine::Ref<engine::GameObject> effect;
};

// The owner's weapon fires bullet 9030003 at every `maxCount`-th attack and
// its own bullet otherwise.
class SkillAlone9202 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void OnReplaceFire();

  int32_t bulletid = 9030003;
  int32_t maxCount = 3;
  int32_t attackCount = 0;
};
