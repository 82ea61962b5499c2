/*
 * Checks that SafeFileWriter either replaces a file as a whole or leaves it as it was. A write
 * puts the new content at TemporaryPath(path) and then renames it over the path. The failure cases
 * stop it at different steps: creating the temporary file, writing it, just before the rename, and
 * the rename itself. Afterwards they look at the error text, and where a file or folder was there
 * before, at that entry and the temporary one.
 */
#include "engine/core/SafeFileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/TemporaryDirectory.h"

namespace {

using engine::SafeFileWriter;

// A file that cannot be opened reads as an empty string, so a match with non-empty text also
// proves that the file exists.
std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(SafeFileWriter, CreatesAndReplacesTheWholeFile) {
  TemporaryDirectory directory;
  const std::string path = directory.Path() + "/save.dat";
  ASSERT_TRUE(SafeFileWriter::Write(path, "a long first content"));
  EXPECT_EQ(ReadAll(path), "a long first content");
  // The second content is shorter, so writing over the old bytes in place would leave a tail of
  // them behind.
  ASSERT_TRUE(SafeFileWriter::Write(path, "short"));
  EXPECT_EQ(ReadAll(path), "short");
  EXPECT_FALSE(std::filesystem::exists(SafeFileWriter::TemporaryPath(path)));
}

TEST(SafeFileWriter, AnInterruptionBeforeTheRenameLeavesTheOldFile) {
  TemporaryDirectory directory;
  const std::string path = directory.Path() + "/save.dat";
  ASSERT_TRUE(SafeFileWriter::Write(path, "old"));

  bool asked = false;
  std::string error;
  // The callback runs once the temporary file is complete and before the rename, and returning
  // false stops the write there. The comma expression notes the call and then returns false.
  EXPECT_FALSE(SafeFileWriter::Write(
      path, "new", [&] { return asked = true, false; }, &error));
  EXPECT_TRUE(asked);
  EXPECT_NE(error.find("interrupted"), std::string::npos);
  EXPECT_EQ(ReadAll(path), "old");
  // The complete new content was already on disk beside it, as after a crash at that moment.
  EXPECT_EQ(ReadAll(SafeFileWriter::TemporaryPath(path)), "new");

  // The next write takes over the leftover.
  ASSERT_TRUE(SafeFileWriter::Write(path, "newer"));
  EXPECT_EQ(ReadAll(path), "newer");
  EXPECT_FALSE(std::filesystem::exists(SafeFileWriter::TemporaryPath(path)));
}

TEST(SafeFileWriter, ReportsAFolderItCannotWriteTo) {
  TemporaryDirectory directory;
  std::string error;
  EXPECT_FALSE(SafeFileWriter::Write(directory.Path() + "/missing/save.dat", "x", {}, &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST(SafeFileWriter, AFailedRenameKeepsTheOldEntryAndCleansUp) {
  TemporaryDirectory directory;
  // A directory cannot be replaced by a file.
  const std::string path = directory.Path() + "/taken";
  // The folder around it is writable, so creating and filling the temporary file succeeds and only
  // the rename fails.
  std::filesystem::create_directory(path);
  std::string error;
  EXPECT_FALSE(SafeFileWriter::Write(path, "x", {}, &error));
  EXPECT_NE(error.find("cannot rename"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(path));
  // Unlike the interruption above, a rename that fails removes the temporary file.
  EXPECT_FALSE(std::filesystem::exists(SafeFileWriter::TemporaryPath(path)));
}

// A link planted at either path is replaced; the file it points to is never written.
TEST(SafeFileWriter, PlantedLinksAreReplacedAndTheirTargetsLeftAlone) {
  struct Case {
    const char* name;
    bool atTemporary;  // the link sits at the temporary path, else at the file's own path
  };
  for (const Case& c : {Case{"temporary", true}, Case{"file", false}}) {
    TemporaryDirectory directory;
    const std::string path = directory.Path() + "/save.dat";
    const std::string target = directory.Path() + "/precious";
    std::ofstream(target) << "keep me";
    std::filesystem::create_symlink(target,
                                    c.atTemporary ? SafeFileWriter::TemporaryPath(path) : path);
    std::string error;
    ASSERT_TRUE(SafeFileWriter::Write(path, "the save", {}, &error)) << c.name << ": " << error;
    // Opening the planted link for writing would have followed it and put "the save" in here.
    EXPECT_EQ(ReadAll(target), "keep me") << c.name;
    EXPECT_EQ(ReadAll(path), "the save") << c.name;
    EXPECT_FALSE(std::filesystem::is_symlink(path)) << c.name;
    // exists() follows links and the target is still there, so a link left at the temporary path
    // would be noticed too.
    EXPECT_FALSE(std::filesystem::exists(SafeFileWriter::TemporaryPath(path))) << c.name;
  }
}

TEST(SafeFileWriter, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  TemporaryDirectory directory;
  const std::string path = directory.Path() + "/save.dat";
  ASSERT_TRUE(SafeFileWriter::Write(path, "old"));
  // The failure is set on the class and not on an object. It is cleared right after the one write,
  // before the checks, so that it cannot reach later tests in the same process.
  SafeFileWriter::SimulateWriteFailure(ENOSPC);
  std::string error;
  const bool written = SafeFileWriter::Write(path, "new", {}, &error);
  SafeFileWriter::SimulateWriteFailure(0);
  EXPECT_FALSE(written);
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  // The message has to carry the system's own reason as well as the step that failed.
  EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
  EXPECT_EQ(ReadAll(path), "old");
  EXPECT_FALSE(std::filesystem::exists(SafeFileWriter::TemporaryPath(path)));
}

}  // namespace
