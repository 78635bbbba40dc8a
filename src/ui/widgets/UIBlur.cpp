// UIBlur: the blur ramp of a shown backdrop.
#include "ui/widgets/UIBlur.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"

void UIBlur::Awake() {
  image = gameObject()->GetComponent<engine::Image>();
  if (image != nullptr) mMat = image->material();
  Shader_Size = engine::Shader::PropertyToID("_Size");
}

void UIBlur::OnEnable() {
  bStartUpdate = true;
  startTime = engine::Time::time();
  endTime = startTime + blurTime;
}

void UIBlur::Update() {
  if (!bStartUpdate) return;
  // A blurTime of zero or less gives t = 1, which avoids the division and jumps straight to the
  // end value. With the defaults (0 to 4 over 0.12 s), 0.03 s after enabling t is 0.25 and the
  // blur is 1.
  const float t = blurTime > 0 ? (engine::Time::time() - startTime) / blurTime : 1.0f;
  if (t < 1) {
    if (mMat) mMat->SetFloat(Shader_Size, startBlur + t * (endBlur - startBlur));
  } else {
    // A frame rarely lands exactly on t = 1, so the end value is written outright. Clearing the
    // flag then makes later updates return at once until the next OnEnable.
    if (mMat) mMat->SetFloat(Shader_Size, endBlur);
    bStartUpdate = false;
  }
}

namespace {
const bool kUIBlurRegistered = [] {
  engine::ComponentTypes::Register<UIBlur>("UIBlur")
      .Field("startBlur", &UIBlur::startBlur)
      .Field("endBlur", &UIBlur::endBlur)
      .Field("blurTime", &UIBlur::blurTime);
  return true;
}();
}  // namespace
