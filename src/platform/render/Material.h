// A material: a shader name, a render queue and named properties (floats,
// colours and textures with their scale and offset). Renderers share a
// material until code asks for their own copy. A property that the material
// does not hold reads the global shader value of that name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/render/Texture.h"

namespace engine {

class Material {
 public:
  static constexpr int kQueueFromShader = -1;
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  explicit Material(std::string name = "Material", std::string shader = "Standard");

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }

  // kQueueFromShader reads as the shader's queue (geometry unless the shader
  // is registered transparent by name, see SetShaderQueue).
  int renderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  static void SetShaderQueue(const std::string& shader, int queue);

  bool HasProperty(const std::string& name) const;
  bool HasProperty(int id) const;
  // Makes the property known with a default value (as a shader declares it).
  void DeclareFloat(const std::string& name, float value) { SetFloat(name, value); }

  void SetFloat(const std::string& name, float value);
  void SetFloat(int id, float value);
  float GetFloat(const std::string& name) const;
  float GetFloat(int id) const;
  void SetColor(const std::string& name, Color value);
  void SetColor(int id, Color value);
  Color GetColor(const std::string& name) const;
  Color GetColor(int id) const;
  void SetTexture(const std::string& name, std::shared_ptr<const Texture> texture);
  std::shared_ptr<const Texture> GetTexture(const std::string& name) const;
  void SetTextureScale(const std::string& name, Vector2 scale);
  Vector2 GetTextureScale(const std::string& name) const;
  void SetTextureOffset(const std::string& name, Vector2 offset);
  Vector2 GetTextureOffset(const std::string& name) const;

  // "_Color" and "_MainTex", the properties most code means.
  Color color() const { return GetColor(colorId()); }
  void SetColor(Color value) { SetColor(colorId(), value); }
  std::shared_ptr<const Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<const Texture> t) { SetTexture("_MainTex", std::move(t)); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }

 private:
  struct FloatProp {
    int id;
    float value;
  };
  struct ColorProp {
    int id;
    Color value;
  };
  struct TextureProp {
    int id;
    std::shared_ptr<const Texture> texture;
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};
  };
  static int colorId();
  TextureProp& TextureSlot(int id);
  const TextureProp* FindTexture(int id) const;

  std::string name_;
  std::string shader_;
  int renderQueue_ = kQueueFromShader;
  // Few properties per material: flat lists beat maps here.
  std::vector<FloatProp> floats_;
  std::vector<ColorProp> colors_;
  std::vector<TextureProp> textures_;
};

}  // namespace engine
