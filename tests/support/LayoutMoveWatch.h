// Seeded headless runs of the installed game whose rooms after the first are
// one layout, watched for the AIs that stand there and the moves they start.
// The moves are the game's own: every registered move's constructors are
// wrapped to see which ones are made, and the AIs' action lists are walked
// for the moves an AI makes itself (the auto-pilot's path move, the pets'
// follow).
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ai/AIBase.h"
#include "ai/hero/AIHeroAuto.h"
#include "ai_moves/AIMoveBase.h"
#include "ai_moves/AIMoveRegistry.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/GameLogic.h"
#include "entities/EntityCallBase.h"
#include "entities/EntityHero.h"
#include "entities/EntityHeroAI.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/TestFolder.h"

namespace layoutwatch {

using Names = std::set<std::string>;

// Wraps every registered move's constructors: each move made is kept (weakly)
// with its class name, and the forms go back when the watch ends.
class MoveWatch {
 public:
  MoveWatch() {
    AIMoveRegistry& registry = AIMoveRegistry::Instance();
    for (const std::string& name : registry.Names()) {
      std::vector<AIMoveRegistry::Form> forms = registry.Replace(name, {});
      std::vector<AIMoveRegistry::Form> wrapped;
      for (const AIMoveRegistry::Form& form : forms)
        wrapped.push_back([this, name, form](EntityBase* e, const AIMoveRegistry::Args& args) {
          AIMoveRegistry::Move m = form(e, args);
          if (m) made_.push_back({name, m});
          return m;
        });
      registry.Replace(name, std::move(wrapped));
      saved_[name] = std::move(forms);
    }
  }
  MoveWatch(const MoveWatch&) = delete;
  MoveWatch& operator=(const MoveWatch&) = delete;
  ~MoveWatch() {
    for (auto& [name, forms] : saved_) AIMoveRegistry::Instance().Replace(name, std::move(forms));
  }
  // Adds the classes of the registered moves running now.
  void Look() {
    for (const auto& [name, weak] : made_)
      if (auto m = weak.lock(); m && m->IsInit() && !m->IsEnd()) started.insert(name);
  }
  // Adds the moves running now anywhere in an AI's action list, through its
  // sequences and choices.
  void LookInto(const AIBase& ai) {
    for (const AIBase::ActionPtr& a : ai.GetActionList()) Walk(a.get(), 0);
  }
  Names started;

 private:
  void Walk(ActionBasic::ActionBase* a, int depth) {
    if (a == nullptr || depth > 16) return;
    if (auto* move = dynamic_cast<AIMoveBase*>(a)) {
      if (move->IsInit() && !move->IsEnd()) started.insert(move->ClassName);
      return;
    }
    auto all = [&](const std::vector<AIBase::ActionPtr>& list) {
      for (const AIBase::ActionPtr& c : list) Walk(c.get(), depth + 1);
    };
    if (auto* s = dynamic_cast<AIBase::ActionSequence*>(a)) {
      all(s->list);
    } else if (auto* c = dynamic_cast<AIBase::ActionChooseIf*>(a)) {
      all(c->list);
    } else if (auto* r = dynamic_cast<AIBase::ActionChooseRandom*>(a)) {
      all(r->actionList);
    } else if (auto* ch = dynamic_cast<AIBase::ActionChoose*>(a)) {
      Walk(ch->ResultTrue.get(), depth + 1);
      Walk(ch->ResultFalse.get(), depth + 1);
    }
  }

  std::map<std::string, std::vector<AIMoveRegistry::Form>> saved_;
  std::vector<std::pair<std::string, std::weak_ptr<ActionBasic::ActionBase>>> made_;
};

struct Seen {
  Names ais;
  Names moves;
  // The AIs' reports of a move they name that does not exist or does not
  // take the arguments given.
  std::vector<std::string> moveReports;
  // Reports of something a monster reached for that the content lacks.
  std::vector<std::string> missing;
  // What went wrong with the run itself (options, start, stop, no monster).
  std::vector<std::string> problems;
};

// A report that a monster reached for something its content lacks: a
// weapon or buff row, a bullet's weapon row, an attack object class, a
// tuning component on its template or a clip on its body.
inline bool NamesSomethingMissing(const std::string& text) {
  for (const char* part :
       {" has no row", ": no weapon row", ": no attack class ", " tuning component; ", " has no clip "})
    if (text.find(part) != std::string::npos) return true;
  return false;
}

// A seeded auto-pilot run whose rooms after the first are all `layout`;
// watched for `frames` frames from the first frame its monsters stand.
// `extra` are further command-line options of the run.
inline Seen RunLayout(const std::string& layout, int frames, int seed = 1, const std::vector<std::string>& extra = {}) {
  const auto data = TestFolder("layout-watch-" + layout);
  std::filesystem::remove_all(data);
  std::vector<std::string> args{"--headless",         "--autopilot", "--seed",
                                std::to_string(seed), "--content",   ROOMFALL_RUNTIME_CONTENT_DIR,
                                "--data-dir",         data.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  auto parsed = app::ParseOptions(args);
  Seen seen;
  if (!parsed.ok()) {
    seen.problems.push_back("options: " + parsed.error);
    return seen;
  }
  MoveWatch watch;
  const int listener = engine::Log::AddListener([&seen](const std::string& text, const std::string&, engine::LogKind) {
    if (text.starts_with("AI moves: ") || text.starts_with("AI: no move class ")) seen.moveReports.push_back(text);
    if (NamesSomethingMissing(text)) seen.missing.push_back(text);
  });
  {
    app::GameApp game(parsed.options);
    if (!game.StartHeadless()) seen.problems.push_back("the game did not start");
    PlayerPrefsEncrypt::SetString("TestTMXID", layout);
    int watched = -1;
    for (int frame = 0; frame < 20000 && watched < frames; ++frame) {
      game.StepHeadless();
      // The first room is the start room, which has no monsters.
      if (watched < 0 && GameLogic::EnemyCount() > 0 && GameLogic::Release() != nullptr) watched = 0;
      if (watched < 0) continue;
      ++watched;
      for (EntityCallBase* m : engine::FindObjectsOfType<EntityCallBase>())
        if (AIBase* ai = m->GetAI()) {
          seen.ais.insert(ai->GetClassName());
          watch.LookInto(*ai);
        }
      for (EntityHeroAI* h : engine::FindObjectsOfType<EntityHeroAI>())
        if (AIBase* ai = h->GetAI()) {
          seen.ais.insert(ai->GetClassName());
          watch.LookInto(*ai);
        }
      // The auto-pilot drives the hero by an AI of its own.
      for (EntityHero* h : engine::FindObjectsOfType<EntityHero>())
        if (h->m_AIBase != nullptr) {
          seen.ais.insert(h->m_AIBase->GetClassName());
          watch.LookInto(*h->m_AIBase);
        }
      watch.Look();
    }
    if (watched < 0) seen.problems.push_back(layout + ": no monster stood");
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    if (game.Stop() != 0) seen.problems.push_back("the game stopped with an error");
  }
  engine::Log::RemoveListener(listener);
  seen.moves = watch.started;
  std::filesystem::remove_all(data);
  return seen;
}

inline bool Holds(const Names& all, const Names& part) {
  return std::includes(all.begin(), all.end(), part.begin(), part.end());
}

inline std::string Join(const Names& n) {
  std::string s;
  for (const std::string& x : n) s += x + " ";
  return s;
}

}  // namespace layoutwatch
