/*
 * Checks SafeFileReader on real files, links, a pipe and a folder, made in a temporary directory
 * that each test has for itself. The cases compare the result code of Read with what it leaves in
 * the output string, and for refusals with the error text too. A refused read has to empty the
 * string, so a caller cannot mistake old content for the file's.
 */
#include "engine/core/SafeFileReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/TemporaryDirectory.h"

namespace {

using engine::SafeFileReader;
using Result = SafeFileReader::Result;

void WriteFile(const std::string& path, const std::string& content) {
  // The unnamed stream closes at the end of this statement, so the bytes are in the file before a
  // test reads it.
  std::ofstream(path, std::ios::binary) << content;
}

TEST(SafeFileReader, ReadsARegularFileWithinItsLimit) {
  TemporaryDirectory directory;
  const std::string path = directory.Path() + "/save.dat";
  const std::string content(10000, 'x');  // more than one read's growth step
  WriteFile(path, content);
  std::string read;
  // The limit equals the file's size, which shows that the limit itself is still allowed.
  EXPECT_EQ(SafeFileReader::Read(path, content.size(), &read), Result::kRead);
  EXPECT_EQ(read, content);
  EXPECT_TRUE(SafeFileReader::IsRegularFile(path));
}

TEST(SafeFileReader, EmptyFileIsRead) {
  TemporaryDirectory directory;
  const std::string path = directory.Path() + "/empty";
  WriteFile(path, "");
  // Starting with text shows that Read replaces the string, even when there is nothing to put in
  // it.
  std::string read = "left over";
  EXPECT_EQ(SafeFileReader::Read(path, 16, &read), Result::kRead);
  EXPECT_EQ(read, "");
}

// Each thing that is not a plain file of the right size is refused without reading it, and
// without blocking or growing without bound.
TEST(SafeFileReader, RefusesWhatIsNotAPlainFileOfTheRightSize) {
  TemporaryDirectory directory;
  const std::string dir = directory.Path();
  WriteFile(dir + "/big", std::string(100, 'b'));
  WriteFile(dir + "/target", "secret");
  std::filesystem::create_symlink(dir + "/target", dir + "/link");
  std::filesystem::create_symlink("/dev/zero", dir + "/zero");
  // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a reader
  // that simply opened it would hang the test.
  ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir + "/folder");

  struct Case {
    const char* name;
    Result expected;
  } cases[] = {
      {"missing", Result::kMissing}, {"big", Result::kTooLarge},   {"link", Result::kNotRegular},
      {"zero", Result::kNotRegular}, {"fifo", Result::kNotRegular}, {"folder", Result::kNotRegular},
  };
  for (const Case& c : cases) {
    std::string read = "left over", error;
    // With a limit of 50 only the 100 bytes of "big" are too many. The link's target has 6 bytes
    // and would fit, so the link is refused for being a link.
    EXPECT_EQ(SafeFileReader::Read(dir + "/" + c.name, 50, &read, &error), c.expected) << c.name;
    EXPECT_EQ(read, "") << c.name;
    EXPECT_NE(error.find(c.name), std::string::npos) << c.name << ": " << error;
  }
  EXPECT_FALSE(SafeFileReader::IsRegularFile(dir + "/link"));
  EXPECT_FALSE(SafeFileReader::IsRegularFile(dir + "/fifo"));
}

TEST(SafeFileReader, AnUnreadableFileIsAFailure) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TemporaryDirectory directory;
  const std::string path = directory.Path() + "/locked";
  WriteFile(path, "x");
  ::chmod(path.c_str(), 0);
  std::string read;
  EXPECT_EQ(SafeFileReader::Read(path, 16, &read), Result::kFailed);
}

}  // namespace
