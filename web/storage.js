// The game's data directory kept in IndexedDB: mounted and read in before main() runs, and written
// back whenever a frame changed it (the program calls V7Storage.syncIfChanged after every frame).
var V7Storage = {
  folder: "/data",
  written: "",     // the folder's fingerprint as last written back
  busy: false,     // a write-back is under way
  failed: false,   // IndexedDB refused a write-back: the folder lives in memory only from then on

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
    if (V7Storage.failed || V7Storage.busy) return;
    var now = V7Storage.fingerprint();
    if (now === V7Storage.written) return;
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

  // Whether something written is not yet in IndexedDB.
  pending: function () {
    return !V7Storage.failed && (V7Storage.busy || V7Storage.fingerprint() !== V7Storage.written);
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
