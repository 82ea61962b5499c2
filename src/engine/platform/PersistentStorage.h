#pragma once

namespace engine {

// Where the data folder really lives. On the desktop it is the disk, and a file written is kept
// once SafeFileWriter has flushed it. In a browser the data folder is a copy in memory of the
// browser's own storage (IndexedDB), mounted by the page before the program starts: each write
// is handed on at once, so closing the tab loses at most the step in progress.
class PersistentStorage {
 public:
  // Hands what was written in the data folder to the browser's storage; a storage the browser
  // refuses (private mode, a full quota) is reported once by the page and play goes on.
  // Nothing to do on the desktop.
  static void Flush();
};

}  // namespace engine
