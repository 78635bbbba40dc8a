// The drawn content: the committed pictures and sounds are what the art tool
// draws from the tables, and each of them loads through the game's own
// loaders: atlases with the sprites the screens ask for, every character's
// body and entity templates, every weapon's bullet, every sound row's clip.
// Under xvfb-run the pictures are also drawn and looked at.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ai/AIBase.h"
#include "battle/GameLogic.h"
#include "battle/HeroDropCtrl.h"
#include "battle/ReleaseManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/BodyMask.h"
#include "framework/data/SpriteManager.h"
#include "framework/pools/AutoTimers.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/sound/SoundClipAsset.h"
#include "framework/sprites/SpriteAsset.h"
#include "framework/sprites/SpriteAtlasCache.h"
#include "framework/visual/BeamLine.h"
#include "maps/ProjectLayers.h"
#include "maps/RoomLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Window.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/Resources.h"
#include "tables/TableSource.h"
#include "tables/generated/Character_CharModel.h"
#include "tables/generated/Fx_fxModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Preload_loadModel.h"
#include "tables/generated/Skill_skillModel.h"
#include "tables/generated/Skill_slotfirstModel.h"
#include "tables/generated/Skill_slotinModel.h"
#include "tables/generated/Sound_soundModel.h"
#include "tables/generated/Weapon_weaponModel.h"
#include "ui/screens/ChooseSkillOneCtrl.h"
#include "weapons/BulletBase.h"

namespace {

namespace fs = std::filesystem;
using TableTool::LocalModelManager;

const fs::path kContent = ROOMFALL_RUNTIME_CONTENT_DIR;

// The runs of digits in a text, as numbers.
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> out;
  for (size_t i = 0; i < text.size();) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    out.push_back(std::stoi(text.substr(i, end - i)));
    i = end;
  }
  return out;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ArtContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    engine::Resources::Clear();
    engine::Resources::SetContentRoot(kContent);
    TableTool::TableSource::SetContentRoot(kContent.string());
    ResourceManager1::Reset();
    ResourceManager1::SetUsingAssetBundle(false);
    SpriteAtlasCache::Reset();
    SpriteAtlasCache::Install();
    SoundClipAsset::RegisterLoader();
    listener_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
      if (kind == engine::LogKind::Error) errors.push_back(text);
    });
  }
  void TearDown() override {
    engine::Log::RemoveListener(listener_);
    SpriteAtlasCache::Reset();
    engine::Engine::Instance().Reset();
    engine::Resources::Clear();
    ResourceManager1::Reset();
    ResourceManager1::SetUsingAssetBundle(true);
    TableTool::TableSource::SetContentRoot("");
    engine::Log::SetConsole(true);
  }

  // The sprite a loaded template draws at `path` below its root, checked to
  // have a picture that lies on disk.
  void ExpectPicture(const engine::GameObject& root, const std::string& path, const std::string& what) {
    engine::Transform* node = root.transform()->Find(path);
    ASSERT_NE(node, nullptr) << what << ": no " << path;
    auto* renderer = node->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr) << what;
    ASSERT_TRUE(renderer->sprite && renderer->sprite->texture) << what;
    EXPECT_TRUE(fs::is_regular_file(renderer->sprite->texture->file))
        << what << ": " << renderer->sprite->texture->file;
  }

  std::vector<std::string> errors;

 private:
  int listener_ = 0;
};

#if defined(ROOMFALL_PYTHON) && defined(ROOMFALL_ART_TOOL)
// The committed pictures, templates and sounds are the tool's drawing of
// today's tables: a table row added without redrawing shows here.
TEST_F(ArtContentTest, TheCommittedArtIsWhatTheToolDraws) {
  const std::string command =
      std::string("\"") + ROOMFALL_PYTHON + "\" \"" + ROOMFALL_ART_TOOL + "\" \"" + ROOMFALL_CONTENT_DIR + "\" --check";
  EXPECT_EQ(std::system(command.c_str()), 0) << "run: make art (" << command << ")";
}
#endif

// Every atlas of the content: its texture lies beside it with the size it
// names, every sprite lies inside the texture, and the sprites the screens
// and rooms ask for by name are there.
TEST_F(ArtContentTest, AtlasesHoldTheSpritesTheGameAsksFor) {
  int atlases = 0;
  for (const auto& e : fs::directory_iterator(kContent / "Atlas")) {
    if (e.path().extension() != ".json") continue;
    ++atlases;
    const std::string tag = e.path().stem().string();
    SCOPED_TRACE(tag);
    const auto doc = nlohmann::json::parse(Read(e.path()));
    const int width = doc["texture"]["width"], height = doc["texture"]["height"];
    for (const auto& entry : doc["sprites"]) {
      const std::string name = entry["name"];
      auto sprite = SpriteManager::GetSprite(tag, name);
      ASSERT_NE(sprite, nullptr) << name;
      ASSERT_TRUE(sprite->texture);
      const auto bytes = Read(sprite->texture->file);
      int w = 0, h = 0;
      ASSERT_TRUE(SpriteAsset::PngSize(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), &w, &h))
          << sprite->texture->file;
      EXPECT_EQ(w, width);
      EXPECT_EQ(h, height);
      const engine::Rect r = sprite->rect;
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.xMax() <= w && r.yMax() <= h) << name;
    }
  }
  EXPECT_GE(atlases, 3);

  struct Asked {
    std::string atlas, name;
  };
  std::vector<Asked> asked = {{"map0101", "water1501"},
                              {"map0101", "water1601"},
                              {"map0101", "water1602"},
                              {"uicommon", "PauseUIPanel_btnbg"},
                              {"uicommon", "PauseUIPanel_btnbgdark"},
                              {"uicommon", "PauseUIPanel_Sound"},
                              {"uicommon", "PauseUIPanel_SoundDark"},
                              {"uicommon", "PauseUIPanel_Music"},
                              {"uicommon", "PauseUIPanel_MusicDark"}};
  for (const auto& [type, name] : SpriteManager::PropPath) asked.push_back({"uicommon", name});
  for (const Asked& a : asked)
    EXPECT_NE(SpriteManager::GetSprite(a.atlas, a.name), nullptr) << a.atlas << "/" << a.name;
  // The skill choice shows each skill's icon (a skill with icon 0 only
  // carries an effect and is never shown).
  for (const auto& skill : LocalModelManager::Instance().Skill_skill()->GetAllBeans()) {
    if (skill->SkillIcon != 0) {
      EXPECT_NE(SpriteManager::GetSkillIconByID(skill->SkillID), nullptr) << "skill " << skill->SkillID;
    }
  }
  // So does every skill the level-up and first-skill pools can offer.
  auto& tables = LocalModelManager::Instance();
  for (const auto& row : tables.Skill_slotin()->GetAllBeans())
    EXPECT_NE(SpriteManager::GetSkillIconByID(row->SkillID), nullptr) << "level-up pool skill " << row->SkillID;
  for (const auto& row : tables.Skill_slotfirst()->GetAllBeans())
    EXPECT_NE(SpriteManager::GetSkillIconByID(row->SkillID), nullptr) << "first-skill pool skill " << row->SkillID;
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every character row: its body template draws its picture and binds its
// mask points; its entity template (hero, partner, soldier, boss or pet) loads cleanly;
// each soldier and boss has its AI; its weapons and sounds are rows of their tables,
// and a row that lists the weapons it fires names its own weapon among them.
// Every monster the rooms' editor tiles stand for is a character row.
TEST_F(ArtContentTest, EveryCharacterHasItsBodyEntityWeaponsAndSounds) {
  auto& tables = LocalModelManager::Instance();
  std::set<int> characters;
  for (const auto& row : tables.Character_Char()->GetAllBeans()) {
    SCOPED_TRACE("character " + std::to_string(row->CharID));
    characters.insert(row->CharID);
    auto body = ResourceManager1::Load<engine::ObjectTemplate>("Game/Models/" + row->ModelID);
    ASSERT_TRUE(body) << row->ModelID;
    engine::Ref<engine::GameObject> made = engine::Instantiate(body);
    ASSERT_TRUE(made);
    auto* mask = made->GetComponent<BodyMask>();
    ASSERT_NE(mask, nullptr);
    EXPECT_NE(mask->Body(), made->transform());
    EXPECT_NE(mask->HPMask(), made->transform());
    ExpectPicture(*made, "body/sprite", row->ModelID);
    engine::Destroy(made.Get());

    // The template path, its entity class and its AI: by type, unless the
    // character is one of the kinds named below.
    struct Kind {
      std::string path, entity, ai;
    };
    const std::map<int, Kind> named = {
        {1002, {"Game/Player/PlayerPartnerNode", "EntityPartner", ""}},
        {2030, {"Game/Baby/BabyNode2030", "EntityExtBabyBase", "AI2030"}},
        {2031, {"Game/Baby/BabyNode2031", "EntityExtBabyBase", "AI2031"}},
        {2032, {"Game/Baby/BabyNode2032", "EntityExtBabyBase", "AI2032"}},
        {2033, {"Game/Baby/BabyNode2033", "EntityExtBabyBase", "AI2033"}},
        {2034, {"Game/Baby/BabyNode2034", "EntityExtBabyBase", "AI2034"}},
        {2036, {"Game/Baby/BabyNode2036", "EntityExtBabyBase", "AI2036"}},
        {3123, {"Game/Soldier/SoldierNode3123", "EntityHeroAI", "AIHero"}},
        // The crystal dungeon's crystal bearer stands where it comes.
        {3190, {"Game/Soldier/SoldierNode3190", "EntityMonsterBase", ""}},
    };
    const char* node = row->TypeID == 1    ? "Game/Player/PlayerNode"
                       : row->TypeID == 11 ? "Game/Soldier/SoldierNode"
                       : row->TypeID == 21 ? "Game/Boss/BossNode"
                       : row->TypeID == 31 ? "Game/Baby/BabyNode"
                       : row->TypeID == 32 ? "Game/PartBody/PartBodyNode"
                       : row->TypeID == 33 ? "Game/Tower/TowerNode"
                                           : nullptr;
    ASSERT_NE(node, nullptr) << "type " << row->TypeID;
    Kind kind{row->TypeID == 1 ? node : node + std::to_string(row->CharID),
              row->TypeID == 1    ? "EntityHero"
              : row->TypeID == 11 ? "EntityMonsterBase"
              : row->TypeID == 21 ? "EntityBossBase"
              : row->TypeID == 32 ? "EntityPartBodyBase"
              : row->TypeID == 33 ? "EntityTowerBase"
                                  : "EntityBabyBase",
              row->TypeID == 1 ? "" : "AI" + std::to_string(row->CharID)};
    // A character with a numbered entity class carries that class.
    for (const char* numberedKind : {"EntitySoldier", "EntityMonster", "EntityBoss", "EntityPartBody", "EntityTower"}) {
      const std::string numbered = numberedKind + std::to_string(row->CharID);
      if (row->TypeID != 1 && engine::ComponentTypes::Find(numbered) != nullptr) kind.entity = numbered;
    }
    if (auto it = named.find(row->CharID); it != named.end()) kind = it->second;
    auto entity = ResourceManager1::Load<engine::ObjectTemplate>(kind.path);
    ASSERT_TRUE(entity) << kind.path;
    bool carried = false;
    for (const auto& c : entity->root().components) carried = carried || (c.type && c.type->name() == kind.entity);
    EXPECT_TRUE(carried) << kind.path << " lacks " << kind.entity;
    if (!kind.ai.empty()) {
      // A monster of the survivor waves only may have its survivor form alone.
      const bool survivorForm = AIBase::Registry::Instance().Contains("AISurvivor" + std::to_string(row->CharID));
      EXPECT_TRUE(AIBase::Registry::Instance().Contains(kind.ai) || survivorForm) << kind.ai;
    }

    std::vector<int> weapons;
    if (row->WeaponID != 0) weapons.push_back(row->WeaponID);
    const std::vector<int> listed = Numbers(row->WeaponIds);
    for (int w : listed) weapons.push_back(w);
    for (int w : weapons) EXPECT_NE(tables.Weapon_weapon()->GetBeanById(w), nullptr) << "weapon " << w;
    if (row->WeaponID != 0 && !listed.empty()) {
      EXPECT_TRUE(std::find(listed.begin(), listed.end(), row->WeaponID) != listed.end())
          << "WeaponID " << row->WeaponID << " is not among WeaponIds " << row->WeaponIds;
    }
    for (int sound : {row->DeadSoundID, row->HittedEffectID})
      EXPECT_NE(tables.Sound_sound()->GetBeanById(sound), nullptr) << "sound " << sound;
  }
  for (const char* tileset : {"map_monster.tsx", "map_boss.tsx"}) {
    const std::string text = Read(kContent / "Game/Map/Tiled" / tileset);
    const std::string key = "terrain name=\"";
    int tiles = 0;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
      ++tiles;
      const std::vector<int> id =
          Numbers(text.substr(at + key.size(), text.find('"', at + key.size()) - at - key.size()));
      EXPECT_TRUE(id.size() == 1 && characters.count(id[0])) << tileset << " at " << at;
    }
    EXPECT_GT(tiles, 0) << tileset;
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Hears the solid contacts of the object it sits on.
class ContactRecorder : public engine::Component, public engine::ContactListener {
 public:
  void OnCollisionEnter(const engine::Collision& c) override { touched.push_back(c.gameObject()); }
  std::vector<engine::GameObject*> touched;
};

// A monster that walks into the hero touches it: the chapter's entity
// templates carry bodies that report the contact on the monster's side,
// where the contact damage starts (a body of two kinematic sides hears
// nothing).
TEST_F(ArtContentTest, EveryMonsterHearsItsContactWithTheHero) {
  ProjectLayers::Apply();
  auto make = [](const std::string& path, engine::Vector3 at) {
    engine::Ref<engine::GameObject> o = engine::Instantiate(ResourceManager1::Load<engine::ObjectTemplate>(path));
    // The entity itself stays out: only the bodies meet here.
    for (size_t i = 0; o && i < o->componentCount(); ++i)
      if (auto* e = dynamic_cast<EntityBase*>(o->GetComponentAt(i))) e->SetEnabled(false);
    if (o) o->transform()->SetPosition(at);
    return o;
  };
  engine::Ref<engine::GameObject> hero = make("Game/Player/PlayerNode", {0, 0, 0});
  ASSERT_TRUE(hero);
  for (const auto& row : LocalModelManager::Instance().Character_Char()->GetAllBeans()) {
    if (row->TypeID != 11) continue;
    SCOPED_TRACE("soldier " + std::to_string(row->CharID));
    engine::Ref<engine::GameObject> monster = make("Game/Soldier/SoldierNode" + std::to_string(row->CharID), {0, 0, 3});
    ASSERT_TRUE(monster);
    auto* heard = monster->AddComponent<ContactRecorder>();
    engine::Engine::Instance().Step();
    EXPECT_TRUE(heard->touched.empty()) << "apart";
    monster->transform()->SetPosition({0.3f, 0, 0.2f});  // walked into the hero
    engine::Engine::Instance().Step();
    EXPECT_NE(std::find(heard->touched.begin(), heard->touched.end(), hero.Get()), heard->touched.end());
    engine::Destroy(monster.Get());
    engine::Engine::Instance().Step();
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The hero walks every way a path may lead: through a one-cell gap between
// two stones side by side, and past two stones that stand corner to corner
// one cell apart (a route the path finder takes). Its body slides through
// both.
TEST_F(ArtContentTest, TheHerosBodyPassesTheRoomsOneCellGaps) {
  ProjectLayers::Apply();
  engine::Ref<engine::GameObject> hero =
      engine::Instantiate(ResourceManager1::Load<engine::ObjectTemplate>("Game/Player/PlayerNode"));
  ASSERT_TRUE(hero);
  for (size_t i = 0; i < hero->componentCount(); ++i)
    if (auto* e = dynamic_cast<EntityBase*>(hero->GetComponentAt(i))) e->SetEnabled(false);
  auto* body = hero->GetComponent<engine::CapsuleCollider>();
  ASSERT_NE(body, nullptr);
  auto stone = [](engine::Vector3 at) {
    engine::GameObject* o = engine::GameObject::Create("stone").Get();
    o->SetLayer(engine::LayerMask::NameToLayer("Stone"));
    o->transform()->SetPosition(at);
    o->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return o;
  };
  const int32_t stones = engine::LayerMask::GetMask("Stone");
  struct Case {
    const char* name;
    engine::Vector3 a, b, from, delta;
  } cases[] = {
      {"side by side, one cell apart", {-1, 0, 0}, {1, 0, 0}, {0, 0, -1.5f}, {0, 0, 3}},
      {"corner to corner, one cell apart", {-1, 0, 0}, {1, 0, 1}, {0, 0, -1}, {0, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* a = stone(c.a);
    engine::GameObject* b = stone(c.b);
    hero->transform()->SetPosition(c.from);
    engine::Engine::Instance().Step();
    const engine::Vector3 moved = engine::Physics::Slide(*body, c.delta, stones);
    EXPECT_NEAR(moved.x, c.delta.x, 1e-3f);
    EXPECT_NEAR(moved.z, c.delta.z, 1e-3f);
    engine::Destroy(a);
    engine::Destroy(b);
    engine::Engine::Instance().Step();
  }
}

// The hero's ground markers draw their pictures; its body carries the
// pickup magnet's trigger, off until the magnet is switched on.
TEST_F(ArtContentTest, TheHeroCarriesItsMarkersAndMagnet) {
  for (const char* path : {"Game/Player/FootDirection", "Effect/Target_blue", "Effect/Target_blue_base"}) {
    auto marker = ResourceManager1::Load<engine::ObjectTemplate>(path);
    ASSERT_TRUE(marker) << path;
    engine::Ref<engine::GameObject> made = engine::Instantiate(marker);
    ASSERT_TRUE(made);
    ExpectPicture(*made, "sprite", path);
  }
  const auto* hero = LocalModelManager::Instance().Character_Char()->GetBeanById(1001);
  ASSERT_NE(hero, nullptr);
  engine::Ref<engine::GameObject> body =
      engine::Instantiate(ResourceManager1::Load<engine::ObjectTemplate>("Game/Models/" + hero->ModelID));
  ASSERT_TRUE(body);
  engine::Transform* magnet = body->transform()->Find("Coin_Absorb");
  ASSERT_NE(magnet, nullptr);
  EXPECT_FALSE(magnet->gameObject()->activeSelf());
  EXPECT_EQ(magnet->gameObject()->layer(), RoomLayers::kPlayerAbsorb);
  auto* trigger = magnet->gameObject()->GetComponent<engine::CapsuleCollider>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->isTrigger());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A thunder chain's link in a run: the line from the effect pool spans the
// two entities' dead nodes, half a unit up, and marks both ends.
TEST_F(ArtContentTest, AThunderLineSpansTheTwoEntitiesItJoins) {
  engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
  auto entity = [](const char* name, engine::Vector3 at) {
    engine::GameObject* o = engine::GameObject::Create(name).Get();
    o->transform()->SetPosition(at);
    auto* e = o->AddComponent<EntityBase>();
    e->m_Body = engine::GameObject::Create("body", o->transform())->AddComponent<BodyMaskBase>();
    return e;
  };
  EntityBase* from = entity("from", {1, 0, 2});
  EntityBase* to = entity("to", {7, 0, 10});
  engine::GameObject* line = GameLogic::EffectGet("Effect/Attributes/ThunderLine");
  ASSERT_NE(line, nullptr);
  ASSERT_NE(line->GetComponent<ThunderLineCtrl>(), nullptr);
  line->GetComponent<ThunderLineCtrl>()->UpdateEntity(from, to);
  auto* beam = engine::FindObjectOfType<ThunderLineCtrl>();
  ASSERT_NE(beam, nullptr) << (errors.empty() ? "" : errors.front());
  EXPECT_TRUE(from->HasThunderLine());
  EXPECT_TRUE(to->HasThunderLine());
  engine::Transform* bolt = beam->transform()->Find("line/sprite");
  ASSERT_NE(bolt, nullptr);
  ExpectPicture(*beam->gameObject(), "line/sprite", "thunder line");
  // The bolt's picture is one unit long before its scale: it runs from one
  // end to the other, 10 units, centred between them.
  const engine::Vector3 centre = bolt->position();
  EXPECT_NEAR(centre.x, 4, 1e-3);
  EXPECT_NEAR(centre.y, 0.5, 1e-3);
  EXPECT_NEAR(centre.z, 6, 1e-3);
  const engine::Vector3 along = bolt->rotation() * engine::Vector3{bolt->lossyScale().x, 0, 0};
  EXPECT_NEAR(along.x, 6, 1e-3);
  EXPECT_NEAR(along.z, 8, 1e-3);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every weapon row: the bullet template it fires (of the bullet's own class
// where it has one) and the flying picture of its model.
TEST_F(ArtContentTest, EveryWeaponHasItsBulletAndPicture) {
  for (const auto& row : LocalModelManager::Instance().Weapon_weapon()->GetAllBeans()) {
    SCOPED_TRACE("weapon " + std::to_string(row->WeaponID));
    const std::string bullet = "Bullet" + std::to_string(row->WeaponID);
    auto flying = ResourceManager1::Load<engine::ObjectTemplate>("Game/Bullet/" + bullet);
    ASSERT_TRUE(flying) << bullet;
    // A bullet with a class of its own flies as that class; the others as the
    // plain bullet or one of the behaviour bases.
    if (engine::ComponentTypes::Find(bullet) != nullptr) {
      bool carried = false;
      for (const auto& c : flying->root().components) carried = carried || (c.type && c.type->name() == bullet);
      EXPECT_TRUE(carried) << bullet << " lacks " << bullet;
    }
    engine::Ref<engine::GameObject> shot = engine::Instantiate(flying);
    ASSERT_TRUE(shot);
    EXPECT_NE(shot->GetComponent<BulletBase>(), nullptr) << bullet << " lacks a bullet component";
    auto model = ResourceManager1::Load<engine::ObjectTemplate>("Game/BulletModels/" + row->ModelID);
    ASSERT_TRUE(model) << row->ModelID;
    engine::Ref<engine::GameObject> made = engine::Instantiate(model);
    ASSERT_TRUE(made);
    // The picture is the model's "sprite", which may hang below nodes a
    // bullet's code reaches into (the poison arrow scales its
    // "qiu_poison/arrow_rain").
    std::string picture = "sprite";
    for (engine::SpriteRenderer* r : made->GetComponentsInChildren<engine::SpriteRenderer>(true))
      if (r->gameObject()->name() == "sprite") {
        picture.clear();
        for (engine::Transform* t = r->transform(); t != made->transform(); t = t->parent())
          picture = t->gameObject()->name() + (picture.empty() ? "" : "/" + picture);
        break;
      }
    ExpectPicture(*made, picture, row->ModelID);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every resource path a table row names is a template the game's front end
// loads and makes: the effect table's looks and the rooms' preload lists
// ("path,count" items). A one-shot look returns itself to the pool.
TEST_F(ArtContentTest, EveryPathATableRowNamesIsInTheContent) {
  std::vector<std::pair<std::string, std::string>> named;  // path, where it is named
  for (const auto& row : LocalModelManager::Instance().Fx_fx()->GetAllBeans())
    named.emplace_back(row->Path, "Fx_fx " + std::to_string(row->FxID));
  for (const auto& row : LocalModelManager::Instance().Preload_load()->GetAllBeans()) {
    for (const auto* list :
         {&row->PlayerBulletsPath, &row->BulletsPath, &row->EffectsPath, &row->MapEffectsPath, &row->GoodsPath})
      for (const std::string& item : *list)
        named.emplace_back(item.substr(0, item.find(',')), "Preload_load " + std::to_string(row->RoomID));
  }
  ASSERT_FALSE(named.empty());
  for (const auto& [path, where] : named) {
    SCOPED_TRACE(where);
    auto look = ResourceManager1::Load<engine::ObjectTemplate>(path);
    ASSERT_TRUE(look) << path;
    engine::Ref<engine::GameObject> made = engine::Instantiate(look);
    ASSERT_TRUE(made) << path;
  }
  for (const char* oneShot : {"Game/Effect/Hit1001", "Game/Effect/Hit1002", "Game/Effect/Hit1003"}) {
    engine::Ref<engine::GameObject> made = engine::Instantiate(ResourceManager1::Load<engine::ObjectTemplate>(oneShot));
    ASSERT_TRUE(made);
    EXPECT_NE(made->GetComponent<AutoDespawn>(), nullptr) << oneShot;
    ExpectPicture(*made, "sprite", oneShot);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every sound row names a clip that loads, and so do both music tracks and
// the rows the game plays by their name alone: the characters' hit sounds,
// the hero's landing and the skill reel's tick and stop.
TEST_F(ArtContentTest, EverySoundRowHasAClip) {
  std::vector<std::string> clips = {"Sound/BG/Battle_Bg", "Sound/BG/UI_Bg"};
  auto* sounds = LocalModelManager::Instance().Sound_sound();
  for (const auto& row : sounds->GetAllBeans()) clips.push_back("Sound/" + row->Path + std::to_string(row->ID));
  std::set<int32_t> byName = {HeroDropCtrl::kLandSound, ChooseSkillOneCtrl::kTickSound, ChooseSkillOneCtrl::kLandSound};
  for (const auto& character : LocalModelManager::Instance().Character_Char()->GetAllBeans())
    if (character->HittedEffectID != 0) byName.insert(character->HittedEffectID);
  for (int32_t id : byName) {
    const auto* row = sounds->GetBeanById(id);
    ASSERT_NE(row, nullptr) << id;
    clips.push_back("Sound/" + row->Path);
  }
  for (const std::string& path : clips) {
    auto clip = ResourceManager1::Load<SoundClipAsset>(path);
    ASSERT_TRUE(clip) << path;
    ASSERT_TRUE(clip->clip()) << path;
    EXPECT_GT(clip->clip()->length(), 0.0f) << path;
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

struct Pixel {
  int r, g, b;
};

Pixel At(SDL_Surface* s, int x, int y) {
  Uint32 value = 0;
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(value, s->format, &r, &g, &b);
  return {r, g, b};
}

// Drawn from above: each picture shows its own colours where it lies, and an
// atlas sprite shows its own tile rather than the whole sheet.
TEST_F(ArtContentTest, PicturesDrawInTheirColoursSeenFromAbove) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  static const bool videoHeld = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!videoHeld) GTEST_SKIP() << SDL_GetError();
  engine::Screen::Reset();
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::Open(1280, 720, "Roomfall art test", &error);
  if (!window) GTEST_SKIP() << error;

  auto place = [](const std::string& path, engine::Vector3 at) {
    engine::Ref<engine::GameObject> o = engine::Instantiate(ResourceManager1::Load<engine::ObjectTemplate>(path));
    if (o) o->transform()->SetPosition(at);
    return o;
  };
  ASSERT_TRUE(place("Game/Models/Monster_Slime", {-4, 0, 0}));
  ASSERT_TRUE(place("Game/Food/2101", {0, 0, 0}));
  ASSERT_TRUE(place("Game/Models/Boss_Warden", {4, 0, 0}));
  engine::Ref<engine::GameObject> water = engine::GameObject::Create("water");
  water->transform()->SetPosition({0, 0, -4});
  water->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
  water->AddComponent<engine::SpriteRenderer>()->sprite = SpriteManager::GetSprite("map0101", "water1501");

  auto cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 20, 0});
  cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 6;
  engine::Engine::Instance().Step();
  window->SetClearColor(engine::Color::Black());
  window->PollEvents();
  window->Present();
  const fs::path shot = fs::path(ROOMFALL_BINARY_DIR) / "art_content_test.png";
  ASSERT_TRUE(window->SaveScreenshot(shot.string()));
  SDL_Surface* image = IMG_Load(shot.string().c_str());
  ASSERT_NE(image, nullptr) << IMG_GetError();
  auto pixelOf = [&](engine::Vector3 world) {
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return At(image, static_cast<int>(s.x), image->h - 1 - static_cast<int>(s.y));
  };
  struct Case {
    const char* what;
    engine::Vector3 where;
    bool (*looks)(Pixel);
  };
  const Case cases[] = {
      {"green slime", {-4, 0, -0.3f}, [](Pixel p) { return p.g > 150 && p.g > p.r + 40 && p.g > p.b + 40; }},
      {"gold coin", {0.1f, 0, 0}, [](Pixel p) { return p.r > 200 && p.g > 150 && p.b < 120; }},
      {"crimson boss armour", {4, 0, -0.8f}, [](Pixel p) { return p.r > 120 && p.g < 80 && p.b < 90; }},
      {"blue water tile", {0, 0, -4}, [](Pixel p) { return p.b > 150 && p.r < 100; }},
      {"bare ground", {0, 0, 4}, [](Pixel p) { return p.r + p.g + p.b < 30; }},
  };
  for (const Case& c : cases) {
    const Pixel p = pixelOf(c.where);
    EXPECT_TRUE(c.looks(p)) << c.what << ": " << p.r << "," << p.g << "," << p.b;
  }
  SDL_FreeSurface(image);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
