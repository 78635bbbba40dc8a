// The credits window against the game's own panel: the three names in their
// rows, the same at every opening, and the close button.
#include "../ui/UiFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "screens/credits/ProducterUICtrl.h"
#include "tables/TableSource.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace {

// Opens the producer window through WindowUI, finds its controller by way of the mediator, and
// compares the row texts with fixed names. Names() leaves the window open and ctrl set, so the
// test can press the close button next.
const std::filesystem::path kCreditsWindowTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

class CreditsWindowTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kCreditsWindowTestContent);
    TableTool::TableSource::SetContentRoot(kCreditsWindowTestContent.string());
    // Set before InitData, so the save is set up against this test's own folder.
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    LocalSave::Instance().InitData();
    MakeScene(true);
  }
  void TearDown() override {
    WindowUI::CloseAllWindows();
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  // A missing mediator or a controller of another type leaves ctrl null and the list empty, which
  // fails the comparison without a crash.
  std::vector<std::string> Names() {
    WindowUI::ShowWindow(WindowID::WindowID_Producer);
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("ProducterMediator"));
    ctrl = m ? dynamic_cast<ProducterUICtrl*>(m->ctrl()) : nullptr;
    std::vector<std::string> out;
    if (ctrl != nullptr)
      for (engine::Text* t : ctrl->mList) out.push_back(t->text());
    return out;
  }
  // Not owned; each Names() call looks it up again.
  ProducterUICtrl* ctrl = nullptr;
};

TEST_F(CreditsWindowTest, EveryOpeningShowsTheSameNamesInTheSameRowsAndCloseCloses) {
  const std::vector<std::string> names{"Ilse Marrow", "Teodor Quill", "Wren Oduya"};
  EXPECT_EQ(Names(), names);
  ASSERT_NE(ctrl, nullptr);
  ctrl->Button_Close->onClick();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Producer));
  // Rows appended again on reopening would give six names, not three.
  EXPECT_EQ(Names(), names);
}

}  // namespace
