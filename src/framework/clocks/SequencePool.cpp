/*
 * Holds sequences by weak pointer, so this list keeps none alive; expired entries still count
 * until Clear drops them, and Clear skips the expired or inactive.
 */
#include "framework/clocks/SequencePool.h"

#include "platform/tween/Tweens.h"

namespace Zek::Util {

engine::SequencePtr SequencePool::Get() {
  engine::SequencePtr s = engine::Tweens::NewSequence();
  mList.push_back(s);
  return s;
}

void SequencePool::Add(const engine::SequencePtr& sequence) {
  if (sequence) mList.push_back(sequence);
}

void SequencePool::Clear() {
  for (const std::weak_ptr<engine::Sequence>& w : mList)
    if (engine::SequencePtr s = w.lock(); s && s->IsActive()) s->Kill(false);
  mList.clear();
}

}  // namespace Zek::Util
