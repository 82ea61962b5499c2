#include "engine/core/SafeFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>


namespace engine {
namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

int simulatedWriteFailure = 0;
void (*afterReplace)() = nullptr;

bool WriteAll(int descriptor, std::string_view content) {
  if (simulatedWriteFailure != 0) {
    errno = simulatedWriteFailure;
    return false;
  }
  const char* data = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t written = ::write(descriptor, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

std::string SafeFileWriter::TemporaryPath(const std::string& path) { return path + ".tmp"; }

void SafeFileWriter::SimulateWriteFailure(int errorNumber) { simulatedWriteFailure = errorNumber; }

void SafeFileWriter::SetAfterReplace(void (*hook)()) { afterReplace = hook; }

bool SafeFileWriter::Write(const std::string& path, std::string_view content,
                           const BeforeReplace& beforeReplace, std::string* error) {
  const std::string temporary = TemporaryPath(path);
  // Whatever is there (a file left by a crash, a planted link) goes, and the file is made new:
  // O_EXCL with O_CREAT never follows a link, so nothing outside is ever written.
  ::unlink(temporary.c_str());
  int descriptor =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (descriptor < 0) return Fail(error, "cannot create " + temporary);
  bool written = WriteAll(descriptor, content);
  bool flushed = written && ::fsync(descriptor) == 0;
  int savedErrno = errno;
  bool closed = ::close(descriptor) == 0;
  if (!written || !flushed || !closed) {
    if (!written || !flushed) errno = savedErrno;
    Fail(error, std::string(!written   ? "cannot write "
                            : !flushed ? "cannot flush "
                                       : "cannot close ") +
                    temporary);
    ::unlink(temporary.c_str());
    return false;
  }

  if (beforeReplace && !beforeReplace()) {
    if (error) *error = "interrupted before replacing " + path;
    return false;
  }

  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    Fail(error, "cannot rename " + temporary + " to " + path);
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename lives in the directory: flush it as well, or a power loss could bring the old
  // entry back (or none on a first save).
  int directory = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return Fail(error, "cannot open the directory of " + path);
  bool directoryFlushed = ::fsync(directory) == 0;
  savedErrno = errno;
  ::close(directory);
  errno = savedErrno;
  if (!directoryFlushed) return Fail(error, "cannot flush the directory of " + path);
  if (afterReplace) afterReplace();
  return true;
}

}  // namespace engine
