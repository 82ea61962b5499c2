#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file's whole content so that the file on disk is always either the old or the new
// complete content, whatever moment the process dies or the power fails: the new content goes
// to a temporary file in the same directory, is flushed to disk, and is renamed over the old
// file; then the directory entry is flushed too. Links are never followed: a symbolic link
// planted at the temporary or the final path is replaced, and its target is left untouched.
class SafeFileWriter {
 public:
  // Asked once the new content is safely in the temporary file, just before the rename.
  // Answering false stops right there, as a crash at that moment would: the temporary file
  // stays behind and the old file is untouched. Tests use it to interrupt a save.
  using BeforeReplace = std::function<bool()>;

  // On failure answers false with the reason in *error (when given).
  static bool Write(const std::string& path, std::string_view content,
                    const BeforeReplace& beforeReplace = {}, std::string* error = nullptr);

  // Where the new content is written before it replaces the file at path.
  static std::string TemporaryPath(const std::string& path);

  // Called after every file replaced, once it is on disk: where the disk is only a copy of the
  // real storage (a browser's), the platform layer hands the change on from here.
  static void SetAfterReplace(void (*hook)());

  // Stands in for a full disk or a failing device in tests: while not 0, every write fails with
  // this errno value (ENOSPC, EIO).
  static void SimulateWriteFailure(int errorNumber);
};

}  // namespace engine
