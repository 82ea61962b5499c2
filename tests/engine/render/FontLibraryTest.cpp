/*
 * Points the process-wide font library at a scratch folder and asks which font it then picks. Each
 * test ships some files, or none, into the folder, calls UseFolder and reads back the path or the
 * family name of the font it got. The shipped files have to be in place before UseFolder is
 * called, and the library is shared, so the fixture moves it off the folder again.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/FontLibrary.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// A scratch folder of fonts; the library is back on its defaults afterwards.
class FontLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _folder = fs::temp_directory_path() /
              ("relicyard-fonts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same seed and test name may have left behind.
    fs::remove_all(_folder);
    fs::create_directories(_folder);
  }
  void TearDown() override {
    // The shared library outlives the test, so it leaves the folder before the folder is deleted.
    FontLibrary::Shared().UseFolder("");
    fs::remove_all(_folder);
  }
  std::string Folder() const { return _folder.string(); }
  void Ship(const char* from, const char* as) {
    fs::copy_file(std::string(RELICYARD_FONTS_DIR) + "/" + from, _folder / as);
  }

 private:
  fs::path _folder;
};

// A missing font or a face without a name gives an empty string, so the comparison fails instead
// of building a string from null.
std::string Family(TTF_Font* font) {
  const char* name = font ? TTF_FontFaceFamilyName(font) : nullptr;
  return name ? name : "";
}

TEST_F(FontLibraryTest, TheShippedFontsAreUsedAndTheLatinOneDrawsWhatTheTextFontLeavesBlank) {
  Ship(FontLibrary::kFileName, FontLibrary::kFileName);
  Ship(FontLibrary::kLatinFileName, FontLibrary::kLatinFileName);
  FontLibrary& library = FontLibrary::Shared();
  library.UseFolder(Folder());
  EXPECT_EQ(library.Path(), Folder() + "/" + FontLibrary::kFileName);
  EXPECT_EQ(Family(library.FontForLine("修复古老的文物", 40)), "WenQuanYi Micro Hei");
  EXPECT_EQ(Family(library.FontForLine("nǎ lǐ", 40)), "DejaVu Sans");
}

TEST_F(FontLibraryTest, TheFolderWinsOverTheSystemsFonts) {
  // A Latin font under the text font's name shows that the file came from the folder.
  Ship(FontLibrary::kLatinFileName, FontLibrary::kFileName);
  FontLibrary& library = FontLibrary::Shared();
  library.UseFolder(Folder());
  EXPECT_EQ(Family(library.Font(40)), "DejaVu Sans");
}

TEST_F(FontLibraryTest, WithoutShippedFontsTheSystemIsAskedWhereItCanBe) {
  FontLibrary& library = FontLibrary::Shared();
  library.UseFolder(Folder());
#ifdef RELICYARD_HAVE_FONTCONFIG
  EXPECT_FALSE(library.Path().empty());
  // The scratch folder is empty here, so a path inside it would name a file that does not exist.
  EXPECT_EQ(library.Path().find(Folder()), std::string::npos);
  EXPECT_NE(library.Font(40), nullptr);
#else
  EXPECT_TRUE(library.Path().empty());
  EXPECT_EQ(library.Font(40), nullptr);
#endif
}

}  // namespace
