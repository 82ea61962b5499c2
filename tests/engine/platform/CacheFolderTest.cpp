/*
 * Runs DesktopCacheFolder over a table of base directories, homes and product names handed in as
 * plain arguments, so no environment variable is read or changed. An empty string as the expected
 * result stands for no folder at all.
 */
#include <gtest/gtest.h>

#include "engine/platform/CacheFolder.h"

using namespace engine;

namespace {

TEST(CacheFolderTest, TheUsersCacheFolderFollowsTheBaseDirectoryRules) {
  struct Case {
    const char* name;
    const char* xdgCacheHome;
    const char* home;
    const char* product;
    const char* expected;
  };
  const Case cases[] = {
      {"XDG_CACHE_HOME first", "/var/cache/me", "/home/me", "Relic Yard", "/var/cache/me/Relic Yard"},
      {"else the home's .cache", nullptr, "/home/me", "Relic Yard", "/home/me/.cache/Relic Yard"},
      {"an empty XDG_CACHE_HOME counts as unset", "", "/home/me", "Game", "/home/me/.cache/Game"},
      {"a relative XDG_CACHE_HOME is ignored", "cache", "/home/me", "Game", "/home/me/.cache/Game"},
      {"no home: nothing is kept", nullptr, nullptr, "Game", ""},
      {"a relative home is no home", nullptr, "me", "Game", ""},
      {"a product name cannot climb out", "/var/cache", "/home/me", "../Game", ""},
      {"nor be empty", "/var/cache", "/home/me", "", ""},
  };
  for (const Case& c : cases) {
    // The rows share this one assertion, so the streamed name tells which failed, and the rows
    // after it still run.
    EXPECT_EQ(DesktopCacheFolder(c.xdgCacheHome, c.home, c.product), c.expected) << c.name;
  }
}

}  // namespace
