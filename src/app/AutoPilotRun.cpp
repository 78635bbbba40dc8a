#include "app/AutoPilotRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/ReleaseManager.h"
#include "battle/RunFigures.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entity_view/MoveControl.h"
#include "framework/util/Utils.h"
#include "maps/Goods1021.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "screens/cutscene/CutSceneCtrl.h"
#include "screens/hub/MainModuleMediator.h"
#include "side_modes/EventChest1UICtrl.h"
#include "side_modes/ParkourRun.h"
#include "side_modes/SurvivorChapter.h"
#include "tables/Skill_slotinModel.h"
#include "tables/generated/LocalModels.h"
#include "ui/ScrollCircle.h"
#include "ui/mvc/Facade.h"
#include "ui/mvc/Mediator.h"
#include "ui/screens/ChooseSkillOneCtrl.h"
#include "ui/screens/ChooseSkillUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace app {
namespace {

// Hears the battle's ends and the skill choice's landing for the runner.
class RunWatcher : public Mediator {
 public:
  explicit RunWatcher(AutoPilotRun& run) : Mediator("AutoPilotRunWatcher"), run_(run) {}
  std::vector<std::string> ListNotificationInterests() override {
    return {"BATTLE_GAMEOVER", "BATTLE_CHOOSESKILL_ACTION_END"};
  }
  void HandleNotification(const Notification& n) override { run_.OnNotification(n.Name); }

 private:
  AutoPilotRun& run_;
};

EntityHero* Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}

// Frames a skill choice may stay open without its reels landing before the
// runner takes an offer anyway.
constexpr int32_t kChoiceWaitFrames = 600;
// While kiting, every this many frames the hero must have got this far from
// where it stood at the last check, or a wall holds it and the stick is let go.
constexpr int32_t kKiteCheckFrames = 10;
constexpr float kKiteStuck = 0.1f;

// The ground distance from a to b.
float Flat(engine::Vector3 a, engine::Vector3 b) {
  const float dx = b.x - a.x, dz = b.z - a.z;
  return std::sqrt(dx * dx + dz * dz);
}

// The living enemy of the room nearest to `from` (the first of a tie, in
// the room's own order), or null.
EntityBase* NearestEnemy(engine::Vector3 from, float* distance) {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr || !release->HasEntity()) return nullptr;
  EntityBase* nearest = nullptr;
  for (const auto& ref : release->Entity().GetEntities()) {
    EntityBase* e = ref.Get();
    if (e == nullptr || e->GetIsDead() || e->m_EntityData == nullptr || e->m_EntityData->CurrentHP <= 0) continue;
    const float d = Flat(from, e->position());
    if (nearest == nullptr || d < *distance) {
      nearest = e;
      *distance = d;
    }
  }
  return nearest;
}

// The free cell of the room that the far style walks the hero to, away
// from `enemy`: the farthest from it, less a quarter of the way there from
// the hero, so that of cells about as far off the hero takes one on its own
// side rather than crossing the room past the enemy (the first of a tie, in
// the room's cell order). `hero` itself without a room.
engine::Vector3 FarCell(engine::Vector3 hero, engine::Vector3 enemy) {
  MapCreator* map = GameLogic::RoomMap();
  engine::Vector3 best = hero;
  if (map == nullptr) return best;
  float bestScore = 0;
  bool found = false;
  const RoomGrid<int>& cells = map->GetRects();
  for (int x = 0; x < cells.width(); ++x)
    for (int y = 0; y < cells.height(); ++y) {
      if (cells.Get(x, y) != 0) continue;
      const engine::Vector3 p = map->GetWorldPosition(x, y);
      const float score = Flat(enemy, p) - 0.25f * Flat(hero, p);
      if (!found || score > bestScore) {
        found = true;
        bestScore = score;
        best = p;
      }
    }
  return best;
}

// The stick pushed full from `enemy` through `hero`, as the keyboard's axes
// push it.
JoyData StickAway(engine::Vector3 hero, engine::Vector3 enemy) {
  JoyData stick;
  stick.name = "MoveJoy";
  stick.action = "Run";
  float x = hero.x - enemy.x, z = hero.z - enemy.z;
  const float length = std::sqrt(x * x + z * z);
  if (length > 0) {
    x /= length;
    z /= length;
  } else {
    x = 1;
    z = 0;
  }
  stick.direction = engine::Vector3(x, 0, z);
  stick.angle = Zek::Util::Utils::getAngle(x, z);
  stick.length = 1;
  return stick;
}

}  // namespace

std::string RunRecord::ToJson() const {
  const std::string waves = wavesCleared >= 0 ? fmt::format("\"waves_cleared\":{},", wavesCleared) : std::string();
  const std::string goalPart =
      challenge != 0 ? fmt::format("\"challenge\":{},\"goal\":\"{}\",", challenge, goal.empty() ? "none" : goal)
                     : std::string();
  return fmt::format(
      "{{\"rooms_cleared\":{},{}\"kills\":{},\"boss_killed\":{},\"level\":{},\"gold\":{},{}\"result\":\"{}\","
      "\"frames\":{},\"simulated_seconds\":{:.3f},\"digest\":\"{:016x}\"}}",
      roomsCleared, waves, kills, bossKilled, level, gold, goalPart, result, frames, seconds, digest);
}

AutoPilotRun::AutoPilotRun(bool autopilot, bool answerEventWindows, uint64_t seed, SkillPick pick)
    : autopilot_(autopilot),
      answerEventWindows_(answerEventWindows),
      seed_(seed),
      style_(StyleFor(seed)),
      pick_(pick) {}

AutoPilotRun::~AutoPilotRun() {
  if (watching_ && Facade::HasCore(Facade::DEFAULT_KEY)) Facade::Instance()->RemoveMediator("AutoPilotRunWatcher");
}

void AutoPilotRun::OnNotification(const std::string& name) {
  if (name == "BATTLE_CHOOSESKILL_ACTION_END") {
    choiceLanded_ = true;
    return;
  }
  if (name != "BATTLE_GAMEOVER" || over_) return;
  End("cleared");
}

void AutoPilotRun::End(const std::string& result) {
  Sample();
  EntityHero* hero = Hero();
  const bool dead = hero == nullptr || hero->m_EntityData == nullptr || hero->m_EntityData->CurrentHP <= 0;
  // An end by the battle's own game over counts as cleared only when a room
  // was: a countdown or a rule that ends a run with none cleared ended it.
  const bool noneCleared = record_.roomsCleared <= 0 && !record_.bossKilled;
  record_.result = dead ? "dead" : result == "cleared" && noneCleared ? "ended" : result;
  if (record_.challenge != 0) record_.goal = GameLogic::BattleData().Challenge_Won() ? "reached" : "failed";
  over_ = true;
}

void AutoPilotRun::AfterFrame() {
  if (over_) return;
  Watch();
  Sample();
  Digest();
  // A challenge's own rule ends the run by opening the game-over window.
  if (record_.challenge != 0 && WindowUI::IsWindowOpened(WindowID::WindowID_GameOver)) {
    End("ended");
    return;
  }
  if (autopilot_ && playsFromHub_ && !startedFromHub_) PlayFromHub();
  if (autopilot_) {
    // Before the hero has landed too: the start-of-run shop opens first.
    if (answerEventWindows_) eventWindows_.AfterFrame();
    Steer();
  }
}

void AutoPilotRun::PlayFromHub() {
  if (!WindowUI::IsWindowOpened(WindowID::WindowID_Main) || WindowUI::IsWindowOpened(WindowID::WindowID_Battle)) {
    hubFrames_ = 0;
    return;
  }
  // The intro over the hub: its skip button, as the player's tap would.
  if (CutSceneCtrl* intro = engine::FindObjectOfType<CutSceneCtrl>();
      intro != nullptr && intro->gameObject()->activeInHierarchy()) {
    hubFrames_ = 0;
    if (intro->skipbtn != nullptr && intro->skipbtn->onClick) intro->skipbtn->onClick();
    return;
  }
  // Play, once the hub has stood alone for a moment (its pointer shown).
  if (WindowUI::IsWindowOpened(WindowID::WindowID_Login) || ++hubFrames_ < kHubWaitFrames) return;
  ButtonCtrl* play = MainModuleMediator::Button_Start();
  if (play == nullptr || !play->onClick) return;
  startedFromHub_ = true;
  engine::Log::Info("pilot: Play at the hub");
  play->onClick();
}

void AutoPilotRun::Watch() {
  // The scripts make the window system's facade at the main scene's start.
  if (watching_ || !Facade::HasCore(Facade::DEFAULT_KEY)) return;
  auto watcher = std::make_shared<RunWatcher>(*this);
  Facade::Instance()->RegisterMediator(watcher);
  watcher_ = watcher;
  watching_ = true;
}

void AutoPilotRun::Sample() {
  // Rooms and level keep their last known figures once the sequencer or the
  // hero is gone.
  const RunFigures now = RunFigures::Current();
  record_.kills = now.kills;
  record_.bossKilled = now.bossKilled;
  record_.gold = now.gold;
  if (now.roomsCleared >= 0) record_.roomsCleared = now.roomsCleared;
  if (now.level >= 0) record_.level = now.level;
  record_.wavesCleared = SurvivorChapter::LastWavesCleared();
  if (GameLogic::BattleData().Challenge() != nullptr) record_.challenge = GameLogic::BattleData().ActiveID();
}

void AutoPilotRun::Digest() {
  const auto fold = [this](engine::Vector3 at) {
    for (const float v : {at.x, at.y, at.z}) {
      uint32_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      for (int i = 0; i < 4; ++i) {
        record_.digest ^= (bits >> (8 * i)) & 0xffu;
        record_.digest *= 0x100000001b3ULL;
      }
    }
  };
  if (EntityHero* hero = Hero()) fold(hero->position());
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr || !release->HasEntity()) return;
  for (const auto& ref : release->Entity().GetEntities())
    if (EntityBase* e = ref.Get()) fold(e->position());
}

void AutoPilotRun::Steer() {
  EntityHero* hero = Hero();
  if (hero == nullptr) return;
  // The pilot walks once the hero has landed and the room is played.
  GameManager* game = GameLogic::Game();
  const bool running = game != nullptr && game->GetRoomState() == GameManager::RoomState::Runing;
  const bool choosing = WindowUI::IsWindowOpened(WindowID::WindowID_ChooseSkill);
  const bool parkour = SteerParkour(running && !choosing && !hero->GetIsDead());
  if (!parkour && style_ != Style::Close) Kite(running && !choosing && !hero->GetIsDead());
  if (!parkour && running && !kiting_ && hero->m_AIBase == nullptr && !hero->GetIsDead()) hero->setAutoPass(true);

  if (choosing) {
    ++choiceWait_;
    ChooseSkillUICtrl* choice = engine::FindObjectOfType<ChooseSkillUICtrl>();
    if (choice != nullptr && (choiceLanded_ || choiceWait_ > kChoiceWaitFrames)) {
      choiceLanded_ = false;
      choiceWait_ = 0;
      TakeSkillOffer();
    }
  } else {
    choiceWait_ = 0;
  }
  // A chest room's wheel is spun as soon as its Spin button shows.
  if (WindowUI::IsWindowOpened(WindowID::WindowID_EventChect1)) {
    EventChest1UICtrl* wheel = engine::FindObjectOfType<EventChest1UICtrl>();
    if (wheel != nullptr && wheel->Button_Start != nullptr && wheel->Button_Start->gameObject()->activeSelf() &&
        wheel->Button_Start->onClick)
      wheel->Button_Start->onClick();
  }
  // The fallen hero gives up: the run ends with its game over.
  if (WindowUI::IsWindowOpened(WindowID::WindowID_BattleReborn)) {
    WindowUI::CloseWindow(WindowID::WindowID_BattleReborn);
    hero->Reborn_DeadEnd();
  }
}

void AutoPilotRun::Kite(bool running) {
  EntityHero* hero = Hero();
  auto* move = hero != nullptr ? dynamic_cast<MoveControl*>(hero->m_MoveCtrl.get()) : nullptr;
  // The stick reaches the hero only while its move controller listens to it.
  if (!running || move == nullptr || !move->bRegister) {
    ReleaseStick();
    return;
  }
  const engine::Vector3 at = hero->position();
  float distance = 0;
  EntityBase* enemy = NearestEnemy(at, &distance);
  if (kiting_) {
    ++kiteFrames_;
    bool stuck = false;
    if (kiteFrames_ % kKiteCheckFrames == 0) {
      stuck = Flat(kiteCheckFrom_, at) < kKiteStuck;
      kiteCheckFrom_ = at;
    }
    // The hero kept off a boss stops at the cell it makes for.
    const bool arrived = kiteFromBoss_ && Flat(kiteGoal_, at) < kFarArrive;
    const float farAt = kiteFromBoss_ ? kFarFar : kKiteFar;
    if (enemy == nullptr || distance >= farAt || kiteFrames_ >= kKiteFrames || stuck || arrived) {
      ReleaseStick();
      return;
    }
    stick_ = Stick(at, enemy->position());
    ScrollCircle::On_JoyTouching().Invoke(stick_);
    return;
  }
  if (kiteRest_ > 0) {
    --kiteRest_;
    return;
  }
  // The far style keeps well off a boss; other enemies it kites as the
  // kiting style does.
  const bool fromBoss = style_ == Style::Far && enemy != nullptr && enemy->Type() == EntityType::Boss;
  if (enemy == nullptr || distance >= (fromBoss ? kFarNear : kKiteNear)) return;
  // The player's thumb takes the stick: the hero's auto-pilot lets go first.
  hero->setAutoPass(false);
  kiting_ = true;
  kiteFrames_ = 0;
  kiteCheckFrom_ = at;
  kiteFromBoss_ = fromBoss;
  if (fromBoss) kiteGoal_ = FarCell(at, enemy->position());
  stick_ = Stick(at, enemy->position());
  ScrollCircle::On_JoyTouchStart().Invoke(stick_);
  ScrollCircle::On_JoyTouching().Invoke(stick_);
}

bool AutoPilotRun::SteerParkour(bool running) {
  ParkourRun* run = GameLogic::BattleData().IsEnterParkourMode() ? ParkourRun::Current() : nullptr;
  EntityHero* hero = Hero();
  if (run == nullptr || hero == nullptr) return false;
  auto* move = dynamic_cast<MoveControl*>(hero->m_MoveCtrl.get());
  TableTool::ParkourDungeon& dungeon = run->Dungeon();
  // A sprint runs the hero on its own; between rooms and before the landing
  // the stick is let go.
  if (!running || move == nullptr || !move->bRegister || dungeon.isSprintMode || dungeon.IsEnd) {
    ReleaseStick();
    if (running) hero->setAutoPass(false);
    return running;
  }
  const engine::Vector3 at = hero->position();
  float distance = 0;
  if (EntityBase* enemy = NearestEnemy(at, &distance); enemy != nullptr && enemy->Type() == EntityType::Boss) {
    ReleaseStick();
    return false;
  }
  const float start = dungeon.GetCurRoomStartX();
  // The room's door switch that has not opened its door yet.
  Goods2999* doorSwitch = nullptr;
  for (Goods2999* g : engine::FindObjectsOfType<Goods2999>()) {
    if (g->isDoneOpen || !g->gameObject()->activeInHierarchy()) continue;
    const float x = g->transform()->position().x;
    if (x >= start && x <= start + TableTool::ParkourDungeon::kRoomLength) doorSwitch = g;
  }
  hero->setAutoPass(false);
  if (doorSwitch != nullptr) {
    const engine::Vector3 spot = doorSwitch->transform()->position();
    // On the switch the hero stands still, shooting, until it has held.
    if (Flat(at, spot) < kParkourOnSwitch) {
      ReleaseStick();
      return true;
    }
    HoldStickToward(at, spot);
    return true;
  }
  // The door is open (or the room's boss is still to be met further on):
  // on along the row, past the room's end, where the next room loads.
  HoldStickToward(at, engine::Vector3(start + kParkourRoomOut, 0, 0));
  return true;
}

void AutoPilotRun::HoldStickToward(engine::Vector3 hero, engine::Vector3 goal) {
  // A room change ends the hero's move by force: the thumb goes down again.
  EntityHero* self = Hero();
  auto* move = self != nullptr ? dynamic_cast<MoveControl*>(self->m_MoveCtrl.get()) : nullptr;
  if (!kiting_ || (move != nullptr && !move->bMoveing)) {
    kiting_ = true;
    parkourFrames_ = 0;
    parkourCheckFrom_ = hero;
    stick_ = StickAway(hero, hero + hero - goal);
    ScrollCircle::On_JoyTouchStart().Invoke(stick_);
  }
  ++parkourFrames_;
  if (parkourAside_ > 0) {
    // Round what holds it: across the row, and on.
    --parkourAside_;
    goal = engine::Vector3(hero.x + 1, 0, hero.z + parkourAsideZ_ * 3);
  } else if (parkourFrames_ % kKiteCheckFrames == 0) {
    if (Flat(parkourCheckFrom_, hero) < kKiteStuck) {
      parkourAside_ = kParkourAsideFrames;
      // Toward the middle of the row first, the other way the next time.
      parkourAsideZ_ = hero.z > 0 ? -1.0f : 1.0f;
    }
    parkourCheckFrom_ = hero;
  }
  stick_ = StickAway(hero, hero + hero - goal);
  ScrollCircle::On_JoyTouching().Invoke(stick_);
}

JoyData AutoPilotRun::Stick(engine::Vector3 hero, engine::Vector3 enemy) const {
  // Toward the goal is away from the point as far beyond the hero.
  if (kiteFromBoss_) return StickAway(hero, hero + hero - kiteGoal_);
  return StickAway(hero, enemy);
}

void AutoPilotRun::ReleaseStick() {
  if (!kiting_) return;
  kiting_ = false;
  kiteRest_ = kKiteRestFrames;
  ScrollCircle::On_JoyTouchEnd().Invoke(stick_);
}

int32_t AutoPilotRun::OfferToTake(const std::array<int32_t, 3>& offers, const std::array<int32_t, 3>& families,
                                  const std::set<int32_t>& held, uint64_t seed, int32_t choice) {
  for (size_t i = 0; i < offers.size(); ++i)
    if (offers[i] != 0 && families[i] >= 1 && held.count(families[i]) != 0) return static_cast<int32_t>(i);
  const uint64_t first = (seed % 3 + static_cast<uint64_t>(std::max(choice, 0)) % 3) % 3;
  for (uint64_t k = 0; k < 3; ++k) {
    const uint64_t i = (first + k) % 3;
    if (offers[i] != 0) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t AutoPilotRun::RareOfferToTake(const std::array<int32_t, 3>& offers, const std::array<int32_t, 3>& weights,
                                      const std::set<int32_t>& heldSkills, uint64_t seed, int32_t choice) {
  const uint64_t first = (seed % 3 + static_cast<uint64_t>(std::max(choice, 0)) % 3) % 3;
  int32_t best = -1;
  int32_t fallback = -1;
  for (uint64_t k = 0; k < 3; ++k) {
    const size_t i = static_cast<size_t>((first + k) % 3);
    if (offers[i] == 0) continue;
    if (fallback < 0) fallback = static_cast<int32_t>(i);
    if (heldSkills.count(offers[i]) != 0) continue;
    // A skill outside the pool has no weight: the commonest of all.
    const auto rarity = [&](size_t reel) { return weights[reel] > 0 ? weights[reel] : INT32_MAX; };
    if (best < 0 || rarity(i) < rarity(static_cast<size_t>(best))) best = static_cast<int32_t>(i);
  }
  return best >= 0 ? best : fallback;
}

void AutoPilotRun::TakeSkillOffer() {
  ChooseSkillUICtrl* choice = engine::FindObjectOfType<ChooseSkillUICtrl>();
  if (choice == nullptr) return;
  // The skill each reel shows: its landed (middle) symbol's.
  std::array<int32_t, 3> offers{};
  std::array<int32_t, 3> families{};
  std::array<int32_t, 3> weights{};
  TableTool::Skill_slotinModel* slots = TableTool::LocalModelManager::Instance().Skill_slotin();
  for (size_t i = 0; i < offers.size(); ++i) {
    const ChooseSkillButtonCtrl* reel = choice->chooseskillbutton[i];
    if (reel == nullptr || choice->skillbutton[i] == nullptr) continue;
    for (const ChooseSkillOneCtrl* one : reel->list)
      if (one != nullptr && one->endindex == 1 && !one->bStart) offers[i] = one->skillid;
    const auto* row = slots != nullptr && offers[i] != 0 ? slots->GetBeanById(offers[i]) : nullptr;
    families[i] = row != nullptr ? row->Team : 0;
    weights[i] = row != nullptr ? row->Weight : 0;
  }
  std::set<int32_t> held;
  std::set<int32_t> heldSkills;
  if (EntityHero* hero = Hero(); hero != nullptr && slots != nullptr)
    for (int32_t id : hero->GetSkillList()) {
      heldSkills.insert(id);
      if (const auto* row = slots->GetBeanById(id); row != nullptr && row->Team >= 1) held.insert(row->Team);
    }
  int32_t reel = pick_ == SkillPick::Rare ? RareOfferToTake(offers, weights, heldSkills, seed_, choicesTaken_)
                                          : OfferToTake(offers, families, held, seed_, choicesTaken_);
  // Reels that have not landed (the wait ran out) show no skill: the first
  // reel is tapped, as before.
  if (reel < 0) reel = 0;
  if (choice->skillbutton[static_cast<size_t>(reel)] == nullptr) return;
  ++choicesTaken_;
  choice->skillbutton[static_cast<size_t>(reel)]->onClick().Invoke();
}

RunRecord AutoPilotRun::Record(int64_t frames, double seconds) const {
  RunRecord r = record_;
  r.frames = frames;
  r.seconds = seconds;
  return r;
}

}  // namespace app
