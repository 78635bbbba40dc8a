// The body view, its material looks and the hit reaction on a real body: the
// draw order by depth, the items over the head, the element looks with and
// without a running flash, the texture refresh, the gold look, the flash
// curve's rescale, the squash restart and the reports of missing parts.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "EntityViewFixture.h"
#include "ai/AIProperties.h"
#include "battle/GameManager.h"
#include "battle/ReleaseManager.h"
#include "entity_view/MonsterScaleAnimation.h"
#include "framework/links/GameLogicLink.h"
#include "framework/startup/ScriptBindings.h"
#include "framework/visual/OutlineDrawer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/res/Resources.h"
#include "platform/script/LuaState.h"

using engine::Vector3;

namespace {

namespace fs = std::filesystem;

// A 1 x 1 PNG head: what the sprite loader reads of an image.
void WritePng(const fs::path& file) {
  // The folders come first, because opening an output stream creates a missing file but not a
  // missing directory.
  fs::create_directories(file.parent_path());
  const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H',
                                'D',  'R', 0,   0,   0,    1,    0,    0,    0, 1, 8, 6,  0,   0};
  // Binary mode keeps the newline bytes as they stand on every platform. The stream is a
  // temporary, so the file is flushed and closed when this statement ends and can be loaded at
  // once.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
}

// A content folder with two body textures and the game's squash controller.
fs::path BodyContent() {
  // The process id in the folder name keeps test processes that run side by side from overwriting
  // or deleting each other's content.
  fs::path root = fs::temp_directory_path() / ("roomfall-bodymask-" + std::to_string(::getpid()));
  WritePng(root / "Game/ModelsTexture/vfx_ice.png");
  WritePng(root / "Game/ModelsTexture/skin2.png");
  // concat appends ".json" to the last name, where the / operator would have made it a new path
  // element. The result stays relative, so it serves below both under the real content folder and
  // under the temporary one.
  const fs::path jelly = fs::path(HitEdit::kJellyController).concat(".json");
  fs::create_directories((root / jelly).parent_path());
  // Without overwrite_existing the copy would throw if the target were already there, for instance
  // from an earlier body test of the same process whose folder could not be removed.
  fs::copy_file(fs::path(ROOMFALL_RUNTIME_CONTENT_DIR) / jelly, root / jelly, fs::copy_options::overwrite_existing);
  return root;
}

// The file name of a loaded texture ("vfx_ice" of ".../vfx_ice").
std::string TextureName(const std::shared_ptr<const engine::Texture>& t) {
  // A null texture gives an empty name, so a comparison with an expected name simply fails instead
  // of dereferencing null.
  return t ? fs::path(t->name).stem().string() : std::string();
}

}  // namespace

// Runs each body test against its own small content folder. The content root is global state, so
// the one found at the start is kept and put back at the end.
class BodyMaskTest : public EntityViewTest {
 protected:
  void SetUp() override {
    EntityViewTest::SetUp();
    previousRoot_ = engine::Resources::ContentRoot();
    // The folder is filled completely before the root is pointed at it.
    content_ = BodyContent();
    engine::Resources::SetContentRoot(content_);
  }
  void TearDown() override {
    // The base fixture is torn down while the test's content is still in place; then the old root
    // returns, and the folder goes last, when the root no longer names it.
    EntityViewTest::TearDown();
    engine::Resources::SetContentRoot(previousRoot_);
    // With an error code the removal reports a failure here instead of throwing, so a leftover
    // folder does not fail a test.
    std::error_code ignored;
    fs::remove_all(content_, ignored);
  }
  // A bound body with a flash curve of 1 falling to 0 over 0.3 s.
  Made Bound(EntityType type = EntityType::Soldier) {
    Made m = Make(type);
    // The curve has to be set before Init, which rescales its keys and files a report when there
    // are none, as for a body straight from Make.
    m.hit->HittedWhiteCurve = engine::AnimationCurve::Linear(0, 1, 0.3f, 0);
    m.hit->Init(m.entity);
    m.body->SetEntity(m.entity);
    return m;
  }
  // Fetched anew at each call, so a test sees the material the mesh has now. It is the mesh's own
  // material and no copy: SetShader on the result changes the look itself.
  std::shared_ptr<engine::Material> Look(const Made& m) const { return m.mesh->sharedMaterial(); }
  // Both parts are needed: the gold look uses the same shader, so the shader alone would not prove
  // ice.
  bool IceShown(const Made& m) const {
    return Look(m)->shader() == "Custom/OutLightA" && TextureName(Look(m)->mainTexture()) == "vfx_ice";
  }
  fs::path previousRoot_, content_;
};

TEST_F(BodyMaskTest, DrawOrderFollowsDepth) {
  EXPECT_EQ(BodyMask::OrderOf(-5, false), 3);
  EXPECT_EQ(BodyMask::OrderOf(0, false), -1);
  EXPECT_EQ(BodyMask::OrderOf(-100, true), 999);
  Made m = Bound();
  // x plays no part: at (2, 0, -5) the body gets the same 3 as OrderOf(-5, false).
  m.entity->transform()->SetPosition({2, 0, -5});
  m.body->SetOrder();
  EXPECT_EQ(m.mesh->sortingOrder(), 3);
  // The depth is still -5; the flag alone lifts the order from 3 to 999, and it takes effect with
  // the next SetOrder.
  m.body->SetFlyStone(true);
  m.body->SetOrder();
  EXPECT_EQ(m.mesh->sortingOrder(), 999);
}

TEST_F(BodyMaskTest, ItemsOverTheHeadSitOnACircleAndCloseUp) {
  Made m = Bound();
  std::vector<engine::GameObject*> items;
  for (int id : {11, 12, 13}) {
    items.push_back(engine::GameObject::Create("item").Get());
    m.body->AddHeadTop(id, items.back());
  }
  // Were the repeated id counted as a fourth item, the angles checked below, which are those of
  // three, would no longer fit.
  m.body->AddHeadTop(12, engine::GameObject::Create("again").Get());  // an id already there is ignored
  auto at = [](engine::GameObject* o) { return o->transform()->localPosition(); };
  auto expect = [&](engine::GameObject* o, float deg) {
    // Degrees to radians, with 0 on +z and positive angles toward +x. At 120 degrees and radius
    // 1.5 the item sits at x = 1.299, z = -0.75.
    const float a = deg * 0.017453292f;
    EXPECT_NEAR(at(o).x, std::sin(a) * 1.5f, 1e-4f) << deg;
    EXPECT_NEAR(at(o).z, std::cos(a) * 1.5f, 1e-4f) << deg;
  };
  expect(items[0], -120);
  expect(items[1], 0);
  expect(items[2], 120);
  // The two left stay 120 degrees apart but are centred again on 0, so -120 and 120 become -60 and
  // 60.
  m.body->RemoveHeadTop(12);
  expect(items[0], -60);
  expect(items[2], 60);
  // An id that is gone yields the view's own position plus a report, so callers always get a
  // usable point.
  EXPECT_EQ(m.body->GetHeadPosition(12), m.body->transform()->position());
  // Fatal on purpose: back() on an empty list would be undefined.
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), "BodyMask_HeadTop:GetHeadPosition[12] dont have!");
}

// Each block binds a fresh body, so element counts, a running flash or a marked shader never carry
// over into the next case.
TEST_F(BodyMaskTest, IceAndFireLooksWithTheHitFlash) {
  // Ice alone shows, and its removal restores the default look.
  {
    Made m = Bound();
    m.body->AddIceElement();
    EXPECT_TRUE(IceShown(m));
    EXPECT_FLOAT_EQ(Look(m)->GetFloat("_RimPower"), 0.4f);
    m.body->RemoveElement(EElementType::eIce);
    EXPECT_EQ(Look(m)->shader(), "Custom/OutLine");
    EXPECT_FLOAT_EQ(Look(m)->GetFloat("_RimPower"), 0.7f);
    EXPECT_EQ(Look(m)->color(), engine::Color(0.2f, 0.8f, 0.2f, 1));
  }
  // Ice added during a flash never shows, not even when the flash ends.
  {
    Made m = Bound();
    m.body->Hitted({}, 0);
    m.body->AddIceElement();
    EXPECT_FALSE(IceShown(m));
    // 30 steps at 60 a second are 0.5 s, well past the 0.3 s flash.
    Steps(30);
    EXPECT_FALSE(m.body->bHittedColor);
    EXPECT_FALSE(IceShown(m));
    // The element is counted although its look never appeared: the count and the look are kept
    // apart.
    EXPECT_EQ(m.body->ElementCount(EElementType::eIce), 1);
  }
  // Ice after fire shows nothing; the flash end keeps the look while an element runs.
  {
    Made m = Bound();
    m.body->AddElement(EElementType::eFire);
    m.body->AddIceElement();
    EXPECT_FALSE(IceShown(m));
    // A shader name no look uses serves as a marker. Any code that applies a look would overwrite
    // it, so finding it after the flash proves the flash end left the material alone.
    Look(m)->SetShader("Marked");
    m.body->Hitted({}, 0);
    Steps(30);
    EXPECT_EQ(Look(m)->shader(), "Marked");
    // The ice added above was never removed, yet the end of the fire brings back the default look
    // and not the ice.
    m.body->RemoveElement(EElementType::eFire);  // fire's count reaches 0: default again
    EXPECT_EQ(Look(m)->shader(), "Custom/OutLine");
  }
  // With no element the flash end restores the default look, and the flash's
  // end action runs once.
  {
    Made m = Bound();
    int ended = 0;
    // The action is dropped once it has run: the second flash below leaves the count at 1, so
    // whoever wants it again must set it for each flash.
    m.body->HittedEndAction = [&](EntityBase*) { ended++; };
    Look(m)->SetShader("Marked");
    m.body->Hitted({}, 0);
    // Two steps are about 0.03 s into a 0.3 s curve that falls from 1, so the white is still
    // clearly above 0.
    Steps(2);
    EXPECT_GT(m.body->mHittedWhite, 0);
    Steps(30);
    EXPECT_EQ(Look(m)->shader(), "Custom/OutLine");
    EXPECT_EQ(m.body->mHittedWhite, 0);
    EXPECT_EQ(ended, 1);
    m.body->Hitted({}, 0);
    Steps(30);
    EXPECT_EQ(ended, 1);
  }
}

TEST_F(BodyMaskTest, TexturesRefreshAndTheGoldLookIsKeptOnAReusedBody) {
  Made m = Bound();
  m.body->SetTexture("skin2");
  m.body->RefreshTexture();
  // Going to ice and back shows that the default look remembers the texture set by name, since ice
  // had put its own in between.
  m.body->AddIceElement();
  m.body->RemoveElement(EElementType::eIce);
  ASSERT_TRUE(Look(m)->mainTexture());
  EXPECT_EQ(TextureName(Look(m)->mainTexture()), "skin2");
  // A name that is no plain identifier is refused with a report.
  m.body->SetTexture("../secret");
  EXPECT_EQ(TextureName(Look(m)->mainTexture()), "skin2");
  EXPECT_EQ(reports.back(), "SetTexture:texture name refused: ../secret");
  m.body->SetTextureWithoutInit("");
  EXPECT_EQ(reports.back(), "SetTextureWithoutInit:BodyMask SetTextureWithoutInit value is NUll");

  // The mode must be set before the body is bound, because SetEntity picks the look strategy from
  // it. The hero below gets the default strategy even in this mode.
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eGold1, BattleModuleData::BattleSource::eActivity);
  Made gold = Bound();
  EXPECT_NE(dynamic_cast<BodyShaderGold*>(gold.body->mShaderBase.get()), nullptr);
  EXPECT_EQ(Look(gold)->shader(), "Custom/OutLightA");
  EXPECT_FLOAT_EQ(Look(gold)->GetFloat("_RimPower"), 0.1f);
  Made hero = Bound(EntityType::Hero);
  EXPECT_NE(dynamic_cast<BodyShaderDefault*>(hero.body->mShaderBase.get()), nullptr);
  // Reused from the pool in another mode, the body keeps its strategy.
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
  // The flag must be set before SetEntity, which then skips the choice of a strategy. The mode is
  // no longer gold, so a gold strategy here can only be the old one.
  gold.entity->isReuse = true;
  gold.body->SetEntity(gold.entity);
  EXPECT_NE(dynamic_cast<BodyShaderGold*>(gold.body->mShaderBase.get()), nullptr);
}

TEST_F(BodyMaskTest, TheWhiteCurveIsRescaledToTheFlashLength) {
  Made m = Make(EntityType::Soldier);
  // The curve lasts 0.15 s and is stretched to 0.3 s, a factor of 2: 0.075 becomes 0.15 and 0.15
  // becomes 0.3, with the values unchanged. The middle key's new time is the last key's old one,
  // so moving the keys front to back would make two meet at 0.15.
  m.hit->HittedWhiteCurve = engine::AnimationCurve({{0, 1}, {0.075f, 0.5f}, {0.15f, 0}});
  m.hit->Init(m.entity);
  const auto& keys = m.hit->HittedWhiteCurve.keys();
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_FLOAT_EQ(keys[0].time, 0);
  EXPECT_FLOAT_EQ(keys[1].time, 0.15f);
  EXPECT_FLOAT_EQ(keys[2].time, 0.3f);
  EXPECT_FLOAT_EQ(keys[1].value, 0.5f);
  // Outside the flash the end values hold: 1 before the start and 0 after 0.3 s. The end itself,
  // 0.3, already counts as over.
  EXPECT_EQ(m.hit->GetHittedWhiteByTime(-0.01f), 1);
  EXPECT_FLOAT_EQ(m.hit->GetHittedWhiteByTime(0.15f), 0.5f);
  EXPECT_EQ(m.hit->GetHittedWhiteByTime(0.31f), 0);
  EXPECT_TRUE(m.hit->IsHittedWhiteEnd(0.3f));
  // Shrinking moves the keys the other way round.
  Made s = Make(EntityType::Soldier);
  // The factor is now 0.5, so 0.6 becomes 0.3, which is where the middle key stood. Here the
  // middle key has to leave first.
  s.hit->HittedWhiteCurve = engine::AnimationCurve({{0, 1}, {0.3f, 0.5f}, {0.6f, 0}});
  s.hit->Init(s.entity);
  EXPECT_FLOAT_EQ(s.hit->HittedWhiteCurve.keys()[1].time, 0.15f);
  EXPECT_FLOAT_EQ(s.hit->HittedWhiteCurve.keys()[2].time, 0.3f);
  // No keys: reported with the character id.
  Made e = Make(EntityType::Soldier, StandardClips(), true, 4242);
  e.hit->Init(e.entity);
  EXPECT_EQ(reports.back(), "HitEdit:EntityID:4242, HitEdit.HittedWhiteCurve.length <= 0");
}

TEST_F(BodyMaskTest, ASecondHitRestartsTheSquashTwoUpdatesAfterANormalFrame) {
  Made m = Make(EntityType::Soldier);
  // The squash kind is chosen before Init, which sets up the animator for it.
  m.hit->HittedScaleAnimation = HitEdit::EHittedScaleAnimation::jelly_likestone;
  m.hit->HittedWhiteCurve = engine::AnimationCurve::Linear(0, 1, 0.3f, 0);
  m.hit->Init(m.entity);
  ASSERT_NE(m.hit->m_AnimatorJelly, nullptr);
  auto state = [&] { return m.hit->m_AnimatorJelly->GetCurrentStateInfo(0).name; };
  m.facade()->SendEvent("Hitted", false);  // the controller hands every hit to the reaction
  EXPECT_EQ(state(), "jelly_likestone");
  m.facade()->SendEvent("Hitted", false);
  // A hit during a running squash only marks a restart. The animator then shows Normal after the
  // first and second step and plays the squash again on the third, which also clears the mark.
  EXPECT_TRUE(m.hit->bPlayJelly);
  Steps(1);
  EXPECT_EQ(state(), "Normal");
  Steps(1);
  EXPECT_EQ(state(), "Normal");
  Steps(1);
  EXPECT_EQ(state(), "jelly_likestone");
  EXPECT_FALSE(m.hit->bPlayJelly);

  // The hero gets no squash animator; a missing controller is reported once.
  Made hero = Make(EntityType::Hero);
  hero.hit->Init(hero.entity);
  EXPECT_EQ(hero.hit->m_AnimatorJelly, nullptr);
  int missing = 0;
  for (int i = 0; i < 2; ++i) {
    Made other = Make(EntityType::Soldier);
    other.hit->Init(other.entity);
  }
  // The exact text is counted, not the number of reports, because these bodies also have no flash
  // curve and Init reports that too. The comparison binds tighter than +=, so each match adds 1.
  for (const auto& r : reports) missing += r == "HitEdit:no animator controller Ani/AnimatorControllers/PosAni";
  EXPECT_EQ(missing, 1);
}

TEST_F(BodyMaskTest, MissingNodesAreReportedWhenTheViewIsMade) {
  auto o = engine::GameObject::Create("bare");
  o->AddComponent<BodyMask>();
  const std::vector<std::string> expected{"BodyMask: BulletHitMask == null", "BodyMask: Body == null",
                                          "BodyMask: EffectMask == null", "BodyMask: HPMask == null",
                                          "BodyMask: HeadMask == null"};
  // The whole list is compared, so the order of the checks matters and an extra report fails as
  // well.
  EXPECT_EQ(reports, expected);
  // The Zero node is missing from the reports because the view creates it when the object has
  // none.
  EXPECT_NE(o->transform()->Find("Zero"), nullptr);
}

TEST_F(BodyMaskTest, TheOnScreenCheckRunsEveryTenthOfASecondWhileTheRoomRuns) {
  Zek::link::GameLogicLink::Get().Width = [] { return 1280; };
  Zek::link::GameLogicLink::Get().Height = [] { return 720; };
  auto cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 20, 0});
  cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographic = true;
  // Half the view's height. At 1280 x 720 half the width is 9 x 1280 / 720 = 16, so the camera,
  // looking straight down, covers x from -16 to 16, and x = 40 below is far outside.
  camera->orthographicSize = 9;
  auto holder = engine::GameObject::Create("release");
  auto* release = holder->AddComponent<ReleaseManager>();
  GameLogic::SetRelease(release);

  Made m = Bound();
  // Cleared by hand, so that a true later on can only come from the check. Seven steps are about
  // 0.117 s, just over one interval.
  m.body->SetIsVislble(false);
  Steps(7);
  EXPECT_FALSE(m.body->GetIsInCamera());  // the room is not running yet
  release->Game().SetRunning();
  Steps(7);
  EXPECT_TRUE(m.body->GetIsInCamera());
  // Right after a check the body leaves the screen: the next check comes
  // 0.1 s later.
  const float last = m.body->mCamera->currentTime;
  while (m.body->mCamera->currentTime == last) Steps(1);
  m.entity->transform()->SetPosition({40, 0, 0});
  Steps(1);
  EXPECT_TRUE(m.body->GetIsInCamera());
  Steps(6);
  EXPECT_FALSE(m.body->GetIsInCamera());

  // The hero's flag is left alone; in survivor runs every body counts as on screen.
  Made hero = Bound(EntityType::Hero);
  hero.body->SetIsVislble(false);
  Steps(7);
  EXPECT_FALSE(hero.body->GetIsInCamera());
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eMaterialDungeon);
  GameLogic::BattleData().ResetInitData();
  // Bound only after the run kind is set. It stands at the same x = 40 that took the first soldier
  // off the screen, and still counts as visible.
  Made survivor = Bound();
  survivor.entity->transform()->SetPosition({40, 0, 0});
  Steps(7);
  EXPECT_TRUE(survivor.body->GetIsInCamera());
  // The pointer is global and the manager belongs to this test, so it is cleared before later
  // tests could reach it.
  GameLogic::SetRelease(nullptr);
}

TEST_F(BodyMaskTest, TheBodyScaleFollowsTheTableAndTheRunKind) {
  Made m = Make(EntityType::Soldier);
  // Table rows are const to the game, so the test casts that away to set its scale. It must happen
  // before SetEntity, which applies the value to the nodes.
  const_cast<TableTool::Character_Char*>(m.entity->m_Data)->BodyScale = 1.2f;
  m.body->SetEntity(m.entity);
  EXPECT_NEAR(m.body->EffectMaskObj->parent()->localScale().x, 1.2f, 1e-5f);
  EXPECT_NEAR(m.body->RotateMaskObj->localScale().x, 1.2f, 1e-5f);
  // The amount is added, not multiplied: 1.2 + 0.3 = 1.5, where a factor of 1.3 would give 1.56.
  m.body->AddScale(0.3f);
  EXPECT_NEAR(m.body->ZeroMask->localScale().x, 1.5f, 1e-5f);

  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eParkour);
  GameLogic::BattleData().ResetInitData();
  Made p = Make(EntityType::Soldier);
  const_cast<TableTool::Character_Char*>(p.entity->m_Data)->BodyScale = 1.2f;
  p.body->SetEntity(p.entity);
  // 1.2 x 0.7 = 0.84, applied to the turning node alone.
  EXPECT_NEAR(p.body->RotateMaskObj->localScale().x, 0.84f, 1e-5f);        // 70 % in the parkour run
  EXPECT_NEAR(p.body->EffectMaskObj->parent()->localScale().x, 1, 1e-5f);  // left alone
}

TEST_F(BodyMaskTest, TheEntitysFaceReachesTheNodesAndTheViewOwnsItsComponents) {
  Made m = Bound();
  BodyMaskBase* face = m.entity->m_Body.Get();
  EXPECT_EQ(face->RotateMask(), m.body->RotateMaskObj);
  EXPECT_EQ(face->AnimatorBodyObj(), m.body->AnimatorBodyNode);
  // Without a special strike point or an extra mesh: the view's own node, and none.
  EXPECT_EQ(face->SpecialHitMask(), m.body->transform());
  EXPECT_EQ(face->BodyExtra(), nullptr);
  auto extra = engine::GameObject::Create("extra");
  // The list holds renderers, while the entity's face hands out the game object the renderer sits
  // on.
  m.body->Body_Extra.push_back(engine::Ref<engine::MeshRenderer>(extra->AddComponent<engine::MeshRenderer>()));
  EXPECT_EQ(face->BodyExtra(), extra.Get());
  // The model's tuning component is switched with the view.
  auto model = engine::GameObject::Create("model");
  // The model is switched on only when both components are there, so the view finds the tuning
  // component as it wakes.
  model->SetActive(false);
  auto* tuning = model->AddComponent<AIProperties::BaseAIProperty>();
  auto* view = model->AddComponent<BodyMask>();
  model->SetActive(true);
  ASSERT_EQ(view->aiProperty, tuning);
  view->SetEnabled(false);
  EXPECT_FALSE(tuning->enabled());
  view->SetEnabled(true);
  EXPECT_TRUE(tuning->enabled());
  // The outline drawers below the body go.
  m.body->BodyObj->gameObject()->AddComponent<OutlineDrawer>();
  m.body->CheckAndRemoveHighEffect();
  // The step lets removals that take effect at the end of a frame go through. The search below
  // includes inactive objects, so a drawer merely switched off would still be found.
  Steps(1);
  EXPECT_TRUE(m.body->gameObject()->GetComponentsInChildren<OutlineDrawer>(true).empty());
}

TEST_F(BodyMaskTest, ASurvivorSoldiersHitFlashAlsoPushesItsSquash) {
  struct Case {
    BattleModuleData::BattleSource source;
    EntityType type;
    int32_t classId;
    int push;  // 0: no squash component
  };
  // The rows after the first vary the class, the type or the source. They show that all three must
  // fit: a soldier, in the material dungeon, of a class with a push kind; 3450 has none.
  const Case cases[] = {
      {BattleModuleData::BattleSource::eMaterialDungeon, EntityType::Soldier, 3002, 1},
      {BattleModuleData::BattleSource::eMaterialDungeon, EntityType::Soldier, 3519, 2},
      {BattleModuleData::BattleSource::eMaterialDungeon, EntityType::Soldier, 3450, 0},
      {BattleModuleData::BattleSource::eMaterialDungeon, EntityType::Elite, 3002, 0},
      {BattleModuleData::BattleSource::eGoldDungeon, EntityType::Soldier, 3002, 0},
      {BattleModuleData::BattleSource::eWorld, EntityType::Soldier, 3002, 0},
  };
  for (const Case& c : cases) {
    // Set anew for each case and before Make, since both the hit reaction and the body are set up
    // under the current run kind.
    GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, c.source);
    GameLogic::BattleData().ResetInitData();
    Made m = Make(c.type, StandardClips(), true, c.classId);
    m.hit->HittedWhiteCurve = engine::AnimationCurve::Linear(0, 1, 0.3f, 0);
    m.hit->Init(m.entity);
    m.body->SetEntity(m.entity);
    m.body->Hitted({}, 0);
    EXPECT_TRUE(m.body->bHittedColor);
    auto* squash = m.entity->child->GetComponentInChildren<MonsterScaleAnimation>(true);
    const std::string what = std::to_string(static_cast<int>(c.source)) + "/" + std::to_string(c.classId);
    if (c.push == 0) {
      EXPECT_EQ(squash, nullptr) << what;
      // Everything below dereferences the component, so the cases without one stop here.
      continue;
    }
    ASSERT_NE(squash, nullptr) << what;
    // Added beside the turning node, pushed by its kind.
    EXPECT_EQ(squash->transform(), m.body->RotateMaskObj->parent()) << what;
    EXPECT_TRUE(squash->isPushedBack) << what;
    EXPECT_EQ(m.body->_monsterScaleAnimation.Get(), squash) << what;
    // Kind 2 pushes with y = 1.2 and kind 1 with 2.0, which tells the two apart.
    EXPECT_EQ(squash->pushBackDistance1.y, c.push == 2 ? 1.2f : 2.0f) << what;
  }
}

TEST_F(BodyMaskTest, TheScriptsCallTheViewAndSetItsFlashEndButReplaceNoNode) {
  ScriptBindings::RegisterAll();
  engine::LuaState lua;
  // The chunk only defines its functions; nothing touches a body until use is called below.
  ASSERT_TRUE(lua.DoString(R"(
    ended = 0
    function use(body, item)
      body:SetLocalPosition(1, 2)
      body:AddHeadTop(7, item)
      local p = body:GetHeadPosition(7)
      assert(p.x and p.y and p.z, "a point")
      assert(body:GetIsInCamera())
      body:SetIsVislble(false)
      assert(not body:GetIsInCamera())
      body:SetFlyStone(true)
      assert(body:GetBullet(3) ~= nil, "a muzzle")
      assert(body:GetWeaponNode(2, body.HeadMask) ~= nil, "a weapon node")
      assert(body.RotateMask ~= nil and #body.BulletList == 0)
      assert(not pcall(function() body.RotateMask = body.HeadMask end), "nodes are read only")
      assert(not pcall(function() body.HittedEndAction = 5 end), "a function or nil")
      body.HittedEndAction = function(entity) ended = ended + 1 end
      assert(body.HittedEndAction)
    end
    function count() return ended end)")
                  .ok());
  Made m = Bound();
  auto item = engine::GameObject::Create("item");
  // A failed assert inside the script comes back as an error in the result, so its message can be
  // printed here.
  auto done = lua.Call<void>("use", m.body, item.Get());
  ASSERT_TRUE(done.ok()) << done.error;
  // The script's two numbers are x and z; the height stays 0.
  EXPECT_EQ(m.body->transform()->localPosition(), Vector3(1, 0, 2));
  // A single item sits at 0 degrees, straight along z at the radius of 1.5.
  EXPECT_NEAR(item->transform()->localPosition().z, 1.5f, 1e-5f);
  EXPECT_TRUE(m.body->bFlyStone);
  EXPECT_FALSE(m.body->bVisible);
  EXPECT_NE(m.body->transform()->Find("Scaled/WeaponNode_2"), nullptr);
  // The flash's end runs the script's function once.
  m.body->Hitted({}, 0);
  Steps(30);
  EXPECT_EQ(*lua.Call<int>("count").value, 1);
}
