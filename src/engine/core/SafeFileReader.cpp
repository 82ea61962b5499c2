/*
 * Loads a whole file into a string, turning away links, non-regular files and anything over the
 * caller's byte limit. Read opens the path first and then judges the open descriptor, so the file
 * that was checked is the file that is read. The data gathers in a local string and reaches the
 * caller only on success, and each early return goes through Fail, which sets the message.
 */
#include "engine/core/SafeFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

namespace engine {
namespace {

SafeFileReader::Result Fail(SafeFileReader::Result result, std::string* error,
                            const std::string& what) {
  if (error) *error = what;
  return result;
}

// Reads errno, so call it before anything else can overwrite the failing call's value.
std::string Reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

bool SafeFileReader::IsRegularFile(const std::string& path) {
  // lstat describes the link itself where stat would describe its target, so a link to a regular
  // file answers false.
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

SafeFileReader::Result SafeFileReader::Read(const std::string& path, size_t maxBytes,
                                            std::string* content, std::string* error) {
  content->clear();
  // O_NONBLOCK keeps a FIFO from waiting for a writer; O_NOFOLLOW refuses a link outright.
  int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    if (errno == ENOENT) return Fail(Result::kMissing, error, path + " does not exist");
    if (errno == ELOOP) return Fail(Result::kNotRegular, error, path + " is a link");
    // A socket, for one, fails to open with ENXIO. What does open, such as a FIFO, is turned away
    // by the S_ISREG check below.
    if (errno == ENXIO || errno == EISDIR)
      return Fail(Result::kNotRegular, error, path + " is not a regular file");
    return Fail(Result::kFailed, error, Reason("cannot open", path));
  }
  // Closes the descriptor on every return from here on. The return value and its message are built
  // before the destructor runs, so close cannot disturb the errno they report.
  struct Closer {
    int descriptor;
    ~Closer() { ::close(descriptor); }
  } closer{descriptor};

  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return Fail(Result::kFailed, error, Reason("cannot stat", path));
  if (!S_ISREG(status.st_mode))
    return Fail(Result::kNotRegular, error, path + " is not a regular file");
  const auto size = static_cast<unsigned long long>(status.st_size);
  if (size > maxBytes)
    return Fail(Result::kTooLarge, error,
                path + " is " + std::to_string(size) + " bytes, more than the " +
                    std::to_string(maxBytes) + " it may hold");

  // Read to the end rather than trusting the size: the file may change while it is read, and a
  // file that grows past the limit meanwhile is still refused.
  std::string data;
  data.resize(static_cast<size_t>(size));
  size_t filled = 0;
  for (;;) {
    if (filled == data.size()) {
      // The buffer is full and may not grow, so a one-byte probe tells a file of exactly maxBytes
      // from a longer one. With a limit of 10000 and a file of 5000 that keeps growing, the buffer
      // goes 5000, 9096, 10000, and then the probe decides.
      if (data.size() >= maxBytes) {
        char probe = 0;
        ssize_t extra = ::read(descriptor, &probe, 1);
        if (extra < 0 && errno == EINTR) continue;
        if (extra < 0) return Fail(Result::kFailed, error, Reason("cannot read", path));
        if (extra > 0)
          return Fail(Result::kTooLarge, error, path + " grew past the " +
                                                    std::to_string(maxBytes) + " bytes it may hold");
        break;
      }
      data.resize(std::min(maxBytes, data.size() + 4096));
    }
    ssize_t got = ::read(descriptor, data.data() + filled, data.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Fail(Result::kFailed, error, Reason("cannot read", path));
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  // Drops the unfilled tail, left when the file shrank or when the last growth step found the end.
  data.resize(filled);
  *content = std::move(data);
  return Result::kRead;
}

}  // namespace engine
