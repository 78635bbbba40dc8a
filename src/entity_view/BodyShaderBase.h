// BodyShaderBase: the material strategy of a body view. It owns the body
// mesh's material instance and knows the default look, so that texture
// swaps, the strengthened look, the ice look and the return to the default
// look all go through it. BodyShaderDefault and BodyShaderGold are its two
// variants.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/MathTypes.h"

class EntityBase;
class BodyMask;
namespace engine {
class Material;
struct Texture;
class MeshRenderer;
}  // namespace engine

class BodyShaderBase {
 public:
  static constexpr const char* kAlphaShader = "Custom/OutLightA";
  static constexpr const char* kDeadShader = "Custom/DeadShaderA";
  static constexpr const char* kTexturePath = "Game/ModelsTexture/";

  virtual ~BodyShaderBase() = default;

  // Keeps the owner and its body view, puts the body mesh on the "Player"
  // sorting layer, looks up the shaders and properties, then OnInit.
  void Init(EntityBase* entity);
  void SetTexture(std::string_view name);
  void SetStrengh();
  // The element look of a texture: the alpha shader, the texture and rim
  // 0.4. `drawColour`, when given, is the colour the top-down view draws the
  // look in.
  void SetElementTexture(std::string_view name);
  void SetElementTexture(std::string_view name, engine::Color drawColour);
  void SetOrder(int order);
  void ReturnToDefault() { OnReturnToDefault(); }
  void SetElement(engine::Color colour);
  void SetLightShader();
  void SetHitted() {}
  void OnUpdateHitted(float /*value*/) {}

  // Virtual operations, in slot order.
  virtual void OnInit() {}
  virtual void RefreshTexture() {}
  virtual void OnReturnToDefault() {}

  // The texture of a body texture name, or none for a missing texture or a
  // name that is not a plain identifier (reported).
  static std::shared_ptr<const engine::Texture> LoadTexture(std::string_view name, std::string_view tag);

  EntityBase* m_Entity = nullptr;
  BodyMask* m_Body = nullptr;
  engine::MeshRenderer* BodyMeshRenderer2 = nullptr;
  std::string m_outlineShader;
  std::string m_alphaShader;
  std::string m_deadShader;
  std::shared_ptr<engine::Material> mMaterial;
  int Property_Brightness = 0;
  int Property_EmissionColor = 0;
  int Property_RimColor = 0;
  int Property_TextureColor = 0;
  float Brightness_valueinit = 0;

 protected:
  void ApplyElementTexture(std::string_view name, const engine::Color* drawColour);
  // The body's mesh renderer, when it has one.
  engine::MeshRenderer* Mesh() const { return BodyMeshRenderer2; }
};

class BodyShaderDefault : public BodyShaderBase {
 public:
  static engine::Color TargetColor() { return engine::Color(1, 0, 0, 1); }

  void OnInit() override;
  void RefreshTexture() override;
  void OnReturnToDefault() override;

  float outlineWidth = 0;
  engine::Color m_oulineColor;
  std::shared_ptr<const engine::Texture> m_texture;
  // The colour the top-down view draws the default look in.
  engine::Color m_drawColour{1, 1, 1, 1};
  bool hasDrawColour_ = false;
};

class BodyShaderGold : public BodyShaderBase {
 public:
  static engine::Color mDiffuseColor() { return engine::Color(253 / 255.0f, 148 / 255.0f, 0, 1); }
  static engine::Color mOutColor() { return engine::Color(245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1); }
  // The effect played on the owner when the gold look is first bound.
  static constexpr int kGoldEffectId = 3300001;

  void OnInit() override;
  void OnReturnToDefault() override;
};
