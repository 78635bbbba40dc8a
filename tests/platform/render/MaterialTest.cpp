/*
 * Checks how a material stores and resolves its properties: floats and colours by name or by
 * numeric id, textures with a scale and offset, and a draw queue that comes from the shader name
 * until one is set. Shader globals and shader queues are static state that outlives a test, so the
 * test that sets a global float clears the globals again at its end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace engine {
namespace {

TEST(Material, PropertiesByNameAndIdAreOneValue) {
  Shader::ClearGlobals();
  Material m("Body");
  EXPECT_FALSE(m.HasProperty("_RimPower"));
  m.SetFloat("_RimPower", 2.5f);
  EXPECT_TRUE(m.HasProperty("_RimPower"));
  // The id stands for the name itself, not for this material, so asking twice gives the same
  // number and either form reaches the one stored value.
  int id = Shader::PropertyToID("_RimPower");
  EXPECT_EQ(id, Shader::PropertyToID("_RimPower"));
  EXPECT_FLOAT_EQ(m.GetFloat(id), 2.5f);
  m.SetFloat(id, 3);
  EXPECT_FLOAT_EQ(m.GetFloat("_RimPower"), 3);
  m.SetColor("_RimColor", Color(1, 0, 0));
  EXPECT_EQ(m.GetColor("_RimColor"), Color(1, 0, 0));
  EXPECT_TRUE(m.HasProperty(Shader::PropertyToID("_RimColor")));
  // Unset colours: "_Color" reads white, others clear.
  EXPECT_EQ(m.color(), Color::White());
  EXPECT_EQ(m.GetColor("_TintColor"), Color::Clear());
}

TEST(Material, TexturesCarryScaleAndOffset) {
  Material m;
  auto tex = std::make_shared<Texture>(Texture{"line", 64, 8, ""});
  m.SetMainTexture(tex);
  EXPECT_EQ(m.mainTexture(), tex);
  EXPECT_EQ(m.mainTextureScale(), Vector2(1, 1));
  m.SetMainTextureScale({4, 1});
  m.SetMainTextureOffset({-0.5f, 0});
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(4, 1));
  EXPECT_EQ(m.mainTextureOffset(), Vector2(-0.5f, 0));
  EXPECT_EQ(m.GetTexture("_EmissionMap"), nullptr);
  // Scale can be read for a property that was never set and gives (1, 1), the neutral tiling,
  // while the texture itself reads as null.
  EXPECT_EQ(m.GetTextureScale("_EmissionMap"), Vector2(1, 1));
  EXPECT_TRUE(m.HasProperty("_MainTex"));
}

TEST(Material, RenderQueueFromShaderOrSetAndGlobalsFillUnsetFloats) {
  Material::SetShaderQueue("Particles/Additive", Material::kTransparentQueue);
  Material plain("a");
  Material fx("b", "Particles/Additive");
  EXPECT_EQ(plain.renderQueue(), Material::kGeometryQueue);
  EXPECT_EQ(fx.renderQueue(), Material::kTransparentQueue);
  // An explicit queue wins over the one registered for the shader name: 3 calls earlier the same
  // material still answered with the transparent queue.
  fx.SetRenderQueue(2000);
  EXPECT_EQ(fx.renderQueue(), 2000);

  Shader::ClearGlobals();
  // With neither an own value nor a global one, the read ends at 0.
  EXPECT_FLOAT_EQ(plain.GetFloat("_UnscaledTime"), 0);
  Shader::SetGlobalFloat("_UnscaledTime", 12.5f);
  EXPECT_TRUE(Shader::HasGlobal("_UnscaledTime"));
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_UnscaledTime"), 12.5f);
  EXPECT_FLOAT_EQ(plain.GetFloat("_UnscaledTime"), 12.5f);
  plain.SetFloat("_UnscaledTime", 1);  // the material's own value wins
  EXPECT_FLOAT_EQ(plain.GetFloat("_UnscaledTime"), 1);
  Shader::ClearGlobals();
}

TEST(Material, CopiesAreIndependent) {
  Material shared("Gray");
  shared.SetColor(Color(0.5f, 0.5f, 0.5f));
  Material copy = shared;
  copy.SetColor(Color::Red());
  EXPECT_EQ(shared.color(), Color(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(copy.color(), Color::Red());
}

}  // namespace
}  // namespace engine
