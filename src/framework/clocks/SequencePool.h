// The tween sequences one owner started, so that the owner can kill them all
// at once (without completing them) when it is reset or released.
#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Sequence.h"

namespace Zek::Util {

class SequencePool {
 public:
  // A new empty sequence, recorded here.
  engine::SequencePtr Get();
  // Records a sequence made elsewhere.
  void Add(const engine::SequencePtr& sequence);
  // Kills every recorded sequence that still runs, without completion
  // callbacks, and forgets them all.
  void Clear();
  size_t Count() const { return mList.size(); }

 private:
  std::vector<std::weak_ptr<engine::Sequence>> mList;
};

}  // namespace Zek::Util
