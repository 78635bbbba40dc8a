// The UI metrics the battle screens are laid out with (design size 1334 x 750
// fitted to the screen), the render resolution chosen by the quality setting,
// and the placement of tips and off-screen pointers over world positions.
#include <algorithm>
#include <cmath>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RectTransformUtility.h"

void GameLogic::InitScreenMetrics() {
  // A phone's screen keeps its size, so the metrics are made once; a desktop
  // window can be resized, and then they follow its new size (else the HP
  // bars and numbers placed by them drift from their entities).
  if (screenMetricsReady &&
      (screenSizeFixed || (ScreenWidth == engine::Screen::width() && ScreenHeight == engine::Screen::height())))
    return;
  screenMetricsReady = true;
  ScreenWidth = engine::Screen::width();
  ScreenHeight = engine::Screen::height();
  ScreenRatio = ScreenHeight > 0 ? static_cast<float>(ScreenWidth) / static_cast<float>(ScreenHeight) : 0.0f;
  ResolutionWidth = ScreenWidth;
  ResolutionHeight = ScreenHeight;
  if (ScreenWidth <= 0 || ScreenHeight <= 0) {
    // No screen yet: the design size itself.
    Width = DesignWidth;
    Height = DesignHeight;
  } else if (ScreenRatio >= DesignRatio) {
    Height = DesignHeight;
    Width = DesignHeight * ScreenWidth / ScreenHeight;
  } else {
    Width = DesignWidth;
    Height = DesignWidth * ScreenHeight / ScreenWidth;
  }
  WidthScale = static_cast<float>(Width) / static_cast<float>(DesignWidth);
  HeightScale = static_cast<float>(Height) / static_cast<float>(DesignHeight);
  OffW = static_cast<float>(Width - DesignWidth) * 0.5f;
  OffH = static_cast<float>(Height - DesignHeight) * 0.5f;
  ScreenSize = {static_cast<float>(Width), static_cast<float>(Height)};
}

void GameLogic::UpdateResolution() {
  auto it = mQualitys.find(QualityID());
  // A stored quality outside the table would have no width: the highest one.
  if (it == mQualitys.end()) it = mQualitys.find(6);
  SetResolution(it->second);
}

void GameLogic::ResetMaxResolution() { SetResolution(1920); }

bool GameLogic::SetResolution(int32_t res) {
  InitScreenMetrics();
  if (ScreenWidth <= 0) return false;
  const auto h = static_cast<int32_t>(static_cast<float>(res) * static_cast<float>(ScreenHeight) /
                                      static_cast<float>(ScreenWidth));
  if (ScreenWidth >= res && ScreenHeight >= h) {
    SetResolution(res, h);
    return true;
  }
  SetResolution(ScreenWidth, ScreenHeight);
  return false;
}

void GameLogic::SetResolution(int32_t width, int32_t height) {
  InitScreenMetrics();
  if (width == mBeforeWidth) return;
  mBeforeWidth = width;
  if (width < 1920) {
    width = static_cast<int32_t>(static_cast<float>(width) * 1.5f);
    height = static_cast<int32_t>(static_cast<float>(height) * 1.5f);
  }
  ResolutionWidth = width;
  ResolutionHeight = height;
  engine::Screen::SetResolution(width, height, true);
}

engine::Vector2 GameLogic::GetScreenPoint(engine::Vector3 worldPos) {
  engine::Camera* camera = GameNode::m_Camera();
  if (camera == nullptr) return {};
  const engine::Vector3 p = camera->WorldToScreenPoint(worldPos);
  return {p.x, p.y};
}

engine::Vector2 GameLogic::GetTipPos(engine::RectTransform* rectTrans, engine::Vector3 worldPos) {
  engine::Vector2 local;
  if (rectTrans != nullptr)
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTrans, GetScreenPoint(worldPos),
                                                                     GameNode::m_UICamera(), &local);
  return {local.x, local.y + 50};
}

engine::Rect GameLogic::CalRectByCanvas(engine::Canvas* c, engine::Vector2 uiSize) {
  engine::Rect rect;
  if (c != nullptr)
    if (auto* rt = c->gameObject()->GetComponent<engine::RectTransform>()) rect = rt->rect();
  const float x0 = rect.x + uiSize.x / 2;
  const float x1 = rect.x + rect.width - uiSize.x / 2;
  const float y0 = rect.y + uiSize.y / 2;
  const float y1 = rect.y + rect.height - uiSize.y / 2;
  return {x0, y0, x1 - x0, y1 - y0};
}

engine::Vector2 GameLogic::GetClampPos(engine::Vector3 worldPos, engine::Canvas* canvas,
                                       engine::RectTransform* rectTrans, engine::Transform* arrow) {
  const engine::Vector2 p = GetTipPos(rectTrans, worldPos);
  engine::Vector2 size;
  if (rectTrans != nullptr) size = {rectTrans->rect().width, rectTrans->rect().height};
  const engine::Rect r = CalRectByCanvas(canvas, size);
  // Clamped with the lower bound last, as a clamp of an inverted range does.
  const engine::Vector2 q{std::max(r.xMin(), std::min(p.x, r.xMax())), std::max(r.yMin(), std::min(p.y, r.yMax()))};
  if (arrow != nullptr) {
    const engine::Vector2 d{p.x - q.x, p.y - q.y};
    if (d.x * d.x + d.y * d.y > 20) {
      arrow->gameObject()->SetActive(true);
      // Up axis along (-d.x, -d.y): the tip points back at the off-screen point.
      const float degrees = std::atan2(d.x, -d.y) * 57.29578f;
      arrow->SetRotation(engine::Quaternion::AngleAxis(degrees, engine::Vector3::Forward()));
    } else {
      arrow->gameObject()->SetActive(false);
    }
  }
  return q;
}
