/*
 * Checks that large pictures drawn from an SVG are kept as pixel files on disk and reused, and
 * that a stale, damaged or foreign entry is replaced by a new drawing. The fixture gives each test
 * a scratch folder with its own copy of a two-colour SVG. Tests plant or spoil an entry through
 * the disk cache directly, then load the same SVG through a new asset cache over the same folder.
 * The colour of a pixel then tells whether it was read from disk or drawn.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <utility>

#include <sys/stat.h>

#include "engine/assets/AssetCache.h"
#include "engine/assets/ImageLoader.h"
#include "engine/assets/RasterCache.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// The fixture is red on its left half and blue on its right. Green is in neither, so a green pixel
// can only have come from a planted entry.
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
// Big enough to be kept on disk.
constexpr int kWidth = 512, kHeight = 256;

// A file that can't be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are on file before the
// caller reads them back.
void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The file with the width it says the pixels were drawn at replaced.
std::string DrawnWidth(std::string file, uint32_t width) {
  // The text is taken by value, so the caller's good copy stays whole. It must hold at least 20
  // bytes.
  std::memcpy(file.data() + 16, &width, sizeof width);
  return file;
}

class RasterCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch =
        std::filesystem::temp_directory_path() /
        ("relicyard-raster-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The same seed and test name give the same folder, so leftovers of an earlier run must go
    // first.
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    svg = (scratch / "halves.svg").string();
    std::filesystem::copy_file(RELICYARD_SOURCE_DIR "/tests/engine/assets/fixtures/halves.svg",
                               svg);
    source = ReadAll(svg);
    // The pictures folder is deliberately not created here: a test relies on its absence to show
    // that nothing was written.
    disk = RasterCache((scratch / "pictures").string());
  }
  void TearDown() override { std::filesystem::remove_all(scratch); }

  // A fresh cache of pictures (as the next run of the program has) over the same folder.
  TexturePtr LoadAsANewRun() {
    AssetCache cache;
    cache.SetRasterCacheDirectory(disk.Directory());
    return cache.LoadTexture(svg, kWidth, kHeight);
  }

  std::filesystem::path scratch;
  // The source keeps the SVG's original text even after a test rewrites the file on disk.
  std::string svg, source;
  RasterCache disk;
};

TEST_F(RasterCacheTest, ABigPictureIsReadBackFromDiskOnTheNextRun) {
  TexturePtr drawn = LoadAsANewRun();
  ASSERT_TRUE(drawn);
  const std::string file = disk.FileFor(source, kWidth, kHeight);
  ASSERT_TRUE(std::filesystem::exists(file));

  // What the next run reads is what was drawn, byte for byte.
  TexturePtr read = disk.Read(source, kWidth, kHeight, "again");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Pixels().size(), drawn->Pixels().size());
  // This form of std::equal does not check the second range's length, so the size assertion above
  // must come first.
  EXPECT_TRUE(std::equal(read->Pixels().begin(), read->Pixels().end(), drawn->Pixels().begin()));

  // The next run takes the kept pixels rather than drawing: kept green shows green.
  Texture green(kWidth, kHeight);
  green.Fill(kGreen);
  ASSERT_TRUE(disk.Write(source, kWidth, kHeight, green));
  EXPECT_EQ(LoadAsANewRun()->GetPixel(10, 10), kGreen);
}

TEST_F(RasterCacheTest, AnEditedSvgOrAnotherSizeIsDrawnAnew) {
  Texture green(kWidth, kHeight);
  green.Fill(kGreen);
  ASSERT_TRUE(disk.Write(source, kWidth, kHeight, green));

  // The left half turns blue too.
  std::string edited = source;
  edited.replace(edited.find("#ff0000"), 7, "#0000ff");
  WriteAll(svg, edited);
  TexturePtr texture = LoadAsANewRun();
  EXPECT_EQ(texture->GetPixel(10, 10), kBlue) << "drawn from the edited file, not the kept one";
  EXPECT_TRUE(std::filesystem::exists(disk.FileFor(edited, kWidth, kHeight)));

  // Green is kept for 512 by 256, so asking for 512 by 128 must miss.
  EXPECT_EQ(disk.Read(source, kWidth, kHeight / 2, "other size"), nullptr);
}

TEST_F(RasterCacheTest, ADamagedFileIsThrownAwayAndThePictureDrawnAndKeptAgain) {
  const TexturePtr expected = RasteriseSvg(source, kWidth, kHeight, "expected", nullptr);
  ASSERT_TRUE(expected);
  ASSERT_TRUE(disk.Write(source, kWidth, kHeight, *expected));
  const std::string file = disk.FileFor(source, kWidth, kHeight);
  const std::string good = ReadAll(file);
  // Whatever precedes the pixels is the header, so its length is found by subtraction and not
  // fixed here.
  const size_t header = good.size() - expected->Pixels().size_bytes();

  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string flippedPixel = good, flippedHeader = good, otherSize = good;
  // Row 100, column 300 is pixel 51500, so byte 206000 after the header changes. The file's length
  // and header stay right.
  flippedPixel[header + 4 * (kWidth * 100 + 300)] ^= 0x40;
  flippedHeader[0] ^= 0x01;
  otherSize[9] = 0x01;  // the width asked, little-endian after the 8-byte mark: 512 becomes 256
  const Case cases[] = {
      {"a pixel changed", flippedPixel},
      {"cut short", good.substr(0, good.size() - 1000)},
      {"only the header", good.substr(0, header)},
      {"half a header", good.substr(0, header / 2)},
      {"empty", ""},
      {"longer than it should be", good + "trailing"},
      {"not ours", flippedHeader},
      {"another size inside", otherSize},
      {"a drawn size past any picture", DrawnWidth(good, 0x7fffffff)},
  };
  for (const Case& c : cases) {
    WriteAll(file, c.bytes);
    EXPECT_EQ(disk.Read(source, kWidth, kHeight, "damaged"), nullptr) << c.name;
    EXPECT_FALSE(std::filesystem::exists(file)) << c.name << ": the damaged file is removed";

    // The read above removed the file, so the damage is put back for the full load to meet as
    // well.
    WriteAll(file, c.bytes);
    TexturePtr texture = LoadAsANewRun();
    ASSERT_TRUE(texture) << c.name;
    EXPECT_EQ(texture->GetPixel(100, 128), kRed) << c.name;
    EXPECT_EQ(texture->GetPixel(400, 128), kBlue) << c.name;
    // This needs writing to be repeatable: the same picture must give the same bytes, header
    // included.
    EXPECT_EQ(ReadAll(file), good) << c.name << ": kept again as drawn";
  }
}

// What stands at an entry's place may be no file of ours at all: it is removed (a link, not its
// target) and the picture drawn anew, without waiting on a FIFO or reading /dev/zero.
TEST_F(RasterCacheTest, AnEntryThatIsNoFileIsRemovedWithoutBeingRead) {
  const std::string file = disk.FileFor(source, kWidth, kHeight);
  // Nothing has been written yet, and neither mkfifo nor create_symlink makes parent folders.
  std::filesystem::create_directories(disk.Directory());
  const std::string target = (scratch / "elsewhere").string();
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a FIFO", [&] { ::mkfifo(file.c_str(), 0600); }},
      {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
      {"a link to a file", [&] {
         WriteAll(target, "kept");
         std::filesystem::create_symlink(target, file);
       }},
      {"a directory", [&] { std::filesystem::create_directories(file + "/inside"); }},
      {"far longer than the pixels asked for",
       [&] {
         WriteAll(file, "");
         // 64 bytes a pixel makes 8388608 bytes, sixteen times the 524288 that the pixels need.
         std::filesystem::resize_file(file, 64ull * kWidth * kHeight);
       }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    make();
    // Made anew for each case, so the count below covers only this read.
    LogCapture log;
    EXPECT_EQ(disk.Read(source, kWidth, kHeight, "damaged"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    std::error_code none;
    // symlink_status looks at the link itself; a plain exists would follow it and miss a link left
    // dangling.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file, none)));
    TexturePtr texture = LoadAsANewRun();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetPixel(100, 128), kRed);
    // The load has kept a new file here, and the next case needs the place free to make its own
    // entry.
    std::filesystem::remove(file);
  }
  EXPECT_EQ(ReadAll(target), "kept") << "a link's target is left alone";
}

TEST_F(RasterCacheTest, SmallPicturesAndPicturesWithoutACacheFolderAreNotKept) {
  AssetCache cache;
  cache.SetRasterCacheDirectory(disk.Directory());
  TexturePtr small = cache.LoadTexture(svg, 100, 50);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->GetPixel(10, 10), kRed);
  EXPECT_FALSE(std::filesystem::exists(disk.Directory())) << "drawing a small one is quick";

  AssetCache uncached;
  EXPECT_TRUE(uncached.LoadTexture(svg, kWidth, kHeight));
  EXPECT_FALSE(std::filesystem::exists(disk.Directory()));
}

}  // namespace
