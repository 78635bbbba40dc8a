/*
 * Turns the enabled world texts into screen-space quads. Each text's position is projected by the
 * main camera, a pixels-per-unit scale is taken at that depth, and its lines are laid out in font
 * pixels and scaled to the screen. The object's rotation is not used. The finished items are
 * sorted by depth before they go into the output list.
 */
#include "platform/widgets/TextMeshDrawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/TextAnchor.h"
#include "platform/widgets/TextMesh.h"
#include "platform/widgets/TextMetrics.h"

namespace engine {

void TextMeshDrawing::Build(UIDrawList& out) {
  // Cleared before the camera check, so that without a camera the list ends up empty, not left
  // over from the last call.
  out.Clear();
  Camera* camera = Camera::main();
  if (!camera) return;
  Vector3 right = camera->transform()->rotation() * Vector3{1, 0, 0};
  struct Placed {
    float depth;
    UIDrawItem item;
  };
  std::vector<Placed> placed;
  for (TextMesh* text : TextMesh::enabledTexts().items()) {
    if (!text) continue;
    std::string plain = RichText::Parse(text->text(), text->color()).plain;
    if (plain.empty()) continue;
    Vector3 at = text->transform()->position();
    Vector3 screen = camera->WorldToScreenPoint(at);
    if (screen.z <= 0) continue;  // behind the camera
    // Screen pixels per world unit at the text's depth.
    Vector3 side = camera->WorldToScreenPoint(at + right);
    float ppu = std::hypot(side.x - screen.x, side.y - screen.y);
    Vector3 scale = text->transform()->lossyScale();
    // Screen pixels per font pixel. The absolute value means a mirrored object still shows
    // readable text, and a zero scale is skipped below.
    float sx = ppu * text->characterSize() * std::fabs(scale.x);
    float sy = ppu * text->characterSize() * std::fabs(scale.y);
    if (sx <= 0 || sy <= 0) continue;
    // The block in font pixels, placed by its anchor around the position.
    const int size = text->fontSize();
    auto lines = TextMetrics::BreakLines(plain, size, 0);
    float lineHeight = TextMetrics::LineHeight(size);
    Rect block = text->localBounds();  // world units at scale 1
    // Dividing by the character size brings the block back to font pixels: with character size 0.1
    // and block.x -2 that is -20, or 10 screen pixels to the left when sx is 0.5.
    float left = screen.x + block.x / text->characterSize() * sx;
    float top = screen.y + (block.y + block.height) / text->characterSize() * sy;
    UIDrawItem item;
    item.instanceId = text->gameObject()->GetInstanceID();
    Color c = text->color();
    for (size_t i = 0; i < lines.size(); ++i) {
      std::string line = plain.substr(lines[i].begin, lines[i].end - lines[i].begin);
      // An empty line adds no quad but still takes up its row, because y is worked out from the
      // line index.
      if (line.empty()) continue;
      float width = TextMetrics::Width(line, size);
      // Lines are aligned inside the block as the anchor aligns the block.
      float x0 = left + (block.width / text->characterSize() - width) * AnchorX(text->anchor()) * sx;
      float y1 = top - static_cast<float>(i) * lineHeight * sy;
      float x1 = x0 + width * sx, y0 = y1 - lineHeight * sy;
      int tex = item.mesh.AddTexture({UITexture::Kind::TextRun, line, size});
      UIVertex quad[4] = {{{x0, y0, 0}, c, {0, 0}, tex},
                          {{x0, y1, 0}, c, {0, 1}, tex},
                          {{x1, y1, 0}, c, {1, 1}, tex},
                          {{x1, y0, 0}, c, {1, 0}, tex}};
      item.mesh.AddQuad(quad);
    }
    // A text made only of newlines has no quads and is dropped here.
    if (item.mesh.currentIndexCount() > 0) placed.push_back({screen.z, std::move(item)});
  }
  // Farther texts come first so nearer ones paint over them. The stable sort keeps texts of equal
  // depth in list order, so they do not swap from frame to frame.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
  for (auto& p : placed) out.items.push_back(std::move(p.item));
}

}  // namespace engine
