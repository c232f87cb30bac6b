// The game's data directory kept in IndexedDB: mounted and read in before main() runs, and written
// back whenever a frame changed it (the program calls V7Storage.syncIfChanged after every frame).
var V7Storage = {
  folder: "/data",
  written: "",     // the folder's fingerprint as last written back
  busy: false,     // a write-back is under way
  waiters: [],     // resolved once everything is written back
  failed: false,

  // Names, sizes and change times of everything in the folder: any write, removal or rename alters it.
  fingerprint: function () {
    var parts = [];
    var walk = function (path) {
      FS.readdir(path).sort().forEach(function (name) {
        if (name === "." || name === "..") return;
        var full = path + "/" + name;
        var stat = FS.stat(full);
        parts.push(full + ":" + stat.size + ":" + stat.mtime.getTime());
        if (FS.isDir(stat.mode)) walk(full);
      });
    };
    walk(V7Storage.folder);
    return parts.join("|");
  },

  syncIfChanged: function () {
    if (V7Storage.failed) return V7Storage.settle();
    if (V7Storage.busy) return;
    var now = V7Storage.fingerprint();
    if (now === V7Storage.written) return V7Storage.settle();
    V7Storage.busy = true;
    FS.syncfs(false, function (error) {
      V7Storage.busy = false;
      if (error && !V7Storage.failed) {
        V7Storage.failed = true;
        console.error("vesprin7: progress cannot be kept in this browser (IndexedDB): " + error);
      }
      if (!error) V7Storage.written = now;
      V7Storage.syncIfChanged();  // whatever changed while writing goes next
    });
  },

  settle: function () {
    var waiting = V7Storage.waiters;
    V7Storage.waiters = [];
    waiting.forEach(function (resolve) { resolve(); });
  },

  // Resolves when every change so far is in IndexedDB (or IndexedDB has failed).
  whenWritten: function () {
    return new Promise(function (resolve) {
      V7Storage.waiters.push(resolve);
      V7Storage.syncIfChanged();
    });
  },
};

Module["preRun"] = (Module["preRun"] || []).concat(function () {
  FS.mkdir(V7Storage.folder);
  FS.mount(IDBFS, {}, V7Storage.folder);
  addRunDependency("v7-storage");
  FS.syncfs(true, function (error) {
    if (error) console.error("vesprin7: cannot read the kept progress (IndexedDB): " + error);
    V7Storage.written = V7Storage.fingerprint();
    removeRunDependency("v7-storage");
  });
});
Module["V7Storage"] = V7Storage;
