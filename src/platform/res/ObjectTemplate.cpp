/*
 * Reads a template's JSON into the tree of nodes that instances are built from. Parse checks the
 * document and hands the top object to Reader, which recurses through the children and resolves
 * component classes and fields on the way. Errors come in two grades: a bad key, value, component
 * or child is noted as an issue and skipped, while broken JSON, a top level that is no object or
 * too deep nesting yields no template. Read wraps Parse and logs the issues of a template that
 * loaded.
 */
#include "platform/res/ObjectTemplate.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Deeper trees than this are refused (the reader recurses per level).
constexpr int kMaxDepth = 64;

// State shared by one parse. The issue list belongs to the caller; fatal is filled only when
// ReadNode returns false.
struct Reader {
  std::vector<std::string>* issues;
  std::string fatal;

  void Issue(const std::string& where, const std::string& what) { issues->push_back(where + ": " + what); }

  // The type of out selects the codec. A refused value is noted and leaves out unchanged, and the
  // false result goes into the has-flags, so a bad key counts as one not given.
  template <class T>
  bool ReadValue(const Json& j, const std::string& where, const char* key, T* out) {
    std::string error;
    if (FieldCodec<T>::Read(j, out, &error)) return true;
    Issue(where, std::string("\"") + key + "\" skipped: " + error);
    return false;
  }

  // An unknown class drops the whole component, but a bad field drops only itself and the
  // component is still added.
  void ReadComponent(const Json& j, const std::string& where, TemplateNode* node) {
    if (!j.is_object()) {
      Issue(where, "component entry is not an object, skipped");
      return;
    }
    auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string()) {
      Issue(where, "component without a \"type\" name, skipped");
      return;
    }
    const std::string& typeName = typeIt->get_ref<const std::string&>();
    std::string here = where + " component " + typeName;
    TemplateComponent component;
    // Looked up before the loop because the fields are checked against this class, wherever "type"
    // stands in the object.
    component.type = ComponentTypes::Find(typeName);
    if (!component.type) {
      Issue(where, "unknown component class \"" + typeName + "\", skipped");
      return;
    }
    for (const auto& [key, value] : j.items()) {
      if (key == "type") continue;
      if (key == "enabled") {
        ReadValue(value, here, "enabled", &component.enabled);
      } else if (key == "fields") {
        if (!value.is_object()) {
          Issue(here, "\"fields\" is not an object, skipped");
          continue;
        }
        for (const auto& [fieldName, fieldValue] : value.items()) {
          const ComponentField* field = component.type->FindField(fieldName);
          if (!field) {
            Issue(here, "unknown field \"" + fieldName + "\", skipped");
            continue;
          }
          std::string error;
          // The value is converted now and kept as a function, so a bad one is reported when the
          // template loads and each instance only has to run the result.
          auto apply = field->BindValue(fieldValue, &error);
          if (!apply) {
            Issue(here, "field \"" + fieldName + "\" skipped: " + error);
            continue;
          }
          // The JSON library iterates an object's keys in sorted order, so fields are later
          // written in order of name, not as they stand in the file.
          component.fields.push_back(std::move(apply));
        }
      } else {
        Issue(here, "unknown key \"" + key + "\", skipped");
      }
    }
    node->components.push_back(std::move(component));
  }

  // Returns false only for nesting that is too deep, which ends the whole parse; anything else
  // wrong is noted and reading goes on. The root is depth 0, so 64 levels below it are accepted
  // and the 65th is not.
  bool ReadNode(const Json& j, const std::string& where, int depth, TemplateNode* node) {
    if (depth > kMaxDepth) {
      fatal = "objects nested deeper than " + std::to_string(kMaxDepth) + " levels";
      return false;
    }
    for (const auto& [key, value] : j.items()) {
      if (key == "name") {
        // The has-flags matter when this node places a template: only keys that were given and
        // valid override the placed root.
        node->hasName = ReadValue(value, where, "name", &node->name);
      } else if (key == "layer") {
        // Read into a local first, so a number such as 32 is reported without replacing the node's
        // default layer.
        int layer = 0;
        if (ReadValue(value, where, "layer", &layer)) {
          if (layer < 0 || layer > 31) {
            Issue(where, "\"layer\" " + std::to_string(layer) + " is not 0-31, skipped");
          } else {
            node->layer = layer;
            node->hasLayer = true;
          }
        }
      } else if (key == "tag") {
        node->hasTag = ReadValue(value, where, "tag", &node->tag);
      } else if (key == "active") {
        node->hasActive = ReadValue(value, where, "active", &node->active);
      } else if (key == "position") {
        node->hasPosition = ReadValue(value, where, "position", &node->position);
      } else if (key == "rotation") {
        node->hasRotation = ReadValue(value, where, "rotation", &node->rotation);
      } else if (key == "scale") {
        node->hasScale = ReadValue(value, where, "scale", &node->scale);
      } else if (key == "template") {
        // Only a child can place a template; the root has to describe an object of its own.
        if (depth == 0) {
          Issue(where, "\"template\" at the top level, skipped");
        } else {
          ReadValue(value, where, "template", &node->templatePath);
        }
      } else if (key == "components") {
        if (!value.is_array()) {
          Issue(where, "\"components\" is not a list, skipped");
          continue;
        }
        for (const auto& c : value) ReadComponent(c, where, node);
      } else if (key == "children") {
        if (!value.is_array()) {
          Issue(where, "\"children\" is not a list, skipped");
          continue;
        }
        for (size_t i = 0; i < value.size(); ++i) {
          const Json& c = value[i];
          // Names the child for messages before it is read: its "name" if that is a text,
          // otherwise its index, giving paths like Tank/Turret/#1.
          std::string childWhere =
              where + "/" +
              (c.is_object() && c.contains("name") && c["name"].is_string() ? c["name"].get<std::string>()
                                                                            : "#" + std::to_string(i));
          if (!c.is_object()) {
            Issue(childWhere, "child is not an object, skipped");
            continue;
          }
          TemplateNode child;
          // A fatal error passes straight up through every level; the half-read child is
          // discarded.
          if (!ReadNode(c, childWhere, depth + 1, &child)) return false;
          node->children.push_back(std::move(child));
        }
      } else {
        Issue(where, "unknown key \"" + key + "\", skipped");
      }
    }
    // Tested after the loop because keys come sorted, with "children" and "components" ahead of
    // "template", so neither branch could know yet that the node places one.
    if (!node->templatePath.empty() && (!node->components.empty() || !node->children.empty())) {
      Issue(where, "a placed template takes no components or children of its own; they are skipped");
      node->components.clear();
      node->children.clear();
    }
    return true;
  }
};

// A placing node counts as 0, since its objects belong to the other template. A root with one
// plain child and one placing child gives 2.
int CountObjects(const TemplateNode& node) {
  int n = node.templatePath.empty() ? 1 : 0;
  for (const auto& c : node.children) n += CountObjects(c);
  return n;
}

// "ui/menu/Title" gives "Title"; a path without a slash is returned whole.
std::string LastSegment(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ObjectTemplate::ObjectTemplate(std::string name, TemplateNode root)
    : Asset(kAssetType, std::move(name)), root_(std::move(root)) {}

std::shared_ptr<ObjectTemplate> ObjectTemplate::Parse(const std::string& name, const std::vector<std::uint8_t>& bytes,
                                                      std::string* error, std::vector<std::string>* issues) {
  // With exceptions off, malformed input comes back as a discarded value, which is tested next,
  // instead of being thrown.
  Json j = Json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    *error = "not valid JSON";
    return nullptr;
  }
  if (!j.is_object()) {
    *error = "the top level is not an object";
    return nullptr;
  }
  TemplateNode root;
  // Set before reading, so a file without a valid "name" still gets a root named after the end of
  // its path; a valid one overwrites it.
  root.name = LastSegment(name);
  Reader reader{issues, {}};
  // Used only as the start of the paths in issue messages; ReadNode reads the node's name itself.
  std::string rootName = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : root.name;
  if (!reader.ReadNode(j, rootName, 0, &root)) {
    *error = reader.fatal;
    return nullptr;
  }
  // The asset keeps the full path as its name, unlike the root object.
  return std::make_shared<ObjectTemplate>(name, std::move(root));
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::Read(const std::string& name, const std::string& origin,
                                                     const std::vector<std::uint8_t>& bytes, std::string* error) {
  std::vector<std::string> issues;
  auto t = Parse(name, bytes, error, &issues);
  // A failed parse reports through *error alone; issues are logged only for a template that is
  // returned.
  if (!t) return nullptr;
  for (const auto& issue : issues) Log::Error("Template " + origin + ": " + issue);
  return t;
}

int ObjectTemplate::objectCount() const { return CountObjects(root_); }

}  // namespace engine
