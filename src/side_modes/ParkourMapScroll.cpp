/*
 * Lets two map pieces take turns along x so that the ground goes on under the hero. Update reads
 * the hero's x and Scroll moves the piece the hero is not on to the side he is nearer to. Nothing
 * scrolls until SetMapObj has been given both pieces.
 */
#include "side_modes/ParkourMapScroll.h"

#include <algorithm>
#include <cmath>

#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "framework/scene/GameUtility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

// Returns a reference to the one shared function, so assigning to it changes the position source
// for every instance. The default gives nullopt while there is no hero.
std::function<std::optional<float>()>& ParkourMapScroll::HeroX() {
  static std::function<std::optional<float>()> hero = []() -> std::optional<float> {
    EntityBase* h = EntityManager::CurrentSelf();
    if (h == nullptr) return std::nullopt;
    return h->transform()->position().x;
  };
  return hero;
}

void ParkourMapScroll::Start() { minX2 = mapLen; }

void ParkourMapScroll::Update() {
  if (!isEnable) return;
  if (std::optional<float> x = HeroX()()) Scroll(*x);
}

void ParkourMapScroll::SetMapObj(engine::GameObject* first, engine::GameObject* second) {
  map1 = first;
  map2 = second;
  minX2 = mapLen;
  isEnable = first != nullptr && second != nullptr;
  if (second != nullptr) second->transform()->SetPosition({initX + minX2, 0, initZ});
}

void ParkourMapScroll::InitMap1Pos() {
  if (engine::GameObject* m = map1.Get()) m->transform()->SetPosition({initX + minX1, 0, initZ});
}

void ParkourMapScroll::InitFrontPos(engine::GameObject* front) {
  if (front != nullptr) front->transform()->SetPosition({initX + minX1, 0, initZ});
}

engine::GameObject* ParkourMapScroll::GetCurrentMapObj() const {
  std::optional<float> x = HeroX()();
  if (!x) return map1.Get();
  // Beyond x 50 the position is shifted by xOffset before the piece is chosen; GetNextMapObj uses
  // the plain x.
  float at = *x;
  if (at > 50) at -= xOffset;
  const auto k = static_cast<long long>(std::floor(at / mapLen));
  return k % 2 == 0 ? map1.Get() : map2.Get();
}

engine::GameObject* ParkourMapScroll::GetNextMapObj() const {
  std::optional<float> x = HeroX()();
  // Without a hero x counts as 0, which gives map2.
  const auto k = static_cast<long long>(std::floor(x.value_or(0) / mapLen));
  return k % 2 == 0 ? map2.Get() : map1.Get();
}

void ParkourMapScroll::Scroll(float heroX) {
  engine::GameObject* a = map1.Get();
  engine::GameObject* b = map2.Get();
  if (!isEnable || a == nullptr || b == nullptr) return;
  const double k = std::floor(static_cast<double>(heroX) / mapLen);
  const double offset = static_cast<double>(heroX) - k * mapLen;
  // With a mapLen of 50 and the hero at 80, k is 1 and the offset 30 is past the half, so map1
  // goes to 100.
  const double target = static_cast<double>(mapLen) / 2 < offset ? (k + 1) * mapLen : (k - 1) * mapLen;
  const bool odd = static_cast<long long>(k) % 2 != 0;
  engine::GameObject* moving = odd ? a : b;
  engine::GameObject* other = odd ? b : a;
  // Keeps a piece from being placed before its first position: near the start the target for map2
  // would be -mapLen.
  const float least = odd ? minX1 : minX2;
  const float newX = initX + static_cast<float>(std::max(target, static_cast<double>(least)));
  // Only a real jump forward hides the effect, not staying in place or moving back.
  if (newX - moving->transform()->position().x > 10) {
    if (engine::Transform* eff = GameUtility::FindDeepChild(moving, "SprintMapEff"))
      eff->gameObject()->SetActive(false);
  }
  moving->transform()->SetPosition({newX, 0, initZ});
  other->transform()->SetPosition(other->transform()->position());
}
