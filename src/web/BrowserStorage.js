// Where the page keeps the game's files. The levels are packed at /data; the player's folder
// (saves, log, analytics) is mounted on the page's IndexedDB and filled from it before main runs.
// The game asks for a copy back after every save (Module.storeFiles).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.RICOCHET_NINJA_DATA = '/data';
  var folder = '/home/web_user/.local/share/ricochet-ninja';
  FS.mkdirTree(folder);
  // Under node (the level replays) there is no IndexedDB: the folder stays in memory.
  if (typeof indexedDB === 'undefined') {
    Module.storageUnreadable = 'no IndexedDB here';
    return;
  }
  FS.mount(IDBFS, {}, folder);
  addRunDependency('stored saves');
  FS.syncfs(true, function (error) {
    if (error) {
      // Writing now would replace what could not be read: the game plays, but stores nothing.
      Module.storageUnreadable = String(error);
      console.error('the stored saves in this browser cannot be read (' + error + '): nothing will be stored');
    }
    removeRunDependency('stored saves');
  });
});

// Copies the files to IndexedDB, one copy at a time: a save made while one is under way is taken
// by one more copy after it. Module.storedSaves counts the finished copies.
Module.storeFiles = function () {
  if (Module.storageUnreadable) {
    return;
  }
  if (Module.storing) {
    Module.storeAgain = true;
    return;
  }
  Module.storing = true;
  FS.syncfs(false, function (error) {
    Module.storing = false;
    if (error) {
      console.error('saves not stored in this browser: ' + error);
    } else {
      Module.storedSaves = (Module.storedSaves || 0) + 1;
    }
    if (Module.storeAgain) {
      Module.storeAgain = false;
      Module.storeFiles();
    }
  });
};
