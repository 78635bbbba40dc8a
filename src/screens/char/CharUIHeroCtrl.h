// CharUIHeroCtrl: the hero's model on the hero screen: the body of the worn
// armour, the worn weapon in its hand and up to two pets beside it. Each
// part loads asynchronously after a fixed delay and only when its id
// changed; loaded parts stay until replaced and go to the "UI" layer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/clocks/SequencePool.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

class CharUIHeroCtrl : public engine::Component {
 public:
  static constexpr float kBodyDelay = 0.7f;
  static constexpr float kPetDelay = 0.9f;
  static constexpr float kShowDelay = 1.0f;
  static constexpr int32_t kDefaultHero = 1001;

  void Awake() override;
  void OnDestroy() override;
  void InitWeapon(int32_t id);
  void InitCloth(int32_t id);
  void InitPet(int32_t index, int32_t petid);
  void Show(bool value);
  static std::string GetBodyString(const std::string& name) { return "Game/Models/" + name; }

  engine::GameObject* child = nullptr;
  std::array<engine::GameObject*, 2> petsparent{};
  engine::Ref<engine::GameObject> m_Body;
  engine::Ref<engine::GameObject> weaponobj;
  std::array<engine::Ref<engine::GameObject>, 2> pets;
  int32_t weaponid = -1;
  int32_t clothid = -1;
  std::array<int32_t, 2> petsid{-1, -1};
  Zek::Util::SequencePool mSeqPool;
  bool bChildShow = false;

 private:
  void StartBodyLoader();
  void StartPetLoader(int32_t index);
  void ToUILayer(engine::GameObject* object) const;
  // Pending delays of the loaders (killed with the view).
  Zek::Util::SequencePool mLoadPool;
};
