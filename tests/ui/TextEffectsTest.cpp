// The text and image effects and the layout adapters on real objects: the
// three-layer title, the gradient (and a text of no height), the outline's
// copies for each offset list, the tint material, the tiled texture, the
// 40 % sprite, the icon's pulse, the single re-fit, the blur ramp and the
// screen-scaled backgrounds.

#include <memory>
#include <vector>

#include "UiFixture.h"
#include "battle/GameLogic.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/widgets/ContentSizeFitterTool.h"
#include "ui/widgets/GradualChange.h"
#include "ui/widgets/GrayColor.h"
#include "ui/widgets/IconFade.h"
#include "ui/widgets/OutLineZek.h"
#include "ui/widgets/ScreenAdapters.h"
#include "ui/widgets/TextColorCtrl.h"
#include "ui/widgets/TextColorZek.h"
#include "ui/widgets/TiledImage.h"
#include "ui/widgets/UIBlur.h"

namespace {

using engine::Color;
using engine::Vector2;
using uitest::UiTest;

// Shares the two builders below between the tests. Frames advance only through Steps, at 1/60 s
// each, so an expectation with no Steps before it checks work done inside the call itself.
class TextEffectsTest : public UiTest {
 protected:
  // The rect transform goes on before any other component, and without a parent the object is a
  // root. The result is a plain pointer that owns nothing, since the local reference ends with the
  // function.
  static engine::GameObject* Make(const char* name, engine::Transform* parent = nullptr) {
    engine::Ref<engine::GameObject> o =
        parent != nullptr ? engine::GameObject::Create(name, parent) : engine::GameObject::Create(name);
    o->AddComponent<engine::RectTransform>();
    return o.Get();
  }
  // A quad of two triangles spanning y 0..10.
  static engine::VertexHelper Quad(Color c) {
    engine::VertexHelper mesh;
    // The order matters to the tests: index 0 is at the bottom left, 1 at the top left, 2 at the
    // corner (10, 10) and 3 at the bottom right.
    mesh.AddVert({0, 0, 0}, c, {});
    mesh.AddVert({0, 10, 0}, c, {});
    mesh.AddVert({10, 10, 0}, c, {});
    mesh.AddVert({10, 0, 0}, c, {});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
    return mesh;
  }
};

TEST_F(TextEffectsTest, TheTitleSharesItsTextAndSizeAndSetsItsLayersBelowTheTop) {
  engine::GameObject* title = Make("Title");
  // Kept inactive until the named layers and their effects exist, so that activation finds the
  // whole title. The colours below are read straight after it, with no frame in between.
  title->SetActive(false);
  auto* ctrl = title->AddComponent<TextColorCtrl>();
  engine::Text* layers[3];
  const char* names[3] = {"Text_Top", "Text_Middle", "Text_Shadow"};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* layer = Make(names[i], title->transform());
    layers[i] = layer->AddComponent<engine::Text>();
    layers[i]->SetFontSize(30);
    // The shadow layer gets no outline, so its look comes from the text's own colour, checked
    // below against 111 grey.
    if (i < 2) layer->AddComponent<Zek::UI::OutLineZek>();
  }
  auto* gradient = layers[0]->gameObject()->AddComponent<Zek::UI::TextColorZek>();
  title->SetActive(true);
  EXPECT_EQ(gradient->topColor, TextColorCtrl::Rgba(242, 252, 227, 255));
  EXPECT_EQ(gradient->bottomColor, TextColorCtrl::Rgba(163, 225, 103, 255));
  EXPECT_EQ(layers[0]->gameObject()->GetComponent<Zek::UI::OutLineZek>()->effectColor, Color(0, 0, 0, 1));
  EXPECT_EQ(layers[2]->color(), TextColorCtrl::Rgba(111, 111, 111, 255));
  // Read before any write: the top layer's size, kept.
  EXPECT_EQ(ctrl->FontSize(), 30);
  // A write to the layer that goes round the controller: it still reports the 30 it read first.
  // SetFontSize(40) then overwrites this 20 along with the other two layers.
  layers[0]->SetFontSize(20);
  EXPECT_EQ(ctrl->FontSize(), 30);
  ctrl->SetFontSize(40);
  ctrl->SetText("Chapter");
  for (engine::Text* layer : layers) {
    EXPECT_EQ(layer->fontSize(), 40);
    EXPECT_EQ(layer->text(), "Chapter");
  }
  EXPECT_EQ(layers[1]->transform()->localPosition(), engine::Vector3(0, -4, 0));
  EXPECT_EQ(layers[2]->transform()->localPosition(), engine::Vector3(0, -8, 0));
}

TEST_F(TextEffectsTest, TheGradientRunsFromTheLowestToTheHighestVertexAndAFlatTextTakesTheTop) {
  engine::GameObject* o = Make("Text");
  auto* gradient = o->AddComponent<Zek::UI::TextColorZek>();
  gradient->topColor = {1, 0, 0, 1};
  gradient->bottomColor = {0, 0, 1, 1};
  // Mid grey tells replacing from multiplying: a multiplied top vertex would come out at (0.5, 0,
  // 0), not full red.
  engine::VertexHelper mesh = Quad({0.5f, 0.5f, 0.5f, 1});
  gradient->ModifyMesh(mesh);
  EXPECT_EQ(mesh.vertex(0).color, Color(0, 0, 1, 1));  // replaces the text's own colour
  EXPECT_EQ(mesh.vertex(1).color, Color(1, 0, 0, 1));
  // Both vertices lie at y 5, so the height is 0 and a position within it would be 0 / 0. The top
  // colour is the defined answer.
  engine::VertexHelper flat;
  flat.AddVert({0, 5, 0}, Color::White(), {});
  flat.AddVert({9, 5, 0}, Color::White(), {});
  gradient->ModifyMesh(flat);
  EXPECT_EQ(flat.vertex(1).color, Color(1, 0, 0, 1));
  // With no vertices there is no lowest or highest one to read, and the effect must leave the mesh
  // empty.
  engine::VertexHelper none;
  gradient->ModifyMesh(none);
  EXPECT_EQ(none.currentVertCount(), 0);
}

TEST_F(TextEffectsTest, TheOutlineDrawsFourCopiesPerOffsetBeforeTheTextItself) {
  // Shifts are listed in draw order. The first offset gives four copies; the second adds one at
  // the offset itself and four around it, as in (0, -6) + (1, -1) = (1, -7). With the text that
  // makes 5 groups for one offset and 10 for two.
  struct Case {
    std::vector<Vector2> offsets;
    std::vector<Vector2> shifts;  // per group of copies, the text itself last
  };
  // Font size 50 and distance (1, -1): an offset of (0, -6) moves 6 units.
  const Case cases[] = {
      {{{0, 0}}, {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {0, 0}}},
      {{{0, 0}, {0, -6}}, {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {0, -6}, {1, -7}, {1, -5}, {-1, -7}, {-1, -5}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offsets.size());
    engine::GameObject* o = Make("Text");
    o->AddComponent<engine::Text>()->SetFontSize(50);
    auto* outline = o->AddComponent<Zek::UI::OutLineZek>();
    outline->effectColor = {0, 0, 0, 0.5f};
    outline->effectDistance = {1, -1};
    outline->shadowPosList = c.offsets;
    engine::VertexHelper mesh = Quad({1, 1, 1, 0.8f});
    outline->ModifyMesh(mesh);
    // Each group is a whole quad of 4 vertices and 6 indices, so the cases end at 20 and 30, then
    // 40 and 60.
    ASSERT_EQ(mesh.currentVertCount(), static_cast<int>(4 * c.shifts.size()));
    ASSERT_EQ(mesh.currentIndexCount(), static_cast<int>(6 * c.shifts.size()));
    for (size_t g = 0; g < c.shifts.size(); ++g) {
      const engine::UIVertex& corner = mesh.vertex(static_cast<int>(4 * g + 2));  // (10, 10) of the text
      EXPECT_NEAR(corner.position.x, 10 + c.shifts[g].x, 1e-4) << g;
      EXPECT_NEAR(corner.position.y, 10 + c.shifts[g].y, 1e-4) << g;
      const bool text = g + 1 == c.shifts.size();
      // A copy's alpha is the effect's times the text's, 0.5 * 0.8 = 0.4, so an outline fades with
      // its text. The last group keeps the text's colour untouched.
      EXPECT_EQ(corner.color, text ? Color(1, 1, 1, 0.8f) : Color(0, 0, 0, 0.4f)) << g;
      // Each group's triangles must point at its own vertices: group 4 starts at index 24 with
      // vertex 16. Index order is draw order, which puts the text on top.
      EXPECT_EQ(mesh.indices()[6 * g], static_cast<int>(4 * g)) << g;
    }
  }
}

TEST_F(TextEffectsTest, TintTileSpriteAndIconLooks) {
  // The tint material while enabled, with the graphic's colour.
  engine::GameObject* button = Make("Button");
  // Inactive so that the hue material is assigned before the component is first enabled.
  button->SetActive(false);
  auto* image = button->AddComponent<engine::Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  auto* gray = button->AddComponent<Zek::UI::GrayColor>();
  gray->hueMaterial = std::make_shared<engine::Material>("Hue");
  button->SetActive(true);
  EXPECT_EQ(image->material(), gray->hueMaterial);
  EXPECT_EQ(gray->hueMaterial->GetColor("_Color"), Color(0.2f, 0.4f, 0.6f, 1));
  // Disabling gives back the state before the tint, here no material of its own.
  gray->SetEnabled(false);
  EXPECT_EQ(image->material(), nullptr);

  // The texture repeats at its own size, following the rectangle.
  engine::GameObject* floor = Make("Floor");
  floor->GetComponent<engine::RectTransform>()->SetSizeDelta({100, 40});
  auto* tiled = floor->AddComponent<Zek::UI::TiledImage>();
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->rect = {0, 0, 32, 16};
  tiled->texture = sprite;
  Steps(1);
  // Repeats are rectangle size over sprite size: 100 / 32 = 3.125 across and 40 / 16 = 2.5 up.
  // After the resize, 64 gives 2 and 4.
  EXPECT_EQ(tiled->uvRect, (engine::Rect{0, 0, 100.0f / 32, 40.0f / 16}));
  floor->GetComponent<engine::RectTransform>()->SetSizeDelta({64, 64});
  Steps(1);
  EXPECT_EQ(tiled->uvRect, (engine::Rect{0, 0, 2, 4}));

  // A sprite at 40 % from its start, its colour kept.
  engine::Ref<engine::GameObject> glow = engine::GameObject::Create("Glow");
  auto* renderer = glow->AddComponent<engine::SpriteRenderer>();
  renderer->color = {0.1f, 0.2f, 0.3f, 1};
  glow->AddComponent<GradualChange>()->sprite = renderer;
  Steps(1);
  EXPECT_EQ(renderer->color, Color(0.1f, 0.2f, 0.3f, 0.4f));

  // The icon fades to the template's low end, up to 1 and down again.
  engine::GameObject* icon = Make("Icon");
  auto* picture = icon->AddComponent<engine::Image>();
  auto* fade = icon->AddComponent<IconFade>();
  // The low end is 0.3 and a leg lasts 0.5 s, which is 30 frames.
  fade->tweenAnimation = {0.3f, 0.5f};
  struct Step {
    int frames;
    float alpha;
    float next;
  };
  // The first leg takes one frame more than the others. At each turn the alpha has reached its end
  // and endValue already names the next leg's target.
  for (const Step& s : {Step{31, 0.3f, 1}, Step{30, 1, 0.3f}, Step{30, 0.3f, 1}}) {
    Steps(s.frames);
    EXPECT_NEAR(picture->color().a, s.alpha, 1e-3);
    EXPECT_FLOAT_EQ(fade->endValue(), s.next);
  }
  EXPECT_FLOAT_EQ(fade->minValue, 0.3f);
}

TEST_F(TextEffectsTest, ARefitRunsOnceAtATimeAndTheBlurRampsEachTimeItIsShown) {
  engine::GameObject* list = Make("List");
  auto* fitter = list->AddComponent<engine::ContentSizeFitter>();
  auto* tool = list->AddComponent<ContentSizeFitterTool>();
  // The middle row is hidden, so the count is 2 by default and 3 once Type includes hidden rows.
  for (bool shown : {true, false, true}) Make("Row", list->transform())->SetActive(shown);
  Steps(1);
  EXPECT_EQ(tool->count, 2);
  tool->Type = true;
  EXPECT_EQ(tool->GetActiveCount(), 3);
  // Switches the fitter off and back on after 0.02 s. One frame is 0.0167 s, so the wait is still
  // running after the first step and over after the second, at 0.033 s. Had the second call
  // restarted the wait, the fitter would still be off at the last check.
  tool->ReferModel();
  EXPECT_FALSE(fitter->enabled());
  Steps(1);
  tool->ReferModel();  // within 0.02 s: the same re-fit
  EXPECT_TRUE(tool->referRunning);
  Steps(1);
  EXPECT_TRUE(fitter->enabled());
  EXPECT_FALSE(tool->referRunning);

  engine::GameObject* backdrop = Make("Blur");
  backdrop->SetActive(false);
  auto* image = backdrop->AddComponent<engine::Image>();
  image->SetMaterial(std::make_shared<engine::Material>("Blur"));
  auto* blur = backdrop->AddComponent<UIBlur>();
  backdrop->SetActive(true);
  Steps(3);  // 0.05 s
  // The size grows linearly to 4 over 0.12 s, so 0.05 s gives about 1.67.
  EXPECT_NEAR(image->material()->GetFloat("_Size"), 4 * (3.0f / 60) / 0.12f, 0.05);
  backdrop->SetActive(false);
  backdrop->SetActive(true);  // shown again before the end: from the start
  Steps(1);
  // One frame from the start gives about 0.56, while a ramp that carried on would be at about 2.2.
  EXPECT_LT(image->material()->GetFloat("_Size"), 1);
  // Eleven frames in all, 0.18 s, run past the 0.12 s ramp: the size stops at exactly 4 and the
  // update flag drops.
  Steps(10);
  EXPECT_FLOAT_EQ(image->material()->GetFloat("_Size"), 4);
  EXPECT_FALSE(blur->bStartUpdate);
}

TEST_F(TextEffectsTest, BackgroundsAndPagesFollowTheScreen) {
  // A screen taller than 1334:750 (1334 x 1000): the UI is 1334 wide.
  GameLogic::Width = 1334;
  GameLogic::Height = 1000;
  // Set by hand to agree with the height above, as the expected background scale is built from the
  // same ratio, about 1.333.
  GameLogic::HeightScale = 1000.0f / 750;
  engine::GameObject* bg = Make("Bg");
  // Unequal axes show that x and y are multiplied by the ratio, to about 2.667 and 1.333, while z
  // stays 3.
  bg->transform()->SetLocalScale({2, 1, 3});
  bg->AddComponent<AdeptContentForUIBg>();
  engine::GameObject* pages = Make("Pages");
  engine::GameObject* viewport = Make("Viewport", pages->transform());
  // The grid sits two levels below the adapter, which must reach it there and make each cell one
  // full screen.
  auto* grid = Make("Content", viewport->transform())->AddComponent<engine::GridLayoutGroup>();
  pages->AddComponent<adeptContent>();
  engine::GameObject* wide = Make("Wide");
  // Starting from 3 shows that the scale is set outright, not multiplied. The scaler then switches
  // itself off.
  wide->transform()->SetLocalScale({3, 3, 3});
  auto* scaler = wide->AddComponent<UIWidthScaler>();
  Steps(1);
  EXPECT_NEAR(bg->transform()->localScale().x, 2 * 1000.0f / 750, 1e-5);
  EXPECT_NEAR(bg->transform()->localScale().y, 1000.0f / 750, 1e-5);
  EXPECT_EQ(bg->transform()->localScale().z, 3);
  EXPECT_EQ(grid->cellSize, Vector2(1334, 1000));
  EXPECT_EQ(wide->transform()->localScale(), engine::Vector3(1, 1, 1));
  EXPECT_FALSE(scaler->enabled());
}

}  // namespace
