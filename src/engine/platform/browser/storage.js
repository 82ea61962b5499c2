// The data folder (the save, the device identifier, the kept paintings) lives in the browser's
// IndexedDB. SDL puts it under /libsdl, which is mounted here and filled from the browser's
// copy before the program starts; the program hands every file it writes back at once
// (Module.relicyardFlushStorage). A browser that refuses the storage (private mode, a full
// quota, no IndexedDB at all) is reported once, and the game plays on without keeping anything.
(function () {
  var folder = '/libsdl';
  var kept = false;      // the browser's copy was read, so writing it back is safe
  var warned = false;
  var copying = false;
  var copyAgain = false;

  function refused(reason) {
    if (warned) return;
    warned = true;
    console.warn('relicyard: this browser does not keep the game (' + reason +
                 '); playing on without saving');
  }

  // One copy at a time: a write during a copy is followed by one more copy.
  function flush() {
    if (!kept) return;
    if (copying) {
      copyAgain = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) refused(String(error.message || error));
      if (copyAgain) {
        copyAgain = false;
        flush();
      }
    });
  }
  Module['relicyardFlushStorage'] = flush;

  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    FS.mkdir(folder);
    var database = null;
    try {
      database = window.indexedDB;
    } catch (error) {
      // some browsers throw on reading it in private mode
    }
    if (!database) {
      refused('no IndexedDB');
      return;
    }
    try {
      FS.mount(IDBFS, {}, folder);
    } catch (error) {
      refused(String(error.message || error));
      return;
    }
    addRunDependency('relicyard-storage');
    FS.syncfs(true, function (error) {
      if (error) {
        refused(String(error.message || error));
      } else {
        kept = true;
      }
      removeRunDependency('relicyard-storage');
    });
  });
})();
