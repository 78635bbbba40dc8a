/*
 * Builds the mesh for one image from its rectangle, its sprite and its fill settings.
 * OnPopulateMesh resolves the rectangle, texture coordinates, texture and colour once, then picks
 * a path by type: FillSliced for sliced and tiled, FillRadial for the radial fills, and a single
 * quad for the rest. A linear fill only trims that quad and its texture coordinates. The mesh is
 * derived from the fields on each call and nothing is kept between calls, so the setters merely
 * store values.
 */
#include "platform/widgets/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/SpriteAsset.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/WidgetFields.h"

namespace engine {
namespace {

// Texture coordinates of the sprite's rectangle (0..1, v up).
Rect SpriteUv(const Sprite& s) {
  // Without a usable texture size the whole 0..1 range is returned, which also avoids dividing by
  // zero.
  if (!s.texture || s.texture->width <= 0 || s.texture->height <= 0) return {0, 0, 1, 1};
  float w = static_cast<float>(s.texture->width);
  float h = static_cast<float>(s.texture->height);
  return {s.rect.x / w, s.rect.y / h, s.rect.width / w, s.rect.height / h};
}

// Carries a point's relative place in `r` over to `uv`; a rectangle with no width or height maps
// to the low edge of `uv` on that axis.
Vector2 UvAt(Vector2 p, const Rect& r, const Rect& uv) {
  float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
  float v = r.height > 0 ? (p.y - r.y) / r.height : 0;
  return {uv.x + u * uv.width, uv.y + v * uv.height};
}

// Where the ray from `from` at `degrees` leaves the rectangle.
Vector2 EdgePoint(Vector2 from, float degrees, const Rect& r) {
  float a = degrees * kDeg2Rad;
  Vector2 d{std::cos(a), std::sin(a)};
  float t = 1e30f;
  // Each side the ray heads for limits t, and the nearest one wins. The 1e-6 band matters for
  // straight directions: cos(90 degrees) comes out as a tiny non-zero number, and from a point on
  // the left edge a tiny negative x would give t = 0 and collapse the ray.
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - from.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - from.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - from.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - from.y) / d.y);
  if (t > 1e29f) t = 0;
  return from + d * std::max(0.0f, t);
}

}  // namespace

void Image::SetFillAmount(float amount) {
  // std::clamp hands a NaN straight back, and it would then slip through the range tests in
  // OnPopulateMesh.
  if (std::isnan(amount)) return;
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

float Image::preferredWidth() const { return sprite_ ? sprite_->rect.width : 0; }
float Image::preferredHeight() const { return sprite_ ? sprite_->rect.height : 0; }

// Goes through the anchors, so they stay as they are and only the size delta changes.
void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite_ || !rt) return;
  rt->SetSizeWithCurrentAnchors(0, sprite_->rect.width);
  rt->SetSizeWithCurrentAnchors(1, sprite_->rect.height);
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Rect uv = sprite_ ? SpriteUv(*sprite_) : Rect{0, 0, 1, 1};
  int texture = (sprite_ && sprite_->texture && !sprite_->texture->file.empty())
                    ? mesh.AddTexture({UITexture::Kind::Sprite, sprite_->texture->file, 0})
                    : 0;
  Color c = drawColor();
  // Without a sprite there are no borders to slice by, so these types fall through to the plain
  // quad.
  if ((type_ == Type::Sliced || type_ == Type::Tiled) && sprite_) {
    FillSliced(mesh, r, uv, texture, c, type_ == Type::Tiled);
    return;
  }
  // An empty fill adds no vertices; a full one skips both fill branches and is drawn as the whole
  // quad.
  if (type_ == Type::Filled && fillAmount_ <= 0) return;
  if (type_ == Type::Filled && fillAmount_ < 1 &&
      (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical)) {
    Rect part = r;
    if (fillMethod_ == FillMethod::Horizontal) {
      part.width = r.width * fillAmount_;
      // Only origin 1 fills from the far side; other values act as 0. A 100 wide rectangle at 0.25
      // keeps 25 units, starting at xMax - 25 for origin 1.
      if (fillOrigin_ == 1) part.x = r.xMax() - part.width;
    } else {
      part.height = r.height * fillAmount_;
      if (fillOrigin_ == 1) part.y = r.yMax() - part.height;
    }
    r = part;
    // `r` is already trimmed here, so the full rectangle is read again from the transform. In the
    // example above the texture coordinates start at three quarters of the sprite and span one
    // quarter, so the picture is cut and not squeezed.
    uv = Rect{UvAt({part.x, part.y}, rt->rect(), uv).x, UvAt({part.x, part.y}, rt->rect(), uv).y,
              uv.width * (rt->rect().width > 0 ? part.width / rt->rect().width : 0),
              uv.height * (rt->rect().height > 0 ? part.height / rt->rect().height : 0)};
  } else if (type_ == Type::Filled && fillAmount_ < 1) {
    FillRadial(mesh, r, uv, texture, c);
    return;
  }
  // Corners run lower left, upper left, upper right, lower right, the same order as the quads in
  // FillSliced.
  UIVertex quad[4] = {{{r.xMin(), r.yMin(), 0}, c, {uv.xMin(), uv.yMin()}, texture},
                      {{r.xMin(), r.yMax(), 0}, c, {uv.xMin(), uv.yMax()}, texture},
                      {{r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()}, texture},
                      {{r.xMax(), r.yMin(), 0}, c, {uv.xMax(), uv.yMin()}, texture}};
  mesh.AddQuad(quad);
}

// Cuts the rectangle and the sprite by the border lines into a 3 by 3 grid and draws cell by cell.
// Needs a sprite, which the caller has checked.
void Image::FillSliced(VertexHelper& mesh, const Rect& r, const Rect& uv, int texture, Color c, bool tiled) const {
  const Sprite& s = *sprite_;
  SpriteBorder b = s.border;
  // Borders wider than the rectangle shrink alike so they still meet.
  float scaleX = b.left + b.right > r.width && b.left + b.right > 0 ? r.width / (b.left + b.right) : 1;
  float scaleY = b.bottom + b.top > r.height && b.bottom + b.top > 0 ? r.height / (b.bottom + b.top) : 1;
  // Borders of 10 and 10 in a width of 10 scale by 0.5, giving lines at 0, 5, 5 and 10: the middle
  // column is empty.
  const float xs[4] = {r.xMin(), r.xMin() + b.left * scaleX, r.xMax() - b.right * scaleX, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + b.bottom * scaleY, r.yMax() - b.top * scaleY, r.yMax()};
  // Texture coordinates of the sprite's border lines.
  float pw = s.rect.width > 0 ? uv.width / s.rect.width : 0;
  float ph = s.rect.height > 0 ? uv.height / s.rect.height : 0;
  const float us[4] = {uv.xMin(), uv.xMin() + b.left * pw, uv.xMax() - b.right * pw, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + b.bottom * ph, uv.yMax() - b.top * ph, uv.yMax()};
  auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    // Cells with no area, such as those of a zero border, add no geometry.
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
    UIVertex q[4] = {{{x0, y0, 0}, c, {u0, v0}, texture},
                     {{x0, y1, 0}, c, {u0, v1}, texture},
                     {{x1, y1, 0}, c, {u1, v1}, texture},
                     {{x1, y0, 0}, c, {u1, v0}, texture}};
    mesh.AddQuad(q);
  };
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      bool middle = i == 1 && j == 1;
      if (middle && !fillCenter_) continue;
      if (!(tiled && middle)) {
        quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
        continue;
      }
      // The middle repeats at the sprite's own middle size, the last tile of
      // each row and column cut short (its texture cut alike).
      float tileW = s.rect.width - b.left - b.right, tileH = s.rect.height - b.bottom - b.top;
      // Borders that use up the whole sprite leave no tile to repeat; a step of zero would also
      // keep the loops below from ending.
      if (tileW <= 0 || tileH <= 0) continue;
      constexpr int kMaxTiles = 4096;
      float spanW = xs[2] - xs[1], spanH = ys[2] - ys[1];
      // Past this many tiles the middle is stretched as one quad, which bounds the vertex count
      // for tiny tiles in a large rectangle.
      if ((spanW / tileW) * (spanH / tileH) > kMaxTiles) {
        quad(xs[1], ys[1], xs[2], ys[2], us[1], vs[1], us[2], vs[2]);
        continue;
      }
      // The small slack keeps rounding from adding a sliver of a tile at the end. A span of 25
      // with tiles of 10 gives 10, 10 and 5, the last one showing half of the middle's texture
      // span.
      for (float y = ys[1]; y < ys[2] - 1e-4f; y += tileH) {
        float h = std::min(tileH, ys[2] - y);
        for (float x = xs[1]; x < xs[2] - 1e-4f; x += tileW) {
          float w = std::min(tileW, xs[2] - x);
          quad(x, y, x + w, y + h, us[1], vs[1], us[1] + (us[2] - us[1]) * (w / tileW),
               vs[1] + (vs[2] - vs[1]) * (h / tileH));
        }
      }
    }
  }
}

// Draws a fan of triangles from a centre out to the rectangle's edge, over the part of the angle
// range that the fill amount covers.
void Image::FillRadial(VertexHelper& mesh, const Rect& r, const Rect& uv, int texture, Color c) const {
  // The fan's centre, the span of directions it can cover (counter-clockwise
  // from `low`, `total` degrees) for the method and origin.
  Vector2 centre = r.center();
  float low = 0;
  float total = 360;
  // Wraps any origin into 0..3, negative ones too: 5 becomes 1 and -1 becomes 3.
  int origin = ((fillOrigin_ % 4) + 4) % 4;
  switch (fillMethod_) {
    case FillMethod::Radial90: {
      const Vector2 corners[4] = {
          {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
      const float lows[4] = {0, 270, 180, 90};
      centre = corners[origin];
      low = lows[origin];
      total = 90;
      break;
    }
    case FillMethod::Radial180: {
      const Vector2 mids[4] = {
          {r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
      const float lows[4] = {0, 270, 180, 90};
      centre = mids[origin];
      low = lows[origin];
      total = 180;
      break;
    }
    default: {
      const float starts[4] = {270, 180, 90, 0};  // pointing at the origin side
      low = starts[origin];
      total = 360;
      break;
    }
  }
  float sweep = total * fillAmount_;
  float from;
  float to;
  // A full circle starts at `low` either way round, while a partial range starts clockwise from
  // its far end. Radial90 at origin 0 with amount 0.5 covers 45..90 clockwise and 0..45 otherwise;
  // Radial360 at origin 0 with 0.25 covers 180..270 clockwise.
  if (total >= 360) {
    from = fillClockwise_ ? low - sweep : low;
    to = fillClockwise_ ? low : low + sweep;
  } else {
    from = fillClockwise_ ? low + total - sweep : low;
    to = fillClockwise_ ? low + total : low + sweep;
  }
  // Directions: the two ends plus every rectangle corner in between, so the
  // fan follows the edges exactly.
  std::vector<float> angles{from};
  const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (const Vector2& k : corners) {
    Vector2 d = k - centre;
    // The corner that is itself the centre (Radial90) has no direction.
    if (d.SqrMagnitude() < 1e-8f) continue;
    float a = std::atan2(d.y, d.x) * kRad2Deg;
    // atan2 answers within -180..180, while the span can lie anywhere from -360 to 630, so each
    // corner is tried at several turns. With a span of 270..450, a corner at 45 is found as 405.
    for (float turn : {-720.0f, -360.0f, 0.0f, 360.0f, 720.0f})
      if (a + turn > from && a + turn < to) angles.push_back(a + turn);
  }
  angles.push_back(to);
  // Corners were added in a fixed order; the fan needs them by angle or its triangles would
  // overlap.
  std::sort(angles.begin(), angles.end());
  // Taken before the centre is added, so it is the centre's own index, and the edge points follow
  // from centreIndex + 1.
  int centreIndex = mesh.currentVertCount();
  mesh.AddVert({centre.x, centre.y, 0}, c, UvAt(centre, r, uv), texture);
  for (float a : angles) {
    Vector2 p = EdgePoint(centre, a, r);
    mesh.AddVert({p.x, p.y, 0}, c, UvAt(p, r, uv), texture);
  }
  // n directions make n - 1 triangles, each joining two neighbouring edge points to the centre.
  for (int i = 1; i < static_cast<int>(angles.size()); ++i)
    mesh.AddTriangle(centreIndex, centreIndex + i, centreIndex + i + 1);
}

namespace {
// The constant exists so that its initialiser registers the type at start-up. Fields go through
// the setters, so a loaded fill amount is clamped as well.
const bool kImageRegistered = [] {
  auto type = ComponentTypes::Register<Image>("Image");
  GraphicFields(type)
      .Field("sprite", &Image::sprite, &Image::SetSprite)
      .Field("type", &Image::type, &Image::SetType)
      .Field("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
      .Field("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
      .Field("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
      .Field("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
      .Field("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
  return true;
}();
}  // namespace

}  // namespace engine
