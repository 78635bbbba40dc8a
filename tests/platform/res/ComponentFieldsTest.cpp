// The engine's component classes in object templates: one table over every
// registered class and field (a known field lands and reads back, a value of
// the wrong kind and an unknown field are reported), references between the
// objects of a template, and a whole game-like template from content.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestComponents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MaterialAsset.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"

using engine::ObjectTemplate;
using engine::Resources;
using Json = nlohmann::json;

namespace {

// One row sets one field of one class to one value. The two names are looked up in the component
// registry, and the other three strings are JSON text that the row test parses. The last two
// members default to null, so a row whose value reads back unchanged and needs no other field
// gives just three strings.
struct Row {
  const char* type;
  const char* field;
  // JSON text, so a string value carries its own quotes inside the C++ literal: R"("Default")"
  // parses to the string Default, while a bare Default would not parse at all.
  const char* value;
  // Needed where the component holds more or less than the template said. A resource is named by
  // path, "Sprites/Dot", but reads back by its own name, "Dot"; a padding given as left 1 and top
  // 2 reads back with all four sides, right and bottom as 0.
  const char* readBack = nullptr;  // when it differs from the value
  // A JSON object of fields for the same component. The Slider row for value 4 uses it to raise
  // maxValue to 10, so that 4 lies within the slider's range.
  const char* with = nullptr;      // other fields the value needs, set first
};

// Every field of every engine component class that templates can name. The
// "Target" object of each template holds a rectangle, an image, a toggle group
// and a camera for the reference fields.
const Row kRows[] = {
    {"BoxCollider", "isTrigger", "true"},
    {"BoxCollider", "center", "[1, 2, 3]"},
    {"BoxCollider", "size", "[2, 1, 3]"},
    {"SphereCollider", "isTrigger", "true"},
    {"SphereCollider", "center", "[0, 1, 0]"},
    {"SphereCollider", "radius", "0.75"},
    {"CapsuleCollider", "isTrigger", "true"},
    {"CapsuleCollider", "center", "[0, 1, 0]"},
    {"CapsuleCollider", "radius", "0.25"},
    {"CapsuleCollider", "height", "2"},
    {"CapsuleCollider", "direction", "2"},
    {"Rigidbody", "velocity", "[1, 0, 2]"},
    {"Rigidbody", "isKinematic", "true"},
    {"Rigidbody", "constraints", "126"},
    {"SpriteRenderer", "materials", R"(["Materials/Glow"])", R"(["Glow"])"},
    {"SpriteRenderer", "sortingLayerName", R"("Default")"},
    {"SpriteRenderer", "sortingOrder", "4"},
    {"SpriteRenderer", "sprite", R"("Sprites/Dot")", R"("Dot")"},
    {"SpriteRenderer", "color", "[1, 0.5, 0, 1]"},
    {"SpriteRenderer", "flipX", "true"},
    {"SpriteRenderer", "flipY", "true"},
    {"MeshRenderer", "materials", R"(["Materials/Glow", "Materials/Red"])", R"(["Glow", "Red"])"},
    {"MeshRenderer", "sortingLayerName", R"("Default")"},
    {"MeshRenderer", "sortingOrder", "-2"},
    {"MeshRenderer", "mesh", R"("Sphere")", R"({"name": "Sphere", "shape": 1, "size": [1, 1, 1], "subMeshCount": 1})"},
    {"LineRenderer", "materials", R"(["Materials/Glow"])", R"(["Glow"])"},
    {"LineRenderer", "sortingLayerName", R"("Default")"},
    {"LineRenderer", "sortingOrder", "1"},
    {"LineRenderer", "positions", "[[0, 0, 0], [1, 0, 1], [2, 0, 0]]"},
    {"LineRenderer", "widthMultiplier", "2"},
    {"LineRenderer", "startWidth", "0.5"},
    {"LineRenderer", "endWidth", "0.25"},
    {"LineRenderer", "startColor", "[1, 0, 0, 1]"},
    {"LineRenderer", "endColor", "[0, 0, 1, 0.5]"},
    {"LineRenderer", "useWorldSpace", "false"},
    {"LineRenderer", "loop", "true"},
    {"TrailRenderer", "materials", R"(["Materials/Glow"])", R"(["Glow"])"},
    {"TrailRenderer", "sortingLayerName", R"("Default")"},
    {"TrailRenderer", "sortingOrder", "1"},
    {"TrailRenderer", "time", "2"},
    {"TrailRenderer", "startWidth", "0.5"},
    {"TrailRenderer", "endWidth", "0.25"},
    {"TrailRenderer", "widthMultiplier", "3"},
    {"TrailRenderer", "minVertexDistance", "0.5"},
    {"TrailRenderer", "emitting", "false"},
    {"TrailRenderer", "startColor", "[1, 0, 0, 1]"},
    {"TrailRenderer", "endColor", "[0, 0, 1, 0]"},
    {"Gradient", "topColor", "[1, 0.5, 0, 1]"},
    {"Gradient", "bottomColor", "[0, 0, 1, 0.5]"},
    {"ParticleSystemRenderer", "materials", R"(["Materials/Glow"])", R"(["Glow"])"},
    {"ParticleSystemRenderer", "sortingLayerName", R"("Default")"},
    {"ParticleSystemRenderer", "sortingOrder", "7"},
    {"Camera", "orthographic", "true"},
    {"Camera", "orthographicSize", "8"},
    {"Camera", "fieldOfView", "40"},
    {"Camera", "nearClipPlane", "0.5"},
    {"Camera", "farClipPlane", "200"},
    {"Camera", "depth", "2"},
    {"Animator", "controller", R"("Anim/Hero")", R"("Hero")"},
    {"Animator", "speed", "1.5"},
    {"Animator", "updateMode", "2"},
    {"Animation", "clips",
     R"([{"name": "Spin", "length": 1, "wrapMode": 2, "events": [{"time": 0.5, "functionName": "Half", "stringParameter": "",
          "floatParameter": 0, "intParameter": 0}], "channels": [{"property": "localEulerAngles.y",
          "keys": [[0, 0, 0, 0], [1, 360, 0, 0]]}]}])"},
    {"Animation", "defaultClip", R"("Spin")"},
    {"Animation", "playAutomatically", "false"},
    {"Animation", "wrapMode", "2"},
    {"ParticleSystem", "main.duration", "2"},
    {"ParticleSystem", "main.loop", "false"},
    {"ParticleSystem", "main.playOnAwake", "false"},
    {"ParticleSystem", "main.startLifetime", "1.5"},
    {"ParticleSystem", "main.startSpeed", "3"},
    {"ParticleSystem", "main.startSize", "0.5"},
    {"ParticleSystem", "main.startSizeYMultiplier", "2"},
    {"ParticleSystem", "main.startColor", "[1, 0, 0, 1]"},
    {"ParticleSystem", "main.maxParticles", "50"},
    {"ParticleSystem", "main.simulationSpeed", "2"},
    {"ParticleSystem", "main.stopAction", "2"},
    {"ParticleSystem", "emission.enabled", "false"},
    {"ParticleSystem", "emission.rateOverTime", "20"},
    {"ParticleSystem", "emission.bursts", R"([{"time": 0.5, "minCount": 3, "maxCount": 5}])",
     R"([{"time": 0.5, "minCount": 3, "maxCount": 5, "cycleCount": 1, "repeatInterval": 0.01}])"},
    {"ParticleSystem", "shapeRadius", "1"},
    {"ParticleSystem", "randomSeed", "7"},
    {"AudioSource", "clip", R"("Sounds/Beep")", R"("Beep")"},
    {"AudioSource", "volume", "0.5"},
    {"AudioSource", "loop", "true"},
    {"AudioSource", "followTimeScale", "true"},
    {"RectTransform", "anchorMin", "[0, 0]"},
    {"RectTransform", "anchorMax", "[1, 1]"},
    {"RectTransform", "pivot", "[0, 1]"},
    {"RectTransform", "anchoredPosition", "[5, 6]"},
    {"RectTransform", "sizeDelta", "[10, 20]"},
    {"Canvas", "renderMode", "1"},
    {"Canvas", "worldCamera", R"("Target")"},
    {"Canvas", "planeDistance", "50"},
    {"Canvas", "sortingOrder", "3"},
    {"Canvas", "overrideSorting", "true"},
    {"Canvas", "sortingLayerName", R"("UI")"},
    {"Canvas", "scaleMode", "1"},
    {"Canvas", "referenceResolution", "[1080, 1920]"},
    {"Canvas", "screenMatchMode", "1"},
    {"Canvas", "matchWidthOrHeight", "0.5"},
    {"Canvas", "constantScaleFactor", "2"},
    {"CanvasGroup", "alpha", "0.5"},
    {"CanvasGroup", "interactable", "false"},
    {"CanvasGroup", "blocksRaycasts", "false"},
    {"CanvasGroup", "ignoreParentGroups", "true"},
    {"Image", "color", "[0, 1, 0, 1]"},
    {"Image", "raycastTarget", "false"},
    {"Image", "material", R"("Materials/Glow")", R"("Glow")"},
    {"Image", "sprite", R"("Sprites/Dot")", R"("Dot")"},
    {"Image", "type", "1"},
    {"Image", "fillMethod", "0"},
    {"Image", "fillOrigin", "1"},
    {"Image", "fillClockwise", "false"},
    {"Image", "fillCenter", "false"},
    {"Image", "fillAmount", "0.5"},
    {"RendererImage", "color", "[0, 1, 0, 1]"},
    {"RendererImage", "raycastTarget", "false"},
    {"RendererImage", "material", R"("Materials/Glow")", R"("Glow")"},
    {"RendererImage", "viewSize", "3.5"},
    {"RendererImage", "viewEuler", "[1, 2, 3]"},
    {"Text", "color", "[0, 0, 1, 1]"},
    {"Text", "raycastTarget", "false"},
    {"Text", "material", R"("Materials/Glow")", R"("Glow")"},
    {"Text", "text", R"("Hi <color=#ff0000>there</color>")"},
    {"Text", "fontSize", "20"},
    {"Text", "alignment", "4"},
    {"Text", "supportRichText", "false"},
    {"Text", "horizontalOverflow", "1"},
    {"Text", "verticalOverflow", "1"},
    {"Text", "lineSpacing", "1.5"},
    {"Text", "resizeTextForBestFit", "true"},
    {"Text", "resizeTextMinSize", "8"},
    {"Text", "resizeTextMaxSize", "30"},
    {"TextMesh", "text", R"("12")"},
    {"TextMesh", "fontSize", "32"},
    {"TextMesh", "characterSize", "0.25"},
    {"TextMesh", "color", "[1, 1, 0, 1]"},
    {"TextMesh", "anchor", "0"},
    {"Button", "interactable", "false"},
    {"Button", "transition", "0"},
    {"Button", "colors",
     R"({"normalColor": [1, 1, 1, 1], "highlightedColor": [0.5, 0.5, 0.5, 1], "pressedColor": [0.25, 0.25, 0.25, 1],
         "disabledColor": [0, 0, 0, 0.5], "colorMultiplier": 2, "fadeDuration": 0.25})"},
    {"Button", "targetGraphic", R"("Target")"},
    {"Toggle", "interactable", "false"},
    {"Toggle", "transition", "0"},
    {"Toggle", "colors", R"({"pressedColor": [0.25, 0.25, 0.25, 1]})",
     R"({"normalColor": [1, 1, 1, 1], "highlightedColor": [0.96, 0.96, 0.96, 1], "pressedColor": [0.25, 0.25, 0.25, 1],
         "disabledColor": [0.78, 0.78, 0.78, 0.5], "colorMultiplier": 1, "fadeDuration": 0.1})"},
    {"Toggle", "targetGraphic", R"("Target")"},
    {"Toggle", "isOn", "true"},
    {"Toggle", "graphic", R"("Target")"},
    {"Toggle", "group", R"("Target")"},
    {"ToggleGroup", "allowSwitchOff", "true"},
    {"Slider", "interactable", "false"},
    {"Slider", "transition", "0"},
    {"Slider", "colors", R"({"colorMultiplier": 1.5})",
     R"({"normalColor": [1, 1, 1, 1], "highlightedColor": [0.96, 0.96, 0.96, 1], "pressedColor": [0.78, 0.78, 0.78, 1],
         "disabledColor": [0.78, 0.78, 0.78, 0.5], "colorMultiplier": 1.5, "fadeDuration": 0.1})"},
    {"Slider", "targetGraphic", R"("Target")"},
    {"Slider", "minValue", "-5"},
    {"Slider", "maxValue", "10"},
    {"Slider", "wholeNumbers", "true"},
    {"Slider", "value", "4", nullptr, R"({"maxValue": 10})"},
    {"Slider", "fillRect", R"("Target")"},
    {"Slider", "handleRect", R"("Target")"},
    {"ScrollRect", "content", R"("Target")"},
    {"ScrollRect", "viewport", R"("Target")"},
    {"ScrollRect", "horizontal", "false"},
    {"ScrollRect", "vertical", "false"},
    {"ScrollRect", "movementType", "2"},
    {"ScrollRect", "elasticity", "0.2"},
    {"ScrollRect", "inertia", "false"},
    {"ScrollRect", "decelerationRate", "0.5"},
    {"ScrollRect", "scrollSensitivity", "2"},
    {"Mask", "showMaskGraphic", "false"},
    {"HorizontalLayoutGroup", "padding", R"({"left": 1, "top": 2})",
     R"({"left": 1, "right": 0, "top": 2, "bottom": 0})"},
    {"HorizontalLayoutGroup", "childAlignment", "4"},
    {"HorizontalLayoutGroup", "spacing", "5"},
    {"HorizontalLayoutGroup", "childControlWidth", "true"},
    {"HorizontalLayoutGroup", "childControlHeight", "true"},
    {"HorizontalLayoutGroup", "childForceExpandWidth", "false"},
    {"HorizontalLayoutGroup", "childForceExpandHeight", "false"},
    {"VerticalLayoutGroup", "padding", R"({"left": 1, "right": 2, "top": 3, "bottom": 4})"},
    {"VerticalLayoutGroup", "childAlignment", "1"},
    {"VerticalLayoutGroup", "spacing", "8"},
    {"VerticalLayoutGroup", "childControlWidth", "true"},
    {"VerticalLayoutGroup", "childControlHeight", "true"},
    {"VerticalLayoutGroup", "childForceExpandWidth", "false"},
    {"VerticalLayoutGroup", "childForceExpandHeight", "false"},
    {"GridLayoutGroup", "padding", R"({"bottom": 6})", R"({"left": 0, "right": 0, "top": 0, "bottom": 6})"},
    {"GridLayoutGroup", "childAlignment", "4"},
    {"GridLayoutGroup", "cellSize", "[64, 32]"},
    {"GridLayoutGroup", "spacing", "[2, 3]"},
    {"GridLayoutGroup", "startAxis", "1"},
    {"GridLayoutGroup", "constraint", "1"},
    {"GridLayoutGroup", "constraintCount", "3"},
    {"ContentSizeFitter", "horizontalFit", "2"},
    {"ContentSizeFitter", "verticalFit", "1"},
    {"LayoutElement", "ignoreLayout", "true"},
    {"LayoutElement", "minWidth", "10"},
    {"LayoutElement", "minHeight", "11"},
    {"LayoutElement", "preferredWidth", "12"},
    {"LayoutElement", "preferredHeight", "13"},
    {"LayoutElement", "flexibleWidth", "1"},
    {"LayoutElement", "flexibleHeight", "2"},
};

// Engine classes without fields of their own.
const std::set<std::string> kFieldless = {"RectMask2D"};
// Classes the resource tests register for their own templates.
const std::set<std::string> kTestClasses = {"TestBullet", "TestMarker", "CensusShotFast", "CensusPlain"};

// Numbers compare as floats (fields hold floats; the file holds decimals).
bool SameValue(const Json& a, const Json& b) {
  // Numbers are handled before the type check because nlohmann gives 2 and 2.0 different types,
  // and a field that holds a float reads back as the latter. The tolerance absorbs float rounding:
  // 0.96 held as a float is about 2e-8 off the decimal. It is absolute, so it suits small or
  // exactly representable values; 1000.1 as a float is already about 2.4e-5 off and would count as
  // different.
  if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) < 1e-5;
  // Past this point both sides have the same JSON type. A boolean is not a number here, so true
  // never equals 1.
  if (a.type() != b.type()) return false;
  if (a.is_array()) {
    // Equal sizes first, so that b[i] below is in range. Order counts: [0, 1, 0] and [1, 0, 0]
    // differ.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!SameValue(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object()) {
    // Keys are unique within an object, so equal sizes together with every key of a being found in
    // b mean the same set of keys, whatever their order in the text.
    if (a.size() != b.size()) return false;
    // The contains check has to come first: on a const Json, operator[] with a missing key is
    // undefined behaviour rather than a null.
    for (const auto& [key, v] : a.items())
      if (!b.contains(key) || !SameValue(v, b[key])) return false;
    return true;
  }
  // What is left is strings, booleans and nulls, which compare exactly.
  return a == b;
}

// Puts the component under test alone on the root and everything it may refer to on a child named
// "Target". Rows write a reference as that name, and the field picks the component of its own kind
// there: Canvas.worldCamera finds the Camera, Toggle.group the ToggleGroup, ScrollRect.content the
// RectTransform. A new field that refers to another kind of component needs that component added
// to the child.
Json TemplateWith(const std::string& type, const Json& fields) {
  // nlohmann turns a braced list into an object when each element is a pair that starts with a
  // string, and into an array otherwise. The lists of components and children are therefore
  // written with Json::array, which makes them arrays whatever they hold.
  return Json{
      {"name", "Root"},
      {"components", Json::array({Json{{"type", type}, {"fields", fields}}})},
      {"children",
       Json::array({Json{{"name", "Target"},
                         {"components", Json::array({Json{{"type", "RectTransform"}}, Json{{"type", "Image"}},
                                                     Json{{"type", "ToggleGroup"}}, Json{{"type", "Camera"}}})}}})}};
}

// Sends the JSON through its text form, so the template parser reads bytes just as it would from a
// file. Two kinds of problem come back separately: one that prevents a template altogether lands
// in error and fails the test here, while problems with single fields are added to issues and
// still leave a template.
std::shared_ptr<ObjectTemplate> Parse(const Json& j, std::vector<std::string>* issues) {
  std::string text = j.dump();
  std::string error;
  auto t = ObjectTemplate::Parse("Test/Row", std::vector<std::uint8_t>(text.begin(), text.end()), &error, issues);
  // ASSERT_TRUE returns without a value and so cannot be used in a function that returns one. The
  // test goes on after a failure here, which is why callers that use the template assert it again.
  EXPECT_TRUE(t) << error;
  return t;
}

// Both texts must occur in the same issue. A message about the right field but another class, with
// the class named in a second message, does not count.
bool Mentions(const std::vector<std::string>& issues, const std::string& a, const std::string& b) {
  for (const auto& i : issues)
    if (i.find(a) != std::string::npos && i.find(b) != std::string::npos) return true;
  return false;
}

// Works in two directions. The first loop takes the table and tries each row on a live component;
// the second takes the registry and demands a row for each registered field. The map of covered
// fields links them, so registering a class or field without adding a row fails here, and so does
// a row whose field has been renamed or removed.
TEST_F(ResTest, EveryEngineComponentFieldLandsAndEveryBadOneIsReported) {
  std::map<std::string, std::set<std::string>> covered;
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.type) + "." + row.field);
    covered[row.type].insert(row.field);
    const engine::ComponentType* type = engine::ComponentTypes::Find(row.type);
    // An ASSERT ends the whole test, not just the row, so the registry pass does not run after it.
    // The trace above names the class and field in the failure message.
    ASSERT_NE(type, nullptr);
    const engine::ComponentField* field = type->FindField(row.field);
    ASSERT_NE(field, nullptr);

    // The row's own field is added to the companion fields, giving one object. nlohmann keeps
    // object keys sorted, so the text lists them alphabetically and not in the order of these
    // assignments: the Slider row becomes {"maxValue": 10, "value": 4}.
    Json fields = row.with ? Json::parse(row.with) : Json::object();
    Json value = Json::parse(row.value);
    fields[row.field] = value;
    std::vector<std::string> issues;
    auto tmpl = Parse(TemplateWith(row.type, fields), &issues);
    ASSERT_TRUE(tmpl);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(issues.empty()) << issues.front();
    auto root = engine::Instantiate(*tmpl);
    ASSERT_TRUE(root);
    // The test knows the class only through its registry entry, not as a C++ type, so it cannot
    // use GetComponent<T> and asks the entry about each component of the root instead. Empty slots
    // are skipped. The loop does not stop at a match, so the last fitting component is the one
    // read.
    engine::Component* component = nullptr;
    for (size_t i = 0; i < root->componentCount(); ++i) {
      engine::Component* c = root->GetComponentAt(i);
      if (c && type->IsTypeOf(*c)) component = c;
    }
    ASSERT_NE(component, nullptr);
    // For the SpriteRenderer sprite row the template gets "Sprites/Dot" and the comparison expects
    // "Dot"; for the sortingOrder row, which has no read-back text, 4 is both given and expected.
    Json expected = row.readBack ? Json::parse(row.readBack) : value;
    // Reads from the component of the instantiated object, not from the template, so the value has
    // passed through parsing, instantiation and the field's setter or member before it is
    // compared.
    Json got = field->Read(*component);
    EXPECT_TRUE(SameValue(got, expected)) << "read back " << got.dump() << ", expected " << expected.dump();
    // No engine step runs in this loop, so the copy is destroyed on the spot instead of being left
    // for a later frame. Each row then starts without the objects of the rows before it.
    engine::DestroyImmediate(root.Get());

    // A value of no field's kind is refused and the field keeps its default.
    issues.clear();
    // An object whose one key is "?" also fits none of the fields that do take objects, such as
    // colors and padding. The list was cleared first, so the issue found here belongs to this
    // parse. Nothing is instantiated: the bad value must already be noticed while the template is
    // parsed.
    Parse(TemplateWith(row.type, Json{{row.field, Json{{"?", 1}}}}), &issues);
    EXPECT_TRUE(Mentions(issues, "field \"" + std::string(row.field) + "\" skipped", row.type));
  }
  // The reverse check, from the registry to the table. It covers classes registered by any code
  // linked into this test program, which is why the classes the tests add for themselves have to
  // be listed and skipped.
  for (const engine::ComponentType* type : engine::ComponentTypes::All()) {
    if (kTestClasses.count(type->name())) continue;
    SCOPED_TRACE(type->name());
    EXPECT_TRUE(covered.count(type->name()) || kFieldless.count(type->name())) << "no rows for the class";
    // operator[] makes an empty set for a class without rows. A class listed as fieldless that
    // later gains a field therefore passes the line above but fails here, with the missing field
    // named.
    for (const auto& f : type->fields()) EXPECT_TRUE(covered[type->name()].count(f.name())) << "no row: " << f.name();
    std::vector<std::string> issues;
    // Tried for each engine class, those without fields included. The issue must also name the
    // class, so that the author of a template with several components can find the wrong one.
    Parse(TemplateWith(type->name(), Json{{"noSuchField", 1}}), &issues);
    EXPECT_TRUE(Mentions(issues, "unknown field \"noSuchField\"", type->name()));
  }
  // Bad values and unknown fields were handed back through the issues list; none of them may show
  // up as a logged error as well.
  EXPECT_EQ(Errors(), 0);
}

// Covers three references: one to an object that does not exist, one to an object that lacks the
// wanted component, and one to the holder itself. The first two must leave the field null without
// costing the object its component.
TEST_F(ResTest, ReferencesThatDoNotResolveAreReportedAndLeftEmpty) {
  std::vector<std::string> issues;
  // "Plain" has no components of its own, so it exists but has no RectTransform to offer as
  // content. "." names the object that holds the component, here the panel.
  auto tmpl = Parse(Json::parse(R"({"name": "Panel", "components": [{"type": "RectTransform"},
      {"type": "Button", "fields": {"targetGraphic": "Missing"}},
      {"type": "ScrollRect", "fields": {"content": "Plain", "viewport": "."}}],
      "children": [{"name": "Plain"}]})"),
                    &issues);
  ASSERT_TRUE(tmpl);
  // Parsing checks the kind of a value, and a name is a proper value for a reference. Whether the
  // name leads anywhere is found out only when the template is instantiated, so there is nothing
  // to report yet.
  EXPECT_TRUE(issues.empty());
  auto panel = engine::Instantiate(*tmpl);
  ASSERT_TRUE(panel);
  auto* button = panel->GetComponent<engine::Button>();
  EXPECT_EQ(button->targetGraphic(), nullptr);
  auto* scroll = panel->GetComponent<engine::ScrollRect>();
  EXPECT_EQ(scroll->content(), nullptr);
  EXPECT_EQ(scroll->viewport(), panel->GetComponent<engine::RectTransform>());
  EXPECT_TRUE(ErrorMentions("Test/Row", "no object \"Missing\""));
  EXPECT_TRUE(ErrorMentions("Test/Row", "no fitting component on \"Plain\""));
  // Exactly one error for each of the two failed references. The "." reference resolves and adds
  // none.
  EXPECT_EQ(Errors(), 2) << ::testing::PrintToString(errors_);
}

// The expected values below repeat what the Hero template and the resources it names contain, so a
// change to that content has to be made here too. The checks go class by class: collider, sprite
// with its material, animator, particles, then the nested interface objects.
TEST_F(ResTest, GameTemplateWithEngineComponentsInstantiatesWithEveryFieldSet) {
  auto tmpl = Resources::Load<ObjectTemplate>("Game/Hero/Hero");
  ASSERT_TRUE(tmpl);
  auto hero = engine::Instantiate(tmpl);
  ASSERT_TRUE(hero);
  // Checked before any field, since a reference or resource that fails to resolve is reported
  // during instantiation and would explain later failures.
  EXPECT_EQ(Errors(), 0);

  auto* box = hero->GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->center(), (engine::Vector3{0, 0.5f, 0}));
  EXPECT_EQ(box->size(), (engine::Vector3{1, 1, 2}));
  EXPECT_TRUE(box->isTrigger());
  EXPECT_FLOAT_EQ(box->bounds().size().z, 2);

  auto* sprite = hero->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  ASSERT_TRUE(sprite->sprite);
  EXPECT_EQ(sprite->sprite->name, "Dot");
  EXPECT_EQ(sprite->sprite->texture->width, 4);
  EXPECT_TRUE(sprite->flipX);
  EXPECT_EQ(sprite->sortingOrder(), 5);
  // The green channel was given in steps of 1/255: 128 / 255 is about 0.50196. Against the
  // tolerance of 1e-6, a plain 0.5 would fail.
  EXPECT_NEAR(sprite->color.g, 128 / 255.0f, 1e-6);
  ASSERT_EQ(sprite->materialCount(), 1);
  auto glow = sprite->sharedMaterial();
  EXPECT_EQ(glow->name(), "Glow");
  EXPECT_EQ(glow->shader(), "Particles/Additive");
  EXPECT_EQ(glow->renderQueue(), 3000);
  EXPECT_FLOAT_EQ(glow->GetFloat("_Intensity"), 2.5f);
  EXPECT_EQ(glow->color(), (engine::Color{1, 0.5f, 0, 1}));
  ASSERT_TRUE(glow->mainTexture());
  EXPECT_EQ(glow->mainTexture()->width, 4);
  EXPECT_EQ(glow->mainTextureScale(), (engine::Vector2{2, 2}));
  EXPECT_EQ(glow->mainTextureOffset(), (engine::Vector2{0.5f, 0}));
  // The material resource is shared, as an assigned material is.
  EXPECT_EQ(glow, Resources::Load<engine::MaterialAsset>("Materials/Glow")->material());

  auto* animator = hero->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_TRUE(animator->hasController());
  EXPECT_EQ(animator->controller()->name(), "Hero");
  EXPECT_FLOAT_EQ(animator->speed(), 1.5f);
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
  // Nothing in the test has set this parameter, so the 3 comes from the controller's data.
  EXPECT_EQ(animator->GetInteger("Level"), 3);
  // The controller's transitions run from data.
  animator->SetFloat("Speed", 1);
  // One step is enough for the animator to see the new parameter and already report the target
  // state. The trigger below likewise takes effect within a single step, starting from Run.
  Steps(1);
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Run");
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsTag("Moving"));
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().length, 0.5f);
  animator->SetTrigger("Hurt");
  Steps(1);
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Hit");

  auto* particles = hero->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  EXPECT_FLOAT_EQ(particles->main.duration, 2);
  EXPECT_FALSE(particles->main.loop);
  EXPECT_EQ(particles->main.startColor, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(particles->main.stopAction, engine::ParticleSystemStopAction::Disable);
  EXPECT_FLOAT_EQ(particles->emission.rateOverTime, 20);
  ASSERT_EQ(particles->emission.burstCount(), 1);
  EXPECT_EQ(particles->emission.bursts[0].maxCount, 5);
  EXPECT_EQ(particles->randomSeed, 7u);
  // The test never calls Play, so the system started by itself. It does not loop, but the two
  // steps taken for the animator have not used up its duration of 2.
  EXPECT_TRUE(particles->isPlaying());

  // The path is relative to the hero, so it starts with the child's name and not with the hero's
  // own.
  engine::GameObject* ok = hero->transform()->Find("UI/Ok")->gameObject();
  auto* button = ok->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  auto* face = hero->transform()->Find("UI/Ok/Face")->gameObject()->GetComponent<engine::Image>();
  ASSERT_NE(face, nullptr);
  // The button and its graphic sit on different objects. The reference must lead to the very Image
  // instance found by walking this copy's hierarchy.
  EXPECT_EQ(button->targetGraphic(), face);
  EXPECT_EQ(button->colors().pressedColor, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(face->color(), (engine::Color{0, 1, 0, 1}));
  ASSERT_TRUE(face->sprite());
  EXPECT_EQ(face->sprite()->name, "Dot");
  // Each copy's references point into the copy.
  auto second = engine::Instantiate(tmpl);
  // Both copies come from one loaded template and both are alive here. If references were resolved
  // once and kept in the template, this button would point at the first copy's face.
  auto* secondButton = second->transform()->Find("UI/Ok")->gameObject()->GetComponent<engine::Button>();
  EXPECT_EQ(secondButton->targetGraphic(),
            second->transform()->Find("UI/Ok/Face")->gameObject()->GetComponent<engine::Image>());
  // The earlier count was taken right after the first copy was made; this one also covers the
  // animation steps and the second copy.
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
