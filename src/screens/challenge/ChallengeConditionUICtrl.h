// The condition list of a challenge's card: a heading and one line per extra
// condition of the challenge prepared in the run record, 40 units apart;
// the lines' holder is hidden when the challenge has none.
// ChallengeConditionOneCtrl is one line.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
}

class ChallengeConditionOneCtrl : public engine::Component {
 public:
  void Awake() override;
  void Init(const std::string& text);

  engine::Text* Text_Condition = nullptr;
};

class ChallengeConditionUICtrl : public engine::Component {
 public:
  static constexpr float kLineStep = 40;

  void Awake() override;
  // Refills the list from the run record's prepared challenge.
  void Init();
  // The lines in use, in order.
  std::vector<ChallengeConditionOneCtrl*> Lines() const;

  engine::GameObject* child = nullptr;
  engine::GameObject* copyitem = nullptr;
  engine::Text* Text_ConditionContent = nullptr;
  std::vector<engine::Ref<engine::GameObject>> mPool;

 private:
  size_t used_ = 0;
};
