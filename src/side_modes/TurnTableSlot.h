// One slot of an in-run wheel: its holder (scaled when the slot is won), its
// icon and value text, the record it shows, and the won look both wheels
// share: the holder pulses to 1.3 and back, then the icon shows the tick.
#pragma once

#include <memory>

#include "framework/clocks/SequencePool.h"
#include "framework/data/SpriteManager.h"
#include "platform/core/Component.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
struct TurnTableData;

class TurnTableSlot : public engine::Component {
 public:
  // Finds "child", "child/Image_Icon" and "child/Text_Value" below `slot`.
  void BindNodes(engine::Transform* slot);

  engine::Transform* child = nullptr;
  engine::Image* Image_Icon = nullptr;
  engine::Text* Text_Value = nullptr;
  std::shared_ptr<TurnTableData> mData;

 protected:
  // Shows `sprite` on the icon; nothing when either is missing.
  void SetIcon(SpriteManager::SpritePtr sprite);
  // The won look, on the unscaled clock so that it plays while the wheel's
  // window holds the game paused; a second start replaces the first.
  void PlayWon();
  // The end of the won look: the icon shows the tick.
  virtual void ShowTick();

  Zek::Util::SequencePool mSeqPool;
};
