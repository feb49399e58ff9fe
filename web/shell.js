// The page side of the browser version, run before the game's main:
// - the saved files live in IndexedDB: mounted and loaded before main, written back
//   after each commit (the game asks through purrloSyncStore) and when the page hides;
// - every SVG of the game is decoded into an Image first, so drawing one never waits.
(function () {
  const dataDir = "/home/web_user/.local/share/purrlo";
  let syncing = false, again = false;

  function syncStore() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn("purrlo: saving to IndexedDB failed: " + err);
      Module.purrloSaves = (Module.purrloSaves || 0) + 1;
      if (again) { again = false; syncStore(); }
    });
  }
  Module.purrloSyncStore = syncStore;

  function mountStore() {
    let path = "";
    for (const part of dataDir.split("/").slice(1)) {
      path += "/" + part;
      try { FS.mkdir(path); } catch (e) { /* already there */ }
    }
    FS.mount(IDBFS, {}, dataDir);
    addRunDependency("purrlo-store");
    FS.syncfs(true, function (err) {
      if (err) console.warn("purrlo: no saved game could be read from IndexedDB: " + err);
      removeRunDependency("purrlo-store");
    });
    // The game pauses (and saves) when the page hides; the store then goes out at once.
    const hidden = function (yes) {
      if (Module._purrlo_page_hidden) Module._purrlo_page_hidden(yes ? 1 : 0);
      if (yes) syncStore();
    };
    addEventListener("pagehide", function () { hidden(true); });
    document.addEventListener("visibilitychange", function () { hidden(document.visibilityState === "hidden"); });
  }

  function svgFiles(dir, out) {
    for (const name of FS.readdir(dir)) {
      if (name === "." || name === "..") continue;
      const path = dir + "/" + name;
      if (FS.isDir(FS.stat(path).mode)) svgFiles(path, out);
      else if (name.toLowerCase().endsWith(".svg")) out.push(path);
    }
    return out;
  }

  // The packed files appear (all in one go) once index.data has arrived.
  function decodeSvgs() {
    addRunDependency("purrlo-svg");
    (function whenPacked() {
      if (FS.analyzePath(Module.purrloAssets).exists) {
        Module.purrloTimes.packed = performance.now();
        decodeAll();
      }
      else setTimeout(whenPacked, 5);
    })();
  }

  function decodeAll() {
    const images = new Map();
    Module.purrloSvgImages = images;
    const started = performance.now();
    const jobs = svgFiles(Module.purrloAssets, []).map(function (path) {
      const text = FS.readFile(path, { encoding: "utf8" });
      const url = URL.createObjectURL(new Blob([text], { type: "image/svg+xml" }));
      const image = new Image();
      image.src = url;
      return image.decode().then(function () { images.set(text, image); },
                                 function () { console.warn("purrlo: the browser cannot draw " + path); })
        .finally(function () { URL.revokeObjectURL(url); });
    });
    Promise.all(jobs).then(function () {
      Module.purrloSvgMs = performance.now() - started;
      removeRunDependency("purrlo-svg");
    });
  }

  Module.purrloTimes = {};
  Module.onRuntimeInitialized = function () { Module.purrloTimes.main = performance.now(); };
  Module.preRun = Module.preRun || [];
  if (typeof document !== "undefined") Module.preRun.push(mountStore, decodeSvgs);
  Module.purrloFirstFrame = function () {
    Module.purrloFirstFrameMs = performance.now();
    if (Module.onFirstFrame) Module.onFirstFrame();
  };
})();
