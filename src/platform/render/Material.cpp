/*
 * Stores a material's properties in flat lists searched by id; the overloads that take a name
 * first turn it into an id through Shader. Setters overwrite an existing entry or append one, so
 * an id occurs once per list. Queues registered for shader names are shared by all materials.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <unordered_map>

#include "platform/render/Shader.h"

namespace engine {
namespace {

// Built on first use, so static initialisers in other files can register queues whatever their
// order.
std::unordered_map<std::string, int>& ShaderQueues() {
  static std::unordered_map<std::string, int> queues;
  return queues;
}

}  // namespace

Material::Material(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {}

int Material::colorId() {
  static const int id = Shader::PropertyToID("_Color");
  return id;
}

// A queue set on the material wins, then the one registered for its shader name, then
// kGeometryQueue. The lookup happens on each call, so SetShaderQueue also affects materials that
// already exist.
int Material::renderQueue() const {
  if (renderQueue_ != kQueueFromShader) return renderQueue_;
  auto it = ShaderQueues().find(shader_);
  return it == ShaderQueues().end() ? kGeometryQueue : it->second;
}

void Material::SetShaderQueue(const std::string& shader, int queue) { ShaderQueues()[shader] = queue; }

bool Material::HasProperty(const std::string& name) const { return HasProperty(Shader::PropertyToID(name)); }

// Looks only at what the material itself holds; a global value of the same name does not count.
bool Material::HasProperty(int id) const {
  auto same = [id](const auto& p) { return p.id == id; };
  return std::any_of(floats_.begin(), floats_.end(), same) || std::any_of(colors_.begin(), colors_.end(), same) ||
         std::any_of(textures_.begin(), textures_.end(), same);
}

void Material::SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }

void Material::SetFloat(int id, float value) {
  for (FloatProp& p : floats_)
    if (p.id == id) {
      p.value = value;
      return;
    }
  floats_.push_back({id, value});
}

float Material::GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }

float Material::GetFloat(int id) const {
  for (const FloatProp& p : floats_)
    if (p.id == id) return p.value;
  return Shader::GetGlobalFloat(id);
}

void Material::SetColor(const std::string& name, Color value) { SetColor(Shader::PropertyToID(name), value); }

void Material::SetColor(int id, Color value) {
  for (ColorProp& p : colors_)
    if (p.id == id) {
      p.value = value;
      return;
    }
  colors_.push_back({id, value});
}

Color Material::GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }

Color Material::GetColor(int id) const {
  for (const ColorProp& p : colors_)
    if (p.id == id) return p.value;
  // The global is tested for first, so that one never set can be told from a real colour and the
  // defaults below can apply.
  const std::string& name = Shader::PropertyName(id);
  if (Shader::HasGlobal(name)) return Shader::GetGlobalColor(name);
  // An unset colour draws white, so a plain material shows its texture as is.
  return id == colorId() ? Color::White() : Color::Clear();
}

// Adds a missing entry with no texture, scale 1 and offset 0, so scale or offset may be set before
// the texture. The reference holds only until another entry is added.
Material::TextureProp& Material::TextureSlot(int id) {
  for (TextureProp& p : textures_)
    if (p.id == id) return p;
  textures_.push_back({id, nullptr, {1, 1}, {0, 0}});
  return textures_.back();
}

const Material::TextureProp* Material::FindTexture(int id) const {
  for (const TextureProp& p : textures_)
    if (p.id == id) return &p;
  return nullptr;
}

// Setting null still creates the entry, so HasProperty then reports true while GetTexture returns
// null.
void Material::SetTexture(const std::string& name, std::shared_ptr<const Texture> texture) {
  TextureSlot(Shader::PropertyToID(name)).texture = std::move(texture);
}

std::shared_ptr<const Texture> Material::GetTexture(const std::string& name) const {
  const TextureProp* p = FindTexture(Shader::PropertyToID(name));
  return p ? p->texture : nullptr;
}

void Material::SetTextureScale(const std::string& name, Vector2 scale) {
  TextureSlot(Shader::PropertyToID(name)).scale = scale;
}

// Reading never creates an entry: an unknown name gives the neutral scale of 1.
Vector2 Material::GetTextureScale(const std::string& name) const {
  const TextureProp* p = FindTexture(Shader::PropertyToID(name));
  return p ? p->scale : Vector2{1, 1};
}

void Material::SetTextureOffset(const std::string& name, Vector2 offset) {
  TextureSlot(Shader::PropertyToID(name)).offset = offset;
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
  const TextureProp* p = FindTexture(Shader::PropertyToID(name));
  return p ? p->offset : Vector2{0, 0};
}

}  // namespace engine
