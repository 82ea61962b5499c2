/*
 * Exercises RasterCache, a folder of rasterised SVG pictures, both directly and as the picture
 * store of an AssetCache. Entries are found by the SVG's text and the pixel size. Many tests plant
 * something in an entry's place and then take two paths: Read must answer null and clear it away,
 * while LoadAsANewRun must still give the right picture by drawing it and, where it is big enough,
 * keep it again. Every test works in a scratch folder of its own with a copy of the fixture
 * picture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "engine/assets/AssetCache.h"
#include "engine/assets/ImageLoader.h"
#include "engine/platform/RasterCache.h"

using namespace engine;

namespace {

// Red and blue are the left and right halves of the fixture picture. Green is in neither, so a
// green pixel can only have come from an entry written by a test.
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
// Big enough to be kept on disk.
constexpr int kWidth = 512, kHeight = 256;

// Binary mode keeps the bytes exact for whole-file comparisons. A missing file reads as an empty
// string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the bytes can be read back
// straight afterwards.
void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The file with the size it says the pixels were drawn at replaced.
std::string DrawnSize(std::string file, uint32_t width, uint32_t height) {
  // The drawn width sits at byte 16 of the header and the height at byte 20, so the string must
  // hold at least 24 bytes. It is taken by value, which leaves the caller's good copy unchanged.
  std::memcpy(file.data() + 16, &width, sizeof width);
  std::memcpy(file.data() + 20, &height, sizeof height);
  return file;
}

class RasterCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch =
        std::filesystem::temp_directory_path() /
        ("relicyard-raster-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    // A copy, because one test rewrites the SVG and must not change the shared fixture.
    svg = (scratch / "halves.svg").string();
    std::filesystem::copy_file(RELICYARD_SOURCE_DIR "/tests/engine/assets/fixtures/halves.svg",
                               svg);
    // Read from the same file that AssetCache loads, so that FileFor(source, ...) names the very
    // entry a load reads or writes.
    source = ReadAll(svg);
    // The folder itself is not created here; one test relies on it staying absent until a picture
    // is kept.
    disk = RasterCache((scratch / "pictures").string());
  }
  void TearDown() override { std::filesystem::remove_all(scratch); }

  // A fresh cache of pictures (as the next run of the program has) over the same folder.
  TexturePtr LoadAsANewRun() {
    // This cache holds no textures yet, so the picture must come from the folder or be drawn.
    AssetCache cache;
    cache.SetPictureStore(std::make_shared<RasterCache>(disk.Directory()));
    return cache.LoadTexture(svg, kWidth, kHeight);
  }

  std::filesystem::path scratch;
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
  // The sizes must agree first, as std::equal with three iterators reads as many elements from the
  // second range as the first one has.
  ASSERT_EQ(read->Pixels().size(), drawn->Pixels().size());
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
  // Seven characters make way for seven. The fixture must contain "#ff0000", otherwise find gives
  // npos and replace throws.
  edited.replace(edited.find("#ff0000"), 7, "#0000ff");
  WriteAll(svg, edited);
  TexturePtr texture = LoadAsANewRun();
  EXPECT_EQ(texture->GetPixel(10, 10), kBlue) << "drawn from the edited file, not the kept one";
  EXPECT_TRUE(std::filesystem::exists(disk.FileFor(edited, kWidth, kHeight)));

  // The same text at 512 by 128 is a separate entry, and none was written.
  EXPECT_EQ(disk.Read(source, kWidth, kHeight / 2, "other size"), nullptr);
}

TEST_F(RasterCacheTest, ADamagedFileIsThrownAwayAndThePictureDrawnAndKeptAgain) {
  const TexturePtr expected = RasteriseSvg(source, kWidth, kHeight, "expected", nullptr);
  ASSERT_TRUE(expected);
  ASSERT_TRUE(disk.Write(source, kWidth, kHeight, *expected));
  const std::string file = disk.FileFor(source, kWidth, kHeight);
  const std::string good = ReadAll(file);
  constexpr size_t kHeader = 40;
  // With more than 140 bytes in the file, the changes made near its end below are sure to fall in
  // the data after the 40-byte header.
  ASSERT_GT(good.size(), kHeader + 100);
  // 512 by 256 is 131,072 pixels, or 524,288 bytes at four bytes each, so the file has to be
  // smaller than 131,072 bytes.
  EXPECT_LT(good.size(), expected->Pixels().size_bytes() / 4) << "kept compressed";

  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string flippedData = good, flippedHeader = good, otherSize = good;
  // A single flipped bit leaves the length right, so only a check of the content can notice it.
  // Here it is in the compressed data; the next line flips one in the mark that opens the header.
  flippedData[good.size() - 20] ^= 0x40;
  flippedHeader[0] ^= 0x01;
  otherSize[9] = 0x01;  // the width asked, little-endian after the 8-byte mark: 512 becomes 256
  const Case cases[] = {
      {"compressed bytes changed", flippedData},
      {"cut short", good.substr(0, good.size() - 10)},
      {"only the header", good.substr(0, kHeader)},
      {"half a header", good.substr(0, kHeader / 2)},
      {"empty", ""},
      {"longer than it should be", good + "trailing"},
      {"not ours", flippedHeader},
      {"another size inside", otherSize},
      {"a drawn size past any picture", DrawnSize(good, 0x7fffffff, 0x7fffffff)},
      // Honest about its length, but claiming a picture far bigger than the one asked for: it
      // must be refused before the gigabyte is allocated.
      {"a drawn size of 16384 x 16384", DrawnSize(good, 16384, 16384)},
      {"a drawn size a little smaller", DrawnSize(good, kWidth - 8, kHeight)},
      {"foreign bytes", std::string(4096, 'x')},
  };
  for (const Case& c : cases) {
    WriteAll(file, c.bytes);
    EXPECT_EQ(disk.Read(source, kWidth, kHeight, "damaged"), nullptr) << c.name;
    EXPECT_FALSE(std::filesystem::exists(file)) << c.name << ": the damaged file is removed";

    // The Read above removed the file, so the damage is put back for the loading path to meet as
    // well.
    WriteAll(file, c.bytes);
    TexturePtr texture = LoadAsANewRun();
    ASSERT_TRUE(texture) << c.name;
    // The halves meet at x = 256, so 100 and 400 sample one each, well away from the edge, at
    // mid-height.
    EXPECT_EQ(texture->GetPixel(100, 128), kRed) << c.name;
    EXPECT_EQ(texture->GetPixel(400, 128), kBlue) << c.name;
    // Comparing whole files relies on the same pixels being written as the same bytes each time.
    EXPECT_EQ(ReadAll(file), good) << c.name << ": kept again as drawn";
  }
}

TEST_F(RasterCacheTest, ALinkInPlaceOfAnEntryGoesAndItsTargetIsLeftAlone) {
  const TexturePtr expected = RasteriseSvg(source, kWidth, kHeight, "expected", nullptr);
  ASSERT_TRUE(expected && disk.Write(source, kWidth, kHeight, *expected));
  const std::string file = disk.FileFor(source, kWidth, kHeight);
  const std::string good = ReadAll(file);
  // A valid entry elsewhere, linked in: even its right content is not read through a link.
  const std::filesystem::path target = scratch / "elsewhere.bin";
  WriteAll(target, good);
  // The real entry has to go first, because create_symlink fails where something already exists.
  std::filesystem::remove(file);
  std::filesystem::create_symlink(target, file);

  EXPECT_EQ(disk.Read(source, kWidth, kHeight, "linked"), nullptr);
  EXPECT_FALSE(std::filesystem::is_symlink(file)) << "the link goes";
  EXPECT_EQ(ReadAll(target), good) << "what it pointed at stays";

  // The first link was removed by Read, so a second one is needed to try the load and the write
  // that follows it.
  std::filesystem::create_symlink(target, file);
  TexturePtr texture = LoadAsANewRun();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetPixel(100, 128), kRed);
  // A missing path would pass this check too; the content compared next proves that there is a
  // file.
  EXPECT_FALSE(std::filesystem::is_symlink(file)) << "kept again as a file of its own";
  EXPECT_EQ(ReadAll(file), good);
  EXPECT_EQ(ReadAll(target), good) << "the write did not go through the link";
}

// A FIFO or a link to a device in an entry's place is never waited on or read: it goes, and the
// picture is drawn anew.
TEST_F(RasterCacheTest, AnEntryThatIsNoFileIsNeitherWaitedOnNorRead) {
  const std::string file = disk.FileFor(source, kWidth, kHeight);
  // Nothing has been written yet in this test, so the folder that is to hold the FIFO or link must
  // be made by hand.
  std::filesystem::create_directories(disk.Directory());
  // A failed ASSERT_EQ inside a lambda leaves the lambda only; the checks in the loop below still
  // run.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    make();
    EXPECT_EQ(disk.Read(source, kWidth, kHeight, "damaged"), nullptr);
    std::error_code none;
    // symlink_status looks at the entry itself. Following the link would ask about its target
    // instead.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file, none)));
    TexturePtr texture = LoadAsANewRun();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetPixel(100, 128), kRed);
    // The load has just kept a proper entry here, and the next case could not create its link over
    // it.
    std::filesystem::remove(file);
  }
}

TEST_F(RasterCacheTest, TheFolderStaysWithinItsBudgetDroppingWhatWasUsedLongestAgo) {
  const TexturePtr picture = RasteriseSvg(source, kWidth, kHeight, "picture", nullptr);
  ASSERT_TRUE(picture && disk.Write(source, kWidth, kHeight, *picture));
  // The real size of one entry is measured so that the budget does not depend on how well the
  // picture compresses. The entry is then removed, or it would take up room in that budget.
  const uint64_t entryBytes = std::filesystem::file_size(disk.FileFor(source, kWidth, kHeight));
  std::filesystem::remove(disk.FileFor(source, kWidth, kHeight));
  // Room for three entries of this size, not four.
  RasterCache small(disk.Directory(), entryBytes * 3 + entryBytes / 2);
  std::vector<std::string> sources;
  // A trailing SVG comment makes each text different, hence four entries, while the same picture
  // is written for all of them and they take equal room.
  for (int i = 0; i < 4; ++i) sources.push_back(source + "<!-- " + std::to_string(i) + " -->");
  // Backdating the modification time replaces real waiting; the test counts on that time deciding
  // which entry goes.
  auto age = [&](const std::string& text, int secondsAgo) {
    std::filesystem::last_write_time(
        small.FileFor(text, kWidth, kHeight),
        std::filesystem::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
  };
  // The entries end up 100, 90 and 80 seconds old, so the first would be dropped next if nothing
  // else happened.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(small.Write(sources[i], kWidth, kHeight, *picture));
    age(sources[i], 100 - i * 10);
  }
  // The oldest written is read again, and so becomes the latest used.
  ASSERT_TRUE(small.Read(sources[0], kWidth, kHeight, "used again"));
  // A fourth entry passes the budget of three and a half, so one has to go. The first was
  // refreshed by the read, which leaves the second, at 90 seconds, as the oldest.
  ASSERT_TRUE(small.Write(sources[3], kWidth, kHeight, *picture));

  EXPECT_LE(small.DiskBytes(), entryBytes * 3 + entryBytes / 2);
  EXPECT_TRUE(std::filesystem::exists(small.FileFor(sources[0], kWidth, kHeight)));
  EXPECT_FALSE(std::filesystem::exists(small.FileFor(sources[1], kWidth, kHeight)))
      << "the one used longest ago goes";
  EXPECT_TRUE(std::filesystem::exists(small.FileFor(sources[2], kWidth, kHeight)));
  EXPECT_TRUE(std::filesystem::exists(small.FileFor(sources[3], kWidth, kHeight)));
}

TEST_F(RasterCacheTest, ALoadedPictureCanLetItsPixelsGoAndMakeThemAgain) {
  // The two sizes cover both ways of getting pixels back: 512 by 256 is big enough to have an
  // entry on disk, 100 by 50 is not.
  for (const auto& [width, height] : {std::pair{kWidth, kHeight}, std::pair{100, 50}}) {
    AssetCache cache;
    cache.SetPictureStore(std::make_shared<RasterCache>(disk.Directory()));
    TexturePtr texture = cache.LoadTexture(svg, width, height);
    ASSERT_TRUE(texture && texture->CanMakePixelsAgain()) << width;
    const std::vector<Color32> drawn(texture->Pixels().begin(), texture->Pixels().end());
    texture.reset();
    texture = cache.LoadTexture(svg, width, height);  // not read on the CPU yet
    // If this reported failure, the comparison below would only look at pixels that had never been
    // let go.
    ASSERT_TRUE(texture->ReleasePixels()) << width;
    // Made again from the kept file (big) or the SVG (small): the same pixels.
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), texture->PixelsForUpload().begin(),
                           texture->PixelsForUpload().end()))
        << width;
  }
}

TEST_F(RasterCacheTest, APictureForASmallerWindowIsKeptAtItsOwnPixelSize) {
  // Asked at twice the kept size with the picture scale at a half: the same pixels on disk
  // serve it, and the authored size is another entry.
  AssetCache half;
  half.SetPictureStore(std::make_shared<RasterCache>(disk.Directory()));
  half.SetPictureScale(0.5f);
  // 1024 by 512 at a scale of 0.5 gives 512 by 256, and the entry is filed under that scaled size.
  TexturePtr drawn = half.LoadTexture(svg, kWidth * 2, kHeight * 2);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->Width(), kWidth);
  EXPECT_TRUE(std::filesystem::exists(disk.FileFor(source, kWidth, kHeight)));
  EXPECT_FALSE(std::filesystem::exists(disk.FileFor(source, kWidth * 2, kHeight * 2)));
  EXPECT_EQ(LoadAsANewRun()->Width(), kWidth) << "the authored size of the kept pixels";

  // At full scale the same request needs 1024 by 512 pixels. No such entry exists, so the picture
  // is drawn at that size.
  AssetCache full;
  full.SetPictureStore(std::make_shared<RasterCache>(disk.Directory()));
  EXPECT_EQ(full.LoadTexture(svg, kWidth * 2, kHeight * 2)->Width(), kWidth * 2)
      << "a scale of 1 is not served the smaller window's pixels";
}

TEST_F(RasterCacheTest, SmallPicturesAndPicturesWithoutACacheFolderAreNotKept) {
  AssetCache cache;
  cache.SetPictureStore(std::make_shared<RasterCache>(disk.Directory()));
  TexturePtr small = cache.LoadTexture(svg, 100, 50);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->GetPixel(10, 10), kRed);
  EXPECT_FALSE(std::filesystem::exists(disk.Directory())) << "drawing a small one is quick";

  // With no picture store set, even a picture big enough to be kept leaves no folder behind.
  AssetCache uncached;
  EXPECT_TRUE(uncached.LoadTexture(svg, kWidth, kHeight));
  EXPECT_FALSE(std::filesystem::exists(disk.Directory()));
}

}  // namespace
