/*
 * Checks that sorting layers resolve names and ids, with the first layer standing in for unknown
 * ones.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/SortingLayers.h"

namespace engine {
namespace {

TEST(SortingLayers, LookupFallsBackToTheFirstLayer) {
  Log::SetConsole(false);
  SortingLayers::SetLayers({"MapBG", "Default", "Player", "Hit", "UI"});
  struct Case {
    const char* name;
    const char* resolved;
    int value;
  };
  const Case cases[] = {
      {"MapBG", "MapBG", 0},       {"Player", "Player", 2}, {"UI", "UI", 4},
      {"NoSuchLayer", "MapBG", 0}, {"", "MapBG", 0},        {"hit", "MapBG", 0},  // names are case-sensitive
  };
  for (const Case& c : cases) {
    // An unknown name still yields a usable id, that of the first layer. The value is the position
    // in the list, so Player gives 2.
    int id = SortingLayers::NameToID(c.name);
    EXPECT_EQ(SortingLayers::IDToName(id), c.resolved) << c.name;
    EXPECT_EQ(SortingLayers::GetLayerValueFromID(id), c.value) << c.name;
    EXPECT_TRUE(SortingLayers::IsValid(id));
  }
  // IsValid is the way to tell a real id from an unknown one, since IDToName answers with the
  // first layer's name for both.
  EXPECT_FALSE(SortingLayers::IsValid(99));
  EXPECT_EQ(SortingLayers::IDToName(99), "MapBG");
  // Duplicates collapse, and an empty list keeps one layer.
  SortingLayers::SetLayers({"A", "A", "B"});
  EXPECT_EQ(SortingLayers::layers().size(), 2u);
  // The one layer kept is named Default, whatever the previous list began with.
  SortingLayers::SetLayers({});
  EXPECT_EQ(SortingLayers::IDToName(SortingLayers::firstLayerID()), "Default");
  Log::SetConsole(true);
}

}  // namespace
}  // namespace engine
