// The LanguageText component on the headless engine: its text from the
// language table with "%sN" filled from its JSON list, on the UI text or the
// 3D text mesh, and refreshed on a language change only while enabled.
#include <gtest/gtest.h>

#include "CompiledTables.h"

#include <map>
#include <string>
#include <vector>

#include "framework/data/LanguageManager.h"
#include "framework/data/LanguageText.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextMesh.h"
#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"

namespace {

class LanguageTextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string csv =
        "TID,CN_s,CN_t,EN,FR,DE,ID,JP,KR,PT_BR,RU,ES_ES\n"
        "pair,%s2和%s1,,%s1 and %s2,,,,,,,Пара %s1 %s2,\n"
        "many,,,%s1-%s10,,,,,,,,\n";
    roomfall::test::ServeCompiledTables({{"Language_lauguage", csv}});
  }
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    roomfall::test::InstallCompiledTables();
    engine::PlayerPrefs::SetFile({});
    LanguageManager::SetDeviceLanguage(LanguageManager::English);
    LanguageManager::ResetInstance();
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    LanguageManager::ResetInstance();
    engine::Log::SetConsole(true);
  }
};

TEST_F(LanguageTextTest, FillsPlaceholdersOnTheUiTextOrTheTextMesh) {
  auto ui = engine::GameObject::Create("ui");
  auto* text = ui->AddComponent<engine::Text>();
  auto* label = ui->AddComponent<LanguageText>();
  label->SetKey("pair");
  EXPECT_EQ(text->text(), "%s1 and %s2");  // no list: placeholders stay
  label->SetJsonStr(R"(["cats","dogs"])");
  EXPECT_EQ(text->text(), "cats and dogs");

  auto mesh = engine::GameObject::Create("mesh");
  auto* textMesh = mesh->AddComponent<engine::TextMesh>();
  auto* meshLabel = mesh->AddComponent<LanguageText>();
  meshLabel->SetJsonStr(R"(["a","b","c","d","e","f","g","h","i","j"])");
  meshLabel->SetKey("many");
  EXPECT_EQ(textMesh->text(), "a-j");  // item 1 does not eat into "%s10"
}

TEST_F(LanguageTextTest, RefreshesOnLanguageChangeOnlyWhileEnabled) {
  auto on = engine::GameObject::Create("on");
  auto* onText = on->AddComponent<engine::Text>();
  auto* onLabel = on->AddComponent<LanguageText>();
  onLabel->SetJsonStr(R"(["x","y"])");
  onLabel->SetKey("pair");
  auto off = engine::GameObject::Create("off");
  auto* offText = off->AddComponent<engine::Text>();
  auto* offLabel = off->AddComponent<LanguageText>();
  offLabel->SetJsonStr(R"(["x","y"])");
  offLabel->SetKey("pair");
  off->SetActive(false);

  LanguageManager::Instance().ChangeLanguage("CN_s");
  EXPECT_EQ(onText->text(), "y和x");
  EXPECT_EQ(offText->text(), "x and y");
  off->SetActive(true);  // enabling refreshes
  EXPECT_EQ(offText->text(), "y和x");
  engine::DestroyImmediate(on.Get());
  LanguageManager::Instance().ChangeLanguage("RU");  // a destroyed label is not called
  EXPECT_EQ(offText->text(), "Пара x y");
}

}  // namespace
