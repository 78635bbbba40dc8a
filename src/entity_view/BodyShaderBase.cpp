// The body material strategies: texture swaps, the strengthened, element and
// light looks, the draw order, and the default and gold looks.
#include "entity_view/BodyShaderBase.h"

#include "entities/EntityBase.h"
#include "entity_view/BodyMask.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteAsset.h"

namespace {

// Accepts only ASCII letters, digits and underscores, so "skin_01" passes while "../x", "a/b" and
// "a.png" fail, as does an empty name.
bool PlainName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// Takes channels from 0 to 255 and fixes alpha at 1. The float divisor avoids integer division:
// Rgb(0, 66, 255) gives about (0, 0.26, 1).
constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

}  // namespace

std::shared_ptr<const engine::Texture> BodyShaderBase::LoadTexture(std::string_view name, std::string_view tag) {
  // Names come from tables and scripts: only plain identifiers name a body
  // texture, so that no name reaches outside the texture folder.
  if (!PlainName(name)) {
    // A refused name is reported under the caller's tag but returns null just like a missing
    // asset, so callers need a single check.
    Zek::link::SdkManager::Bugly_Report(tag, "texture name refused: " + std::string(name));
    return nullptr;
  }
  auto asset = ResourceManager1::Load<engine::SpriteAsset>(std::string(kTexturePath) + std::string(name));
  if (!asset || !asset->sprite()) return nullptr;
  return asset->sprite()->texture;
}

// Has to run before the other calls, which rely on the pointers and property ids cached here. A
// body that is not a BodyMask leaves both m_Body and the mesh null, and the later methods then
// skip their mesh work.
void BodyShaderBase::Init(EntityBase* entity) {
  m_Entity = entity;
  m_Body = entity != nullptr ? dynamic_cast<BodyMask*>(entity->m_Body.Get()) : nullptr;
  BodyMeshRenderer2 = m_Body != nullptr ? m_Body->BodyMesh() : nullptr;
  if (BodyMeshRenderer2 != nullptr) {
    BodyMeshRenderer2->SetSortingLayerName("Player");
    BodyMeshRenderer2->castShadows = true;
  }
  m_alphaShader = kAlphaShader;
  m_deadShader = kDeadShader;
  Property_Brightness = engine::Shader::PropertyToID("_RimPower");
  Property_EmissionColor = engine::Shader::PropertyToID("_EmissionColor");
  Property_RimColor = engine::Shader::PropertyToID("_RimColor");
  Property_TextureColor = engine::Shader::PropertyToID("_TextureColor");
  OnInit();
  // Read after OnInit because the variants fill mMaterial there. BodyShaderDefault writes this
  // value back when it returns to the default look.
  if (mMaterial && mMaterial->HasProperty(Property_Brightness))
    Brightness_valueinit = mMaterial->GetFloat(Property_Brightness);
}

// Retextures the body and its extra pieces together. An unusable name leaves the present texture
// in place. BodyShaderDefault keeps its own record, so without a RefreshTexture call afterwards
// ReturnToDefault brings the earlier texture back.
void BodyShaderBase::SetTexture(std::string_view name) {
  if (name.empty()) return;
  auto texture = LoadTexture(name, "SetTexture");
  if (!texture) return;
  if (mMaterial) mMaterial->SetMainTexture(texture);
  if (m_Body == nullptr) return;
  for (const auto& extra : m_Body->Body_Extra)
    if (extra != nullptr)
      if (auto m = extra->material()) m->SetMainTexture(texture);
}

void BodyShaderBase::SetStrengh() {
  if (mMaterial && mMaterial->HasProperty("_MainColor")) mMaterial->SetColor("_MainColor", Rgb(99, 99, 99));
}

void BodyShaderBase::SetElementTexture(std::string_view name) { ApplyElementTexture(name, nullptr); }

void BodyShaderBase::SetElementTexture(std::string_view name, engine::Color drawColour) {
  // Passing the parameter's address is fine because ApplyElementTexture reads it only during the
  // call. The other overload passes null, which leaves the material's colour alone.
  ApplyElementTexture(name, &drawColour);
}

void BodyShaderBase::ApplyElementTexture(std::string_view name, const engine::Color* drawColour) {
  auto texture = LoadTexture(name, "SetElementTexture");
  // Everything that can fail is checked before the first write, so a missing texture never leaves
  // a half-changed look.
  if (!texture || Mesh() == nullptr) return;
  // Asks the renderer instead of using mMaterial, which stays empty when a variant's OnInit does
  // not set it.
  auto material = Mesh()->material();
  if (!material) return;
  material->SetShader(kAlphaShader);
  material->SetMainTexture(texture);
  material->SetFloat(Property_Brightness, 0.4f);
  if (drawColour != nullptr) material->SetColor(*drawColour);
}

void BodyShaderBase::SetOrder(int order) {
  if (Mesh() != nullptr) Mesh()->SetSortingOrder(order);
}

// Changes shader, rim strength and rim colour but keeps the current texture, unlike
// SetElementTexture.
void BodyShaderBase::SetElement(engine::Color colour) {
  if (Mesh() == nullptr) return;
  auto material = Mesh()->material();
  if (!material) return;
  material->SetShader(kAlphaShader);
  material->SetFloat(Property_Brightness, 1);
  material->SetColor(Property_RimColor, colour);
}

void BodyShaderBase::SetLightShader() {
  // Each property is tested first because the material may carry a shader without a rim.
  auto light = [this](engine::Material& m) {
    if (m.HasProperty(Property_RimColor)) m.SetColor(Property_RimColor, Rgb(0, 66, 255));
    if (m.HasProperty(Property_Brightness)) m.SetFloat(Property_Brightness, 1.23f);
  };
  if (Mesh() != nullptr)
    if (auto m = Mesh()->material()) light(*m);
  if (m_Body == nullptr || !mMaterial) return;
  for (const auto& extra : m_Body->Body_Extra) {
    if (extra == nullptr) continue;
    // The extra pieces now draw with the body's own material, so later changes to mMaterial show
    // on them too.
    extra->SetSharedMaterial(mMaterial);
    light(*mMaterial);
  }
}

// ---- The default look ------------------------------------------------------------------

void BodyShaderDefault::OnInit() {
  if (Mesh() == nullptr) return;
  mMaterial = Mesh()->material();
  if (!mMaterial) return;
  // Records the look that OnReturnToDefault restores, so it must run before an element look
  // replaces the shader. A property the material lacks keeps the field's initial value.
  if (mMaterial->HasProperty("_Factor")) outlineWidth = mMaterial->GetFloat("_Factor");
  m_outlineShader = mMaterial->shader();
  if (mMaterial->HasProperty("_OutLineColor")) m_oulineColor = mMaterial->GetColor("_OutLineColor");
  if (mMaterial->HasProperty("_MainTex")) m_texture = mMaterial->mainTexture();
  // Remembered so that the restore does not write a colour the material did not have.
  hasDrawColour_ = mMaterial->HasProperty("_Color");
  if (hasDrawColour_) m_drawColour = mMaterial->color();
}

void BodyShaderDefault::RefreshTexture() {
  if (mMaterial) m_texture = mMaterial->mainTexture();
}

void BodyShaderDefault::OnReturnToDefault() {
  // An empty shader name means that OnInit recorded nothing to go back to.
  if (Mesh() == nullptr || !mMaterial || m_outlineShader.empty()) return;
  mMaterial->SetShader(m_outlineShader);
  // Binds the recorded material again in case the renderer was given another one meanwhile.
  Mesh()->SetSharedMaterial(mMaterial);
  mMaterial->SetColor("_OutLineColor", m_oulineColor);
  mMaterial->SetFloat("_Factor", outlineWidth);
  if (mMaterial->HasProperty(Property_Brightness)) mMaterial->SetFloat(Property_Brightness, Brightness_valueinit);
  // The rim colour is not recorded by OnInit, so it goes back to black, whatever it was before.
  if (mMaterial->HasProperty(Property_RimColor)) mMaterial->SetColor(Property_RimColor, engine::Color::Black());
  mMaterial->SetMainTexture(m_texture);
  if (hasDrawColour_) mMaterial->SetColor(m_drawColour);
}

// ---- The gold look ---------------------------------------------------------------------

void BodyShaderGold::OnInit() {
  if (Mesh() == nullptr) return;
  mMaterial = Mesh()->material();
  if (!mMaterial) return;
  mMaterial->SetShader(kAlphaShader);
  Mesh()->SetSharedMaterial(mMaterial);
  // Played from OnInit only, so returning to the default look does not start the effect again.
  if (m_Entity != nullptr) m_Entity->PlayEffect(kGoldEffectId);
}

// For this variant the default look is gold itself, rebuilt from fixed colours and a rim strength
// of 0.1 instead of values recorded from the material.
void BodyShaderGold::OnReturnToDefault() {
  if (Mesh() == nullptr || !mMaterial) return;
  mMaterial->SetColor(Property_TextureColor, mDiffuseColor());
  mMaterial->SetColor(Property_RimColor, mOutColor());
  mMaterial->SetFloat(Property_Brightness, 0.1f);
  // The top-down view draws the gold look in its diffuse colour.
  mMaterial->SetColor(mDiffuseColor());
  Mesh()->SetSharedMaterial(mMaterial);
}
