/*
 * Turns a parsed template into live objects in strict stages. Make has a Builder create the whole
 * tree under an inactive root, then write the queued component fields, and only then parents,
 * poses and activates the root. A node that places another template loads it and builds its root
 * through the same path, with the placing node's keys laid over it. The queued writes point into
 * template nodes and into scopes the Builder owns, so the templates and the Builder must outlive
 * ApplyFields.
 */
#include "platform/res/Instantiate.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/Resources.h"

namespace engine {

namespace {

// Placed templates may place others; deeper than this is taken for a loop.
constexpr int kMaxPlacedDepth = 16;

// Logs each distinct line once per run, so a template instantiated again and again does not fill
// the log with the same error.
void ReportOnce(const std::string& line) {
  static std::set<std::string> reported;
  if (reported.insert(line).second) Log::Error(line);
}

class Builder {
 public:
  // Builds `node` under `parent` (null for the root); `place` carries the
  // keys of a placing node that override a placed template's root. A
  // template's root (`scope` null) opens the scope its objects' reference
  // fields resolve in.
  GameObject* Build(const TemplateNode& node, const TemplateNode* place, Transform* parent, int depth,
                    const TemplateScope* scope) {
    if (!node.templatePath.empty()) return BuildPlaced(node, parent, depth);

    // Read only behind the matching has-flag, so a key the placing node did not give falls back to
    // the placed root's own value.
    const TemplateNode& o = place ? *place : node;
    const std::string& name = place && place->hasName ? place->name : node.name;
    GameObject* object = parent ? GameObject::Create(name, parent).Get() : GameObject::Create(name).Get();
    if (!object) return nullptr;
    // The root goes inactive before anything is added, so no hook runs until
    // the tree is complete.
    object->SetActive(parent ? (place && place->hasActive ? place->active : node.active) : false);
    object->SetLayer(place && place->hasLayer ? o.layer : node.layer);
    object->SetTag(place && place->hasTag ? o.tag : node.tag);
    Transform* t = object->transform();
    t->SetLocalPosition(place && place->hasPosition ? o.position : node.position);
    t->SetLocalEulerAngles(place && place->hasRotation ? o.rotation : node.rotation);
    t->SetLocalScale(place && place->hasScale ? o.scale : node.scale);

    // Placed templates also arrive with a null scope, so their references resolve among their own
    // objects and not in the template that places them. Scopes are held by unique_ptr because
    // pending_ keeps raw pointers that must survive the vector growing.
    if (!scope) {
      scopes_.push_back(std::make_unique<TemplateScope>(object, origin));
      scope = scopes_.back().get();
    }
    for (const TemplateComponent& c : node.components) {
      Component* component = object->AddComponent(c.type->Create());
      if (!component) continue;
      // Queued rather than written, since a reference field may name an object that has not been
      // built yet.
      for (const auto& apply : c.fields) pending_.push_back({component, &apply, scope});
      if (!c.enabled) component->SetEnabled(false);
    }
    // Depth is passed on unchanged: it counts templates placed inside templates, not levels of the
    // tree.
    for (const TemplateNode& child : node.children) Build(child, nullptr, t, depth, scope);
    return object;
  }

  // Writes every component's template fields, once the whole tree exists.
  void ApplyFields() {
    for (const Pending& p : pending_) (*p.apply)(*p.component, *p.scope);
    pending_.clear();
  }

  // The outermost template's name, used in error lines and given to every scope, those of placed
  // templates included.
  std::string origin;

 private:
  // Null means just this node is missing; the caller's loop over children ignores it and builds
  // the rest. Depth starts at 0, so sixteen nested placements succeed and the next is refused.
  GameObject* BuildPlaced(const TemplateNode& node, Transform* parent, int depth) {
    if (depth >= kMaxPlacedDepth) {
      ReportOnce("Instantiate " + origin + ": templates placed " + std::to_string(kMaxPlacedDepth) + " deep at \"" +
                 node.templatePath + "\" (a template placing itself?); not placed");
      return nullptr;
    }
    auto placed = Resources::Load<ObjectTemplate>(node.templatePath);
    if (!placed) {
      ReportOnce("Instantiate " + origin + ": placed template \"" + node.templatePath + "\" not found");
      return nullptr;
    }
    held_.push_back(placed);
    return Build(placed->root(), &node, parent, depth + 1, nullptr);
  }

  struct Pending {
    Component* component;
    const ComponentField::Apply* apply;
    const TemplateScope* scope;
  };
  std::vector<Pending> pending_;
  std::vector<std::unique_ptr<TemplateScope>> scopes_;
  std::vector<AssetRef<ObjectTemplate>> held_;  // placed templates, alive while their fields are written
};

Ref<GameObject> Make(const ObjectTemplate& source, Transform* parent, const Vector3* position,
                     const Quaternion* rotation) {
  Builder builder;
  builder.origin = source.name();
  const TemplateNode& root = source.root();
  GameObject* object = builder.Build(root, nullptr, nullptr, 0, nullptr);
  if (!object) return nullptr;
  builder.ApplyFields();
  Ref<GameObject> handle(object);
  Transform* t = object->transform();
  // False keeps the local pose instead of the world one. The world position and rotation are set
  // afterwards, or the new parent would shift them.
  if (parent) t->SetParent(parent, false);
  if (position) t->SetPosition(*position);
  if (rotation) t->SetRotation(*rotation);
  // Build left the root inactive whatever the template says, so its own flag takes effect here,
  // after fields and pose are final.
  bool active = root.templatePath.empty() ? root.active : true;
  object->SetActive(active);
  return handle;
}

}  // namespace

Ref<GameObject> Instantiate(const ObjectTemplate& source, Transform* parent) {
  // A plain reference can still name an unloaded template, so this overload asks the asset itself;
  // the others test their AssetRef.
  if (!source.IsAlive()) {
    Log::Error("Instantiate: the template " + source.name() + " has been unloaded");
    return nullptr;
  }
  return Make(source, parent, nullptr, nullptr);
}

Ref<GameObject> Instantiate(const AssetRef<ObjectTemplate>& source, Transform* parent) {
  if (!source) {
    Log::Error("Instantiate: no template");
    return nullptr;
  }
  return Make(*source, parent, nullptr, nullptr);
}

Ref<GameObject> Instantiate(const AssetRef<ObjectTemplate>& source, Vector3 position, Quaternion rotation,
                            Transform* parent) {
  if (!source) {
    Log::Error("Instantiate: no template");
    return nullptr;
  }
  return Make(*source, parent, &position, &rotation);
}

}  // namespace engine
