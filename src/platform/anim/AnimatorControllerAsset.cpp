/*
 * Parses a controller file into an AnimatorController and refuses the whole file at the first
 * mistake. FromJson walks clips, parameters and layers in that order, whatever their order in the
 * file, because states name clips and transitions name parameters. The Reader's methods nest the
 * same way as the JSON: each checks its own level, returns false on failure and leaves the cause
 * with its position in the shared error string. The loader registered at the end wraps the result
 * as an asset.
 */
#include "platform/anim/AnimatorControllerAsset.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "platform/anim/AnimationFields.h"
#include "platform/res/AssetLoaders.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Holds only the error target. The methods pass a `where` text down and lengthen it at each level,
// which gives messages such as: layer 0 state "Idle" transition 0: no state "Run".
struct Reader {
  std::string* error;

  bool Fail(const std::string& where, const std::string& what) {
    *error = where + ": " + what;
    return false;
  }

  template <class T>
  bool Value(const Json& j, const std::string& where, T* out) {
    // The codec writes to a string of its own, so that Fail can put the position in front of the
    // cause.
    std::string cause;
    if (FieldCodec<T>::Read(j, out, &cause)) return true;
    return Fail(where, cause);
  }

  bool List(const Json& j, const std::string& where) { return j.is_array() || Fail(where, "expected a list"); }

  bool Object(const Json& j, const std::string& where) { return j.is_object() || Fail(where, "expected an object"); }

  // Reads the keys in any order and leaves missing ones at AnimatorParameter's defaults, so a
  // parameter without a type is a Float starting at 0.
  bool Parameter(const Json& j, const std::string& where, AnimatorParameter* p) {
    if (!Object(j, where)) return false;
    static const std::pair<const char*, AnimatorParameterType> kTypes[] = {{"Float", AnimatorParameterType::Float},
                                                                           {"Int", AnimatorParameterType::Int},
                                                                           {"Bool", AnimatorParameterType::Bool},
                                                                           {"Trigger", AnimatorParameterType::Trigger}};
    // How the default is read depends on the type, which may follow it in the file, so the loop
    // only remembers where the value is.
    const Json* def = nullptr;
    for (const auto& [key, v] : j.items()) {
      if (key == "name") {
        if (!Value(v, where + " name", &p->name)) return false;
      } else if (key == "type") {
        std::string type;
        if (!Value(v, where + " type", &type)) return false;
        bool found = false;
        for (const auto& [name, t] : kTypes) {
          if (type == name) {
            p->type = t;
            found = true;
          }
        }
        if (!found) return Fail(where, "unknown parameter type \"" + type + "\"");
      } else if (key == "default") {
        def = &v;
      } else {
        return Fail(where, "unknown key \"" + key + "\"");
      }
    }
    if (p->name.empty()) return Fail(where, "a parameter without a name");
    if (def) {
      switch (p->type) {
        case AnimatorParameterType::Float:
          return Value(*def, where + " default", &p->defaultFloat);
        case AnimatorParameterType::Int:
          return Value(*def, where + " default", &p->defaultInt);
        // Triggers have no default field of their own and share defaultBool.
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
          return Value(*def, where + " default", &p->defaultBool);
      }
    }
    return true;
  }

  // Checks the form only. A missing mode means If and a missing threshold 0; a missing parameter
  // leaves the name empty, which Transitions then rejects, because Parameter lets no empty name
  // in.
  bool Condition(const Json& j, const std::string& where, AnimatorCondition* c) {
    if (!Object(j, where)) return false;
    static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (const auto& [key, v] : j.items()) {
      if (key == "mode") {
        std::string mode;
        if (!Value(v, where + " mode", &mode)) return false;
        bool found = false;
        for (const auto& [name, m] : kModes) {
          if (mode == name) {
            c->mode = m;
            found = true;
          }
        }
        if (!found) return Fail(where, "unknown condition mode \"" + mode + "\"");
      } else if (key == "parameter") {
        if (!Value(v, where + " parameter", &c->parameter)) return false;
      } else if (key == "threshold") {
        if (!Value(v, where + " threshold", &c->threshold)) return false;
      } else {
        return Fail(where, "unknown key \"" + key + "\"");
      }
    }
    return true;
  }

  // Like Condition, this looks no names up, since it has no controller at hand; Transitions does
  // that. By default a transition has no exit time and no conditions.
  bool Transition(const Json& j, const std::string& where, AnimatorTransition* t) {
    if (!Object(j, where)) return false;
    for (const auto& [key, v] : j.items()) {
      if (key == "to") {
        if (!Value(v, where + " to", &t->to)) return false;
      } else if (key == "hasExitTime") {
        if (!Value(v, where + " hasExitTime", &t->hasExitTime)) return false;
      } else if (key == "exitTime") {
        if (!Value(v, where + " exitTime", &t->exitTime)) return false;
      } else if (key == "conditions") {
        if (!List(v, where + " conditions")) return false;
        for (size_t i = 0; i < v.size(); ++i) {
          AnimatorCondition c;
          if (!Condition(v[i], where + " condition " + std::to_string(i), &c)) return false;
          t->conditions.push_back(std::move(c));
        }
      } else {
        return Fail(where, "unknown key \"" + key + "\"");
      }
    }
    return true;
  }

  // Reads a list of transitions that share one source; an empty `from` marks them as any-state
  // transitions. Earlier entries are already in the controller when a later one fails, but
  // FromJson then drops the whole controller.
  bool Transitions(AnimatorController& c, int layer, const std::string& from, const Json& list,
                   const std::string& where) {
    if (!List(list, where)) return false;
    for (size_t i = 0; i < list.size(); ++i) {
      AnimatorTransition t;
      std::string here = where + " " + std::to_string(i);
      if (!Transition(list[i], here, &t)) return false;
      std::string to = t.to;
      // AddTransition would log an unknown name and skip the transition; testing here first makes
      // the load fail with a message instead.
      if (c.FindState(layer, to) < 0) return Fail(here, "no state \"" + to + "\"");
      for (const auto& cond : t.conditions)
        if (c.FindParameter(cond.parameter) < 0) return Fail(here, "no parameter \"" + cond.parameter + "\"");
      c.AddTransition(layer, from, std::move(t));
    }
    return true;
  }

  // Works in three steps: add the states, then the transitions between them, then the remaining
  // keys, since any-state transitions and the default state name states too.
  bool Layer(AnimatorController& c, const Json& j, const std::string& where) {
    if (!Object(j, where)) return false;
    std::string name = "Base Layer";
    if (j.contains("name") && !Value(j["name"], where + " name", &name)) return false;
    // AddLayer appends, so this index belongs to this layer even when another has the same name.
    int layer = c.AddLayer(name);
    // States first, so that transitions may name any of them.
    if (j.contains("states")) {
      const Json& states = j["states"];
      if (!List(states, where + " states")) return false;
      for (size_t i = 0; i < states.size(); ++i) {
        const Json& s = states[i];
        std::string here = where + " state " + std::to_string(i);
        if (!Object(s, here)) return false;
        AnimatorStateDesc state;
        for (const auto& [key, v] : s.items()) {
          bool ok = true;
          if (key == "name") {
            ok = Value(v, here + " name", &state.name);
          } else if (key == "clip") {
            ok = Value(v, here + " clip", &state.clip);
          } else if (key == "speed") {
            ok = Value(v, here + " speed", &state.speed);
          } else if (key == "tag") {
            ok = Value(v, here + " tag", &state.tag);
          } else if (key != "transitions") {
            // The key "transitions" is let through here and read in the second loop.
            return Fail(here, "unknown key \"" + key + "\"");
          }
          if (!ok) return false;
        }
        if (state.name.empty()) return Fail(here, "a state without a name");
        // An empty clip name means a state without motion; any other must be among the clips
        // already read.
        if (!state.clip.empty() && c.FindClip(state.clip) < 0) return Fail(here, "no clip \"" + state.clip + "\"");
        c.AddState(layer, std::move(state));
      }
      for (size_t i = 0; i < states.size(); ++i) {
        const Json& s = states[i];
        if (!s.contains("transitions")) continue;
        // The first loop has already refused states without a name.
        std::string from = s["name"].get<std::string>();
        if (!Transitions(c, layer, from, s["transitions"], where + " state \"" + from + "\" transition")) return false;
      }
    }
    for (const auto& [key, v] : j.items()) {
      if (key == "name" || key == "states") continue;
      if (key == "anyStateTransitions") {
        if (!Transitions(c, layer, "", v, where + " any-state transition")) return false;
      } else if (key == "defaultState") {
        // The key is optional: without it the layer keeps index 0, its first state.
        std::string state;
        if (!Value(v, where + " defaultState", &state)) return false;
        if (c.FindState(layer, state) < 0) return Fail(where, "no default state \"" + state + "\"");
        c.SetDefaultState(layer, state);
      } else {
        return Fail(where, "unknown key \"" + key + "\"");
      }
    }
    return true;
  }
};

}  // namespace

AnimatorControllerAsset::AnimatorControllerAsset(std::string name, std::shared_ptr<const AnimatorController> controller)
    : Asset(kAssetType, std::move(name)), controller_(std::move(controller)) {}

// Returns null with the cause in `error` on the first mistake. The three lists are all optional,
// so an empty object gives an empty controller.
std::shared_ptr<AnimatorController> AnimatorControllerAsset::FromJson(const std::string& name, const Json& json,
                                                                      std::string* error) {
  if (!json.is_object()) {
    *error = "the top level is not an object";
    return nullptr;
  }
  Reader r{error};
  // Without a "name" key the controller is called after the last part of the path:
  // "controllers/hero" gives "hero".
  std::string controllerName = std::filesystem::path(name).filename().string();
  if (json.contains("name") && !r.Value(json["name"], "name", &controllerName)) return nullptr;
  auto c = std::make_shared<AnimatorController>(controllerName);
  // Clips and parameters before the layers that name them.
  for (const char* key : {"clips", "parameters", "layers"}) {
    if (!json.contains(key)) continue;
    const Json& list = json[key];
    if (!r.List(list, key)) return nullptr;
    for (size_t i = 0; i < list.size(); ++i) {
      std::string where = std::string(key) + " " + std::to_string(i);
      // `key` is a plain char pointer here; the std::string makes this compare text, not
      // addresses.
      if (key == std::string("clips")) {
        AnimationClip clip;
        if (!r.Value(list[i], where, &clip)) return nullptr;
        c->AddClip(std::move(clip));
      } else if (key == std::string("parameters")) {
        AnimatorParameter p;
        if (!r.Parameter(list[i], where, &p)) return nullptr;
        c->AddParameter(std::move(p));
      } else if (!r.Layer(*c, list[i], "layer " + std::to_string(i))) {
        return nullptr;
      }
    }
  }
  // Comes last, so an unknown top-level key is reported only when the known lists were read
  // without error.
  for (const auto& [key, v] : json.items()) {
    if (key != "name" && key != "clips" && key != "parameters" && key != "layers") {
      *error = "unknown key \"" + key + "\"";
      return nullptr;
    }
  }
  return c;
}

void AnimatorControllerAsset::RegisterLoader() {
  AssetLoaders::Register(kAssetType, {".json"}, [](AssetSource& source, std::string* error) -> std::shared_ptr<Asset> {
    Json json = Json::parse(source.bytes.begin(), source.bytes.end(), nullptr, false);
    if (json.is_discarded()) {
      *error = "not valid JSON";
      return nullptr;
    }
    auto controller = FromJson(source.name, json, error);
    if (!controller) return nullptr;
    return std::make_shared<AnimatorControllerAsset>(source.name, std::move(controller));
  });
}

namespace {
// Registers the loader when this constant is initialised; true is only there to give it a value.
const bool kAnimatorControllerAssetRegistered = (AnimatorControllerAsset::RegisterLoader(), true);
}  // namespace

}  // namespace engine
