/*
 * Checks that a file is replaced as a whole or not at all. The writer puts the new content into a
 * temporary file beside the target, asks an optional callback whether to go on, then renames it
 * over the target. The tests stop it at each of these steps and look at what is left under both
 * names.
 */
#include "persistence/SafeFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "persistence/TemporaryDirectory.h"

namespace {

using Tessel::SafeFileWriter;

// A missing file reads as empty text.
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
  // The shorter content shows that no tail of the longer one remains.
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
  // The parent folder is not created on demand.
  EXPECT_FALSE(SafeFileWriter::Write(directory.Path() + "/missing/save.dat", "x", {}, &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST(SafeFileWriter, AFailedRenameKeepsTheOldEntryAndCleansUp) {
  TemporaryDirectory directory;
  // A directory cannot be replaced by a file.
  const std::string path = directory.Path() + "/taken";
  std::filesystem::create_directory(path);
  std::string error;
  EXPECT_FALSE(SafeFileWriter::Write(path, "x", {}, &error));
  EXPECT_NE(error.find("cannot rename"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(path));
  // A failed rename removes the temporary file, whereas an interruption leaves it behind.
  EXPECT_FALSE(std::filesystem::exists(SafeFileWriter::TemporaryPath(path)));
}

}  // namespace
