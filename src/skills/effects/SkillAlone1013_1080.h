// Things skills leave in the world: the trail of debuffing areas behind the
// walking owner (SkillAlone1014 and the classes that share its behaviour under
// their own names), its controller and area, the shield that circles the
// owner and the blades that circle it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "skills/SkillRoomToken.h"
#include "skills/effects/SkillAloneBase.h"
#include "skills/effects/SkillAloneGoodCtrlBase.h"

namespace engine {
class ParticleSystem;
}  // namespace engine
class AutoDespawn;
class SkillAlone1014;

// A trail area: the timed area with nothing added.
class SkillAlone1014GoodCtrl : public SkillAloneGoodCtrlBase {};

// Counts the distance the owner walks and lays an area each time it reaches
// the spacing (skill argument 0); one area per move step at most, the rest
// carries over.
class SkillAlone1014Ctrl {
 public:
  SkillAlone1014Ctrl() = default;
  SkillAlone1014Ctrl(const SkillAlone1014Ctrl&) = delete;
  SkillAlone1014Ctrl& operator=(const SkillAlone1014Ctrl&) = delete;
  ~SkillAlone1014Ctrl() { DeInit(); }

  void Init(EntityBase* entity, SkillAlone1014* effect);
  void DeInit();
  void OnPositionBy(engine::Vector3 delta);
  // The area "Game/SkillPrefab/" + the effect's class name at the owner.
  void CreateOne();
  // De-initialises every live area, last to first.
  void RemoveGoods();
  void OnGoodDeInit(SkillAloneGoodCtrlBase* area);

  EntityBase* m_Entity = nullptr;
  SkillAlone1014* mSkillAlone = nullptr;
  float createdis = 0;
  float currentdis = 0;
  std::vector<SkillAloneGoodCtrlBase*> mList;
  engine::Ref<engine::GameObject> good;

 private:
  bool hooked_ = false;
};

class SkillAlone1014 : public SkillAloneBase {
 public:
  SkillAlone1014();
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  // The look "Game/SkillPrefab/SkillAlone" + class id + "Effect", hidden.
  void CreateSkillAlone();
  void OnGotoNextRoom();
  void OnPositionBy(engine::Vector3 delta);
  // Skill argument k as text, or null past the end (read by the controller).
  const std::string* TrailArg(size_t k) const { return SkillArg(k); }

  engine::Ref<engine::GameObject> good;
  engine::ParticleSystem* mParticle = nullptr;
  std::unique_ptr<SkillAlone1014Ctrl> ctrl;
  AutoDespawn* mAutoDespawn = nullptr;
  engine::SequencePtr seq;

 private:
  SkillRoomToken room_;
  bool hooked_ = false;
};

// The same trail under other names; each finds its look and areas by its own.
class SkillAlone1013 : public SkillAlone1014 {};
class SkillAlone1045 : public SkillAlone1014 {};
class SkillAlone1047 : public SkillAlone1014 {};
class SkillAlone1048 : public SkillAlone1014 {};
class SkillAlone1055 : public SkillAlone1014 {};
class SkillAlone1056 : public SkillAlone1014 {};
class SkillAlone1075 : public SkillAlone1014 {};
class SkillAlone1077 : public SkillAlone1014 {};
class SkillAlone1080 : public SkillAlone1014 {};

// A shield circling the owner on its shield ring; it stops the bullets of
// others.
class SkillAlone1015 : public SkillAloneBase {
 public:
  static constexpr const char* kPath = "Game/SkillPrefab/SkillAlone1015";
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  engine::Ref<engine::GameObject> obj;
};

// A blade circling the owner on its blade ring, registered as a skill object
// that stays over room changes. Arguments: 0 the template's suffix, 1 the hit
// ratio, 2 the buff its contacts lay.
class SkillAlone1073 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  engine::Ref<engine::GameObject> obj;
};
