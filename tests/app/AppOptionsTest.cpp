#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::ParseOptions;

TEST(AppOptions, ParsesEveryFlagInBothSpellings) {
  auto r = ParseOptions({"--headless", "--frames", "600", "--seed=42", "--content", "c", "--data-dir=/tmp/d",
                         "--screenshot", "s.png", "--demo", "render"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 600);
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_TRUE(r.options.seedGiven);
  EXPECT_EQ(r.options.contentDir, "c");
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(r.options.screenshot, "s.png");
  EXPECT_EQ(r.options.demo, "render");
}

TEST(AppOptions, DefaultsAreTheContentFolderAndTheXdgDataFolder) {
  auto r = ParseOptions({});
  ASSERT_TRUE(r.ok());
  EXPECT_FALSE(r.options.headless);
  EXPECT_FALSE(r.options.frames.has_value());
  EXPECT_EQ(r.options.contentDir, "content");
  EXPECT_EQ(r.options.dataDir, app::DefaultDataDir());
  EXPECT_NE(r.options.dataDir.find("roomfall"), std::string::npos);
}

TEST(AppOptions, BadInputGivesOneLineErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "missing value for --frames"},
      {{"--frames", "ten"}, "--frames needs a whole number of 0 or more, got 'ten'"},
      {{"--frames", "-1"}, "--frames needs a whole number of 0 or more, got '-1'"},
      {{"--seed", "1x"}, "--seed needs a whole number of 0 or more, got '1x'"},
      {{"--demo", "x"}, "--demo takes render or widgets, got 'x'"},
      {{"--headless=yes"}, "unknown option '--headless=yes'"},
  };
  for (const Case& c : cases) {
    auto r = ParseOptions(c.args);
    EXPECT_EQ(r.error, c.expected) << c.args[0];
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

TEST(AppOptions, MissingContentFolderIsReported) {
  app::AppOptions o;
  o.contentDir = "/nonexistent/roomfall/content";
  EXPECT_EQ(app::CheckOptions(o), "content folder '/nonexistent/roomfall/content' not found");
  o.contentDir = ROOMFALL_SOURCE_DIR;
  EXPECT_EQ(app::CheckOptions(o), "");
}

}  // namespace
