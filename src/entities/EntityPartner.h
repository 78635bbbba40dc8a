// EntityPartner: the partner hero fighting beside the player's hero, with its
// own weapon and skills from its support-role row and driven by its AI. It
// cannot be hurt, its HP never changes, and at every room change it is set
// down at the hero's position.
#pragma once

#include <memory>

#include "entities/EntityHero.h"

class AIBase;
namespace TableTool {
class Role_Rolesupport;
}

class EntityPartner : public EntityHero {
 public:
  EntityPartner();
  ~EntityPartner() override;

  void StartInit() override;
  void OnInitBefore() override;
  void OnInit() override;
  void OnDeInitLogic() override;
  bool SetHitted(const HittedData& data) override;
  void ChangeHP(EntityBase* /*source*/, int64_t /*HP*/) override {}
  void ChangeHPMust(EntityBase* /*source*/, int64_t /*HP*/) override {}
  void Action_OngotoNextRoom() override;

  // Starts (true) or stops (false) the partner's AI; nothing when it already
  // is in that state.
  void setAIEnable(bool enable);
  AIBase* PartnerAI() const { return mPartnerAI.get(); }

  const TableTool::Role_Rolesupport* roleInfo = nullptr;
  static inline EntityPartner* mHeroAI = nullptr;

  // The weapon of a partner whose character has no support-role row.
  static constexpr int32_t kDefaultWeapon = 1007;

 private:
  std::unique_ptr<AIBase> mPartnerAI;
  std::unique_ptr<AIBase> retiredAI_;
  int32_t roomToken_ = 0;
};
