// An object template: a readable JSON file describing an object tree, read
// once and instantiated any number of times. Each node of the tree:
//
//   { "name": "Bullet1001", "layer": 8, "tag": "Bullet", "active": true,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "BulletBase", "enabled": true,
//                       "fields": { "speed": 12.5 } } ],
//     "children": [ ... ] }
//
// Every key is optional. position, rotation (Euler degrees) and scale are
// local to the parent. A child may instead be { "template": "Game/Shadow" }
// (another template placed there), with name, active, layer, tag and pose
// keys overriding that template's root. Component types and fields are looked
// up in ComponentTypes when the file is read; an unknown class or field, or a
// value of the wrong kind, is reported with the file's path and skipped. A
// file that is not JSON, or whose top level is not an object, is refused.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/res/Asset.h"
#include "platform/res/ComponentTypes.h"

namespace engine {

struct TemplateComponent {
  const ComponentType* type = nullptr;
  bool enabled = true;
  std::vector<ComponentField::Apply> fields;
};

struct TemplateNode {
  std::string name = "GameObject";
  int layer = 0;
  std::string tag = "Untagged";
  bool active = true;
  Vector3 position;
  Vector3 rotation;  // Euler degrees
  Vector3 scale = Vector3::One();
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
  // A placed template: its path, and which of the keys above override its
  // root.
  std::string templatePath;
  bool hasName = false, hasLayer = false, hasTag = false, hasActive = false;
  bool hasPosition = false, hasRotation = false, hasScale = false;
};

class ObjectTemplate : public Asset {
 public:
  static constexpr const char* kAssetType = "template";

  ObjectTemplate(std::string name, TemplateNode root);

  // Reads a template file. Returns null with the cause in `error` when the
  // file is refused; skipped parts are reported (one error line each, with
  // `origin`) and the rest is kept.
  static std::shared_ptr<ObjectTemplate> Read(const std::string& name, const std::string& origin,
                                              const std::vector<std::uint8_t>& bytes, std::string* error);
  // The same, handing the skipped parts back instead of logging them (for
  // tools and the fuzzer).
  static std::shared_ptr<ObjectTemplate> Parse(const std::string& name, const std::vector<std::uint8_t>& bytes,
                                               std::string* error, std::vector<std::string>* issues);

  const TemplateNode& root() const { return root_; }
  // Objects in the tree, placed templates not counted.
  int objectCount() const;

 private:
  TemplateNode root_;
};

}  // namespace engine
