#include "stages/colouring/PaintingStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileAside.h"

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

// The numbers have no width limit, and the newest is the largest number, not the last name.
TEST_F(PaintingStoreTest, NumbersGrowPastSixDigitsAndAreListedInOrder) {
  engine::Texture picture(4, 4);
  const std::string first = PaintingStore::Keep(picture);
  const std::string ninesPath = PaintingStore::Directory() + "/painting-999999.png";
  std::filesystem::rename(first, ninesPath);
  const std::string next = PaintingStore::Keep(picture);
  EXPECT_EQ(std::filesystem::path(next).filename(), "painting-1000000.png");
  const std::string after = PaintingStore::Keep(picture);
  EXPECT_EQ(std::filesystem::path(after).filename(), "painting-1000001.png");
  EXPECT_EQ(PaintingStore::Latest(3), (std::vector<std::string>{after, next, ninesPath}));
  // A second name for a number (more zeros than the padding) is not a painting.
  std::ofstream(PaintingStore::Directory() + "/painting-0000007.png") << "x";
  EXPECT_EQ(PaintingStore::Latest(10).size(), 3u);
}

// A painting that cannot be read is moved aside with one warning; the wall goes on without it.
TEST_F(PaintingStoreTest, AnUnreadablePaintingIsKeptAside) {
  engine::Texture picture(4, 4);
  const std::string good = PaintingStore::Keep(picture);
  std::string png;
  {
    std::ifstream file(good, std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(file), {});
  }
  const std::string path = PaintingStore::Directory() + "/painting-2.png";
  auto write = [&](const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"truncated", [&] { write(png.substr(0, png.size() / 2)); }},
      {"empty", [&] { write(""); }},
      {"not a picture", [&] { write("hello, this is text"); }},
      {"a FIFO", [&] { ::mkfifo(path.c_str(), 0600); }},
      {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
      {"a directory", [&] { std::filesystem::create_directory(path); }},
      {"beyond the size limit",
       [&] {
         write(png);
         std::filesystem::resize_file(path, PaintingStore::kMaxFileBytes + 1);
       }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    damage();
    engine::LogCapture log;
    EXPECT_EQ(PaintingStore::Load(path), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    std::error_code gone;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path, gone)));
    EXPECT_FALSE(engine::FileAside::List(path).empty());
    EXPECT_NE(PaintingStore::Load(good), nullptr) << "the other paintings still show";
  }
}

}  // namespace
