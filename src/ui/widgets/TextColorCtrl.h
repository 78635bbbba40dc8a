// TextColorCtrl: a title text built from three stacked texts that share one
// text and font size: a gradient top layer ("Text_Top"), an outlined middle
// layer ("Text_Middle") and a shadow layer ("Text_Shadow"), the lower two
// set below the top by a tenth and a fifth of the font size.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {
class Text;
}

class TextColorCtrl : public engine::Component {
 public:
  static constexpr engine::Color Rgba(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
  }

  std::string mText;
  // -1 until read from the top layer.
  int mFontSize = -1;
  engine::Color topColor1 = Rgba(242, 252, 227, 255);
  engine::Color topColor2 = Rgba(163, 225, 103, 255);
  engine::Color topoutlineColor = Rgba(0, 0, 0, 255);
  engine::Color middleoutlineColor = Rgba(0, 0, 0, 255);
  engine::Color shadowColor = Rgba(111, 111, 111, 255);

  void Awake() override;
  const std::string& text() const { return mText; }
  void SetText(const std::string& value);
  int FontSize();
  void SetFontSize(int size);

  engine::Text* text_top();
  engine::Text* text_middle();
  engine::Text* text_shadow();

 private:
  engine::Text* Layer(engine::Text** cache, const char* name);
  engine::Text* _text_top = nullptr;
  engine::Text* _text_middle = nullptr;
  engine::Text* _text_shadow = nullptr;
};
