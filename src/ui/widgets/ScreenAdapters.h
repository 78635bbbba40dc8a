// The components that fit a window template to the screen when they start:
// adeptContent makes every cell of a paged list one screen of the UI,
// AdeptContentForUIBg scales a background with the UI's height scale, and
// UIWidthScaler applies the UI's overall width scale once.
#pragma once

#include "platform/core/Component.h"

class adeptContent : public engine::Component {
 public:
  void Start() override;
};

class AdeptContentForUIBg : public engine::Component {
 public:
  void Start() override;
};

class UIWidthScaler : public engine::Component {
 public:
  void Start() override;
};
