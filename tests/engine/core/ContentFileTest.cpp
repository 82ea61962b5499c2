/*
 * Runs ContentFile and ContentFiles on a real folder under the system's temporary directory. The
 * fixture builds a folder named after the running test and deletes it afterwards. The cases write
 * files into it and compare what comes back, either byte for byte or as a list of paths relative
 * to the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ContentFile.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

class ContentFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _root = fs::temp_directory_path() /
            ("relicyard-content-file-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short leaves its folder behind, and its old files would turn up in the
    // listings.
    fs::remove_all(_root);
    fs::create_directories(_root / "scenes");
  }
  void TearDown() override { fs::remove_all(_root); }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(_root / name, std::ios::binary) << bytes;
  }
  std::string Root() const { return _root.string(); }

 private:
  fs::path _root;
};

TEST_F(ContentFileTest, ReadsEveryByteOrSaysItCannot) {
  // The explicit length keeps the zero byte; without it the string would end after "a".
  const std::string bytes = std::string("a\0b\r\n", 5) + std::string(40000, 'x');
  Write("scenes/a.bin", bytes);
  EXPECT_EQ(ContentFile(Root() + "/scenes/a.bin"), bytes);
  Write("empty", "");
  EXPECT_EQ(ContentFile(Root() + "/empty"), std::string());
  std::string error;
  EXPECT_EQ(ContentFile(Root() + "/none", &error), std::nullopt);
  EXPECT_EQ(error, "cannot be opened");
}

TEST_F(ContentFileTest, TheBuildsListWinsOverTheFolder) {
  Write("scenes/b.scene.json", "{}");
  Write("scenes/a.scene.json", "{}");
  // The files were created b first, so this order comes from sorting.
  EXPECT_EQ(ContentFiles(Root()), (std::vector<std::string>{"scenes/a.scene.json", "scenes/b.scene.json"}));
  // Inside a package only the list can say what is there.
  Write(kContentFileList, "scenes/packed.scene.json\nart/x.svg\n\nfiles.txt\n");
  EXPECT_EQ(ContentFiles(Root()), (std::vector<std::string>{"art/x.svg", "scenes/packed.scene.json"}));
}

TEST_F(ContentFileTest, AFolderThatIsMissingIsSaid) {
  std::string error;
  EXPECT_TRUE(ContentFiles(Root() + "/none", &error).empty());
  EXPECT_FALSE(error.empty());
}

}  // namespace
