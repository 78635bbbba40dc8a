// ThunderContinueMgr: a chain of lightning strikes of one caster. Strike i
// waits delay x i, previews its point (a random point in room quarter i mod 4
// away from the caster) with an effect that flies there, and fires its bullet
// 1.4 s later. The handle ends the chain and gives the previews back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class EntityBase;
namespace engine {
class GameObject;
class Sequence;
}  // namespace engine

class ThunderContinueMgr {
 public:
  struct ThunderContinueData {
    EntityBase* entity = nullptr;
    int32_t bulletid = 0;
    int32_t count = 0;
    float delay = 0;
    float prev_scale = 1;
  };
  struct ThunderContinueReceive {
    std::vector<std::shared_ptr<engine::Sequence>> seqs;
    std::vector<engine::GameObject*> prev_effects;
    // Kills every strike and gives every preview back to the effect pool.
    void Deinit();
  };

  static std::shared_ptr<ThunderContinueReceive> GetThunderContinue(const ThunderContinueData& data);
};
