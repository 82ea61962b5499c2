#include "stages/colouring/PaintingStore.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/platform/Device.h"

namespace {

class PaintingStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("relicyard-paintings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Device::OverridePersistentDataPath(dir.string());
  }
  void TearDown() override {
    engine::Device::OverridePersistentDataPath(std::nullopt);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

// The disk keeps only the newest paintings; the oldest go first, and files that are no kept
// painting (a half-written one, anything else) are neither listed nor touched.
TEST_F(PaintingStoreTest, OnlyTheNewestAreKeptAndStrangersAreLeftAlone) {
  std::filesystem::create_directories(PaintingStore::Directory());
  const auto stranger = std::filesystem::path(PaintingStore::Directory()) / "painting-12.png";
  std::ofstream(stranger) << "not ours";
  engine::Texture picture(8, 6);
  std::vector<std::string> kept;
  for (size_t i = 0; i < PaintingStore::kMaxKept + 2; ++i) {
    picture.Fill({static_cast<uint8_t>(i * 9), 30, 90, 255});
    kept.push_back(PaintingStore::Keep(picture));
    ASSERT_FALSE(kept.back().empty());
  }
  auto latest = PaintingStore::Latest(100);
  ASSERT_EQ(latest.size(), PaintingStore::kMaxKept);
  EXPECT_EQ(latest.front(), kept.back());
  EXPECT_EQ(latest.back(), kept[2]);
  EXPECT_FALSE(std::filesystem::exists(kept[0]));
  EXPECT_FALSE(std::filesystem::exists(kept[1]));
  EXPECT_TRUE(std::filesystem::exists(stranger));
  // What is read back is what was kept.
  auto newest = PaintingStore::Load(latest.front());
  ASSERT_TRUE(newest);
  EXPECT_EQ(newest->GetPixel(3, 3), (engine::Color32{static_cast<uint8_t>((PaintingStore::kMaxKept + 1) * 9), 30, 90, 255}));
}

}  // namespace
