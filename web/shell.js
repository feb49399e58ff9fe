// The page side of the browser version, run before the game's main:
// - the saved files live in IndexedDB: mounted and loaded before main, written back
//   after each commit (the game asks through purrloSyncStore) and when the page hides;
// - every SVG of the game is decoded into an Image in the background, those a frame
//   waits for first (the frame is held back meanwhile), so drawing one never decodes.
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

  // The SVGs, keyed by their text (what the game hands over), decoded in the background:
  // a few each animation frame, so the game's own frames keep their pace (a stream of
  // decodes leaves the page no time to draw), and those a frame is waiting for at once.
  // The game starts straight away; a frame that needs an image not yet decoded is held
  // back until it is.
  const svgs = { images: new Map(), queued: new Map(), decoding: new Set(), order: [], urgent: [] };
  Module.purrloSvg = svgs;
  const kWaitedForAtOnce = 8, kBackgroundAtOnce = 2, kBackgroundPerFrame = 2;

  // True while `text` is on its way (it is moved to the front); false when it never will be.
  svgs.want = function (text) {
    if (!svgs.queued.has(text)) return false;
    if (!svgs.decoding.has(text)) { svgs.urgent.push(text); decodeWaitedFor(); }
    return true;
  };

  function next(list) {
    while (list.length) {
      const text = list.shift();
      if (svgs.queued.has(text) && !svgs.decoding.has(text)) return text;
    }
    return null;
  }

  function decodeWaitedFor() {
    let text;
    while (svgs.decoding.size < kWaitedForAtOnce && (text = next(svgs.urgent)) !== null) decode(text);
  }

  function decodeInBackground() {
    let text;
    for (let n = 0; n < kBackgroundPerFrame && svgs.decoding.size < kBackgroundAtOnce; ++n) {
      if ((text = next(svgs.order)) === null) break;
      decode(text);
    }
    if (svgs.order.length) requestAnimationFrame(decodeInBackground);
  }

  function decode(text) {
    const path = svgs.queued.get(text);
    svgs.decoding.add(text);
    const url = URL.createObjectURL(new Blob([text], { type: "image/svg+xml" }));
    const image = new Image();
    image.src = url;
    image.decode().then(function () { svgs.images.set(text, image); },
                        function () { console.warn("purrlo: the browser cannot draw " + path); })
      .finally(function () {
        URL.revokeObjectURL(url);
        svgs.decoding.delete(text);
        svgs.queued.delete(text);
        if (!svgs.queued.size) Module.purrloSvgMs = performance.now() - svgs.started;
        decodeWaitedFor();
      });
  }

  // The packed files are all there once the runtime is up (just before main).
  function queueSvgs() {
    svgs.started = performance.now();
    for (const path of svgFiles(Module.purrloAssets, [])) {
      const text = FS.readFile(path, { encoding: "utf8" });
      if (svgs.queued.has(text)) continue;
      svgs.queued.set(text, path);
      svgs.order.push(text);
    }
    requestAnimationFrame(decodeInBackground);
  }

  Module.purrloTimes = {};
  Module.onRuntimeInitialized = function () {
    Module.purrloTimes.main = performance.now();
    if (typeof document !== "undefined") queueSvgs();
  };
  Module.preRun = Module.preRun || [];
  if (typeof document !== "undefined") Module.preRun.push(mountStore);
  Module.purrloFirstFrame = function () {
    Module.purrloFirstFrameMs = performance.now();
    if (Module.onFirstFrame) Module.onFirstFrame();
  };
})();
