// The page side of the browser version, run before the game's main:
// - the saved files live in IndexedDB: mounted and loaded before main, written back
//   after each commit, whose changed rows also wait in localStorage until they are;
// - every SVG of the game is decoded into an Image in the background, those a frame
//   waits for first (the frame is held back meanwhile), so drawing one never decodes.
(function () {
  const dataDir = "/home/web_user/.local/share/purrlo";
  const storeFile = dataDir + "/settings.db";
  let syncing = false, again = false, canSave = true, lastStamp = 0;

  // The rows of the commits IndexedDB may not have yet, kept in localStorage (written at
  // once, so a tab closed right after a commit keeps them): key -> the commit's number,
  // its kind ('i', 'f', 's', 'd') and the value as text; `clear` is the number of a
  // commit that emptied the store first. web_store.cpp writes and reads them.
  const mirrorKey = "purrlo-unsaved-rows";
  const mirror = { commits: 0, clear: 0, rows: new Map(), left: null };
  function loadMirror() {
    try {
      const kept = JSON.parse(localStorage.getItem(mirrorKey) || "null");
      if (!kept) return;
      mirror.commits = kept.commits | 0;
      mirror.clear = kept.clear | 0;
      for (const r of kept.rows) mirror.rows.set(r[0], { commit: r[1], kind: r[2], value: r[3] });
    } catch (e) { console.warn("purrlo: the unsaved rows in localStorage cannot be read: " + e); }
  }
  function saveMirror() {
    try {
      if (!mirror.rows.size && !mirror.clear) { localStorage.removeItem(mirrorKey); return; }
      const rows = [];
      mirror.rows.forEach(function (r, key) { rows.push([key, r.commit, r.kind, r.value]); });
      localStorage.setItem(mirrorKey, JSON.stringify({ commits: mirror.commits, clear: mirror.clear, rows: rows }));
    } catch (e) { /* no localStorage here (or it is full): IndexedDB alone keeps the game */ }
  }
  Module.purrloMirror = {
    row: function (kind, key, value) {
      if (kind === "c") { mirror.rows.clear(); mirror.clear = mirror.commits + 1; return; }
      mirror.rows.set(key, { commit: mirror.commits + 1, kind: kind, value: value });
    },
    commit: function () { ++mirror.commits; saveMirror(); syncStore(); },
    // What earlier runs committed after their last copy to IndexedDB, the emptying first.
    pending: function () {
      if (!mirror.left) {
        mirror.left = mirror.clear ? [["c", "", ""]] : [];
        mirror.rows.forEach(function (r, key) { mirror.left.push([r.kind, key, r.value]); });
      }
      return mirror.left;
    },
  };

  // Copies the store's file to IndexedDB: one copy at a time, another after it when a
  // commit came meanwhile. The rows of the commits it holds then leave localStorage.
  function syncStore() {
    if (!canSave) return;
    if (syncing) { again = true; return; }
    syncing = true;
    const upTo = mirror.commits;
    // IndexedDB's copy is replaced when the file's time differs: make it differ for
    // every copy, even two commits within one millisecond.
    try {
      lastStamp = Math.max(Date.now(), lastStamp + 1);
      FS.utime(storeFile, lastStamp, lastStamp);
    } catch (e) { /* no file yet */ }
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn("purrlo: saving to IndexedDB failed: " + err);
      else {
        mirror.rows.forEach(function (r, key) { if (r.commit <= upTo) mirror.rows.delete(key); });
        if (mirror.clear <= upTo) mirror.clear = 0;
        saveMirror();
      }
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
    loadMirror();
    addRunDependency("purrlo-store");
    FS.syncfs(true, function (err) {
      if (err) {
        // Whatever IndexedDB holds stays as it is: a run that could not read it saves nothing over it.
        canSave = false;
        console.warn("purrlo: no saved game could be read from IndexedDB, so this run saves nothing there: " + err);
      }
      removeRunDependency("purrlo-store");
    });
    // The game pauses (and commits, which starts a copy) when the page hides.
    const hidden = function (yes) {
      if (Module._purrlo_page_hidden) Module._purrlo_page_hidden(yes ? 1 : 0);
    };
    addEventListener("pagehide", function () { hidden(true); });
    document.addEventListener("freeze", function () { hidden(true); });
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
  const svgs = { images: new Map(), queued: new Map(), decoding: new Set(), failed: new Set(), order: [], urgent: [] };
  Module.purrloSvg = svgs;
  const kWaitedForAtOnce = 8, kBackgroundAtOnce = 2, kBackgroundPerFrame = 2;

  // True while `text` is on its way (it is moved to the front); false when it never will
  // be. A text not queued yet (the files are listed after the first frame) is queued now.
  svgs.want = function (text) {
    if (svgs.failed.has(text)) return false;
    if (!svgs.queued.has(text)) svgs.queued.set(text, "an SVG asked for before the files were listed");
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
                        function () { svgs.failed.add(text); console.warn("purrlo: the browser cannot draw " + path); })
      .finally(function () {
        URL.revokeObjectURL(url);
        svgs.decoding.delete(text);
        svgs.queued.delete(text);
        if (!svgs.queued.size && svgs.listed) Module.purrloSvgMs = performance.now() - svgs.started;
        decodeWaitedFor();
      });
  }

  // The rest of the packed files are listed and read after the first frame, which has
  // asked for its own pictures by then.
  function queueSvgs() {
    for (const path of svgFiles(Module.purrloAssets, [])) {
      const text = FS.readFile(path, { encoding: "utf8" });
      if (svgs.queued.has(text) || svgs.images.has(text) || svgs.failed.has(text)) continue;
      svgs.queued.set(text, path);
      svgs.order.push(text);
    }
    svgs.listed = true;
    if (!svgs.queued.size) Module.purrloSvgMs = performance.now() - svgs.started;
    requestAnimationFrame(decodeInBackground);
  }

  // The phone's side of the page: the notch's insets, the tilt of the device, Android's
  // Back, keeping the screen awake, and the first touch that lets sound (and the tilt
  // sensor, where the browser asks for that) start. web_window.cpp reads them each frame.
  const device = { tilt: null, backs: 0, awake: false, lock: null };
  Module.purrloDevice = device;

  // env(safe-area-inset-*) in CSS pixels, as left, top, right, bottom.
  device.insets = function () {
    const probe = document.getElementById("safe-area");
    if (!probe) return [0, 0, 0, 0];
    const css = getComputedStyle(probe);
    return [css.paddingLeft, css.paddingTop, css.paddingRight, css.paddingBottom].map(function (v) {
      return parseFloat(v) || 0;
    });
  };

  // Left-right tilt as a fraction of gravity, positive when the right side goes down,
  // whichever way the screen is turned.
  function onOrientation(e) {
    if (e.gamma === null || e.beta === null) return;
    const angle = (screen.orientation && screen.orientation.angle) || window.orientation || 0;
    const deg = angle === 90 ? e.beta : angle === 270 || angle === -90 ? -e.beta : angle === 180 ? -e.gamma : e.gamma;
    device.tilt = Math.max(-1, Math.min(1, Math.sin(deg * Math.PI / 180)));
  }

  let orientationAsked = false;
  function listenToOrientation() {
    if (orientationAsked || typeof DeviceOrientationEvent === "undefined") return;
    orientationAsked = true;
    // iOS asks the player, from a touch; other browsers just send the events.
    if (typeof DeviceOrientationEvent.requestPermission === "function") {
      DeviceOrientationEvent.requestPermission().then(function (answer) {
        if (answer === "granted") addEventListener("deviceorientation", onOrientation);
      }, function () { /* refused: the game steers by touch and keys */ });
    } else {
      addEventListener("deviceorientation", onOrientation);
    }
  }

  // The game's sound goes out through an AudioWorklet of our own: each frame the game
  // mixes what keeps about 90 ms queued (a main-thread stall shorter than that does not
  // crackle) and posts it to the worklet, which plays it in the audio thread.
  const audio = { context: null, node: null, sent: 0, peak: 0 };
  Module.purrloAudio = audio;
  const kQueuedFrames = 4096;
  const workletCode = 'class PurrloOut extends AudioWorkletProcessor {\n' +
    '  constructor() { super(); this.chunks = []; this.at = 0; this.port.onmessage = (e) => this.chunks.push(e.data); }\n' +
    '  process(inputs, outputs) {\n' +
    '    const out = outputs[0][0];\n' +
    '    let i = 0;\n' +
    '    while (i < out.length && this.chunks.length) {\n' +
    '      const c = this.chunks[0], n = Math.min(out.length - i, c.length - this.at);\n' +
    '      out.set(c.subarray(this.at, this.at + n), i);\n' +
    '      i += n; this.at += n;\n' +
    '      if (this.at >= c.length) { this.chunks.shift(); this.at = 0; }\n' +
    '    }\n' +
    '    out.fill(0, i);\n' +
    '    return true;\n' +
    '  }\n' +
    '}\n' +
    'registerProcessor("purrlo-out", PurrloOut);\n';
  // False where the browser has no AudioWorklet (SDL's own output is used then).
  audio.open = function (rate) {
    if (typeof AudioWorkletNode === "undefined" || typeof AudioContext === "undefined") return false;
    try { audio.context = new AudioContext({ sampleRate: rate, latencyHint: "interactive" }); } catch (e) { return false; }
    if (!audio.context.audioWorklet) { audio.context.close(); audio.context = null; return false; }
    const url = URL.createObjectURL(new Blob([workletCode], { type: "text/javascript" }));
    audio.context.audioWorklet.addModule(url).then(function () {
      audio.node = new AudioWorkletNode(audio.context, "purrlo-out", { numberOfInputs: 0, outputChannelCount: [1] });
      audio.node.connect(audio.context.destination);
    }, function (e) { console.warn("purrlo: the sound worklet did not load: " + e); });
    return true;
  };
  // Frames to mix now (0 while the worklet loads or the browser holds the sound back).
  audio.wanted = function () {
    if (!audio.node || audio.context.state !== "running") return 0;
    const played = Math.floor(audio.context.currentTime * audio.context.sampleRate);
    if (audio.sent < played) audio.sent = played;  // it ran dry: queue from now on
    return Math.max(0, kQueuedFrames - (audio.sent - played));
  };
  audio.push = function (samples, n) {
    const chunk = HEAPF32.slice(samples >> 2, (samples >> 2) + n);
    for (let i = 0; i < n; i += 64) audio.peak = Math.max(audio.peak, Math.abs(chunk[i]));
    audio.node.port.postMessage(chunk, [chunk.buffer]);
    audio.sent += n;
  };

  // Sound may start only after a gesture: each gesture wakes a suspended audio context.
  function onGesture() {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
    if (audio.context && audio.context.state === "suspended") audio.context.resume();
    listenToOrientation();
    keepAwake();
    takeBack();
  }

  // Android's Back (and the browser's) goes one step back in the history: one entry of
  // our own stays on top, and each Back taken from it is the game's Back key. It is
  // added on the first gesture, as browsers skip entries a page added without one.
  let backTaken = false;
  function takeBack() {
    if (backTaken) return;
    backTaken = true;
    history.pushState({ purrlo: "game" }, "");
    addEventListener("popstate", function () {
      ++device.backs;
      history.pushState({ purrlo: "game" }, "");
    });
  }

  function keepAwake() {
    if (!device.awake || device.lock || !navigator.wakeLock || document.visibilityState !== "visible") return;
    device.lock = "asking";
    navigator.wakeLock.request("screen").then(function (lock) {
      device.lock = lock;
      lock.addEventListener("release", function () { if (device.lock === lock) device.lock = null; });
      if (!device.awake) { device.lock = null; lock.release(); }
    }, function () { device.lock = null; });
  }
  device.keepAwake = function (on) {
    device.awake = on;
    if (on) keepAwake();
    else if (device.lock && device.lock !== "asking") { const lock = device.lock; device.lock = null; lock.release(); }
  };

  function listenToDevice() {
    for (const type of ["pointerdown", "touchend", "keydown"]) addEventListener(type, onGesture, true);
    micKnownAlready();
    listenToOrientation();
    // The browser lets go of the wake lock when the page hides; it is asked again on return.
    document.addEventListener("visibilitychange", keepAwake);
    // No double-tap zoom and no pinch on the page (iOS ignores user-scalable=no).
    document.addEventListener("dblclick", function (e) { e.preventDefault(); }, { passive: false });
    document.addEventListener("gesturestart", function (e) { e.preventDefault(); }, { passive: false });
  }

  // The browser's say over the microphone: 0 none yet, 1 granted, 2 refused. The game
  // asks when the player agrees in its own dialog; what the browser already knows
  // from an earlier visit counts from the start (a refusal then prompts no more).
  const mic = { answer: 0 };
  Module.purrloMic = mic;
  mic.ask = function () {
    const media = navigator.mediaDevices;
    if (!media || !media.getUserMedia) { mic.answer = 2; return; }
    media.getUserMedia({ audio: true, video: false }).then(function (stream) {
      // Only the answer is wanted now: the capture opens its own stream when the cat listens.
      stream.getTracks().forEach(function (t) { t.stop(); });
      mic.answer = 1;
    }, function () { mic.answer = 2; });
  };
  function micKnownAlready() {
    if (!navigator.permissions || !navigator.permissions.query) return;
    navigator.permissions.query({ name: "microphone" }).then(function (status) {
      if (mic.answer === 0 && status.state === "denied") mic.answer = 2;
      if (mic.answer === 0 && status.state === "granted") mic.answer = 1;
    }, function () { /* this browser does not say */ });
  }

  Module.purrloAssets = "/assets";  // where web.cmake packs them
  Module.purrloTimes = {};
  Module.onRuntimeInitialized = function () {
    Module.purrloTimes.main = performance.now();
    svgs.started = performance.now();
  };
  Module.preRun = Module.preRun || [];
  if (typeof document !== "undefined") Module.preRun.push(mountStore, listenToDevice);
  Module.purrloFirstFrame = function () {
    Module.purrloFirstFrameMs = performance.now();
    if (typeof document !== "undefined") setTimeout(queueSvgs, 0);
    if (Module.onFirstFrame) Module.onFirstFrame();
  };
})();
