// The browser version in Debian's headless Chromium, as a phone (393x852 CSS pixels at
// pixel ratio 3, touch): it loads, shows the loader and then the pet home, a tap on the
// kitchen button opens the kitchen, the canvas stays inside the viewport, the progress
// is still there after a reload and after a killed tab, the manifest lists its icons,
// the game starts offline from the worker's cache and a new build replaces that cache.
// Prints the download size, the first picture and first frame (cold, warm, and cold
// with the CPU four times slower) and the frame rate on the pet home against budgets.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { isActive, pointOf as objectPoint } from "./game_page.mjs";
import { serve } from "./serve.mjs";
import { BUDGET, downloadSize } from "./download_size.mjs";

const built = path.resolve(process.argv[2] || "build-web");
const shotPath = process.argv[3] || path.join(root, "smoke-kitchen.png");
const failures = [];
const check = (ok, what) => { console.log(`${ok ? "ok  " : "FAIL"} ${what}`); if (!ok) failures.push(what); };

// The page is served from a copy, which the update check changes as a new build would.
const root = fs.mkdtempSync(path.join(os.tmpdir(), "purrlo-page-"));
fs.cpSync(built, root, { recursive: true, filter: (f) => f === built || /^(index\.|sw\.js|manifest|icons)/.test(path.relative(built, f)) });
// Budgets are printed, not asserted: timings on a shared CI machine are no verdict.
const budget = (within, line) => console.log(`budget: ${line} ${within ? "(within budget)" : "(OVER BUDGET)"}`);
const gzipped = downloadSize(root);
budget(gzipped <= BUDGET, `download ${(gzipped / 1e6).toFixed(2)} MB gzipped, at most ${BUDGET / 1e6} MB`);

const server = await serve(root);
// Counts the page's requests for the microphone (each may be a prompt).
// With `refuse`, the player says no to each (this Chromium's fake prompt always says yes).
const countMicrophoneAsks = (refuse) => {
  window.purrloMicAsks = 0;
  const media = navigator.mediaDevices;
  if (!media || !media.getUserMedia) return;
  const ask = media.getUserMedia.bind(media);
  media.getUserMedia = (c) => {
    ++window.purrloMicAsks;
    return refuse ? Promise.reject(new DOMException("Permission denied", "NotAllowedError")) : ask(c);
  };
};
const url = `http://127.0.0.1:${server.address().port}/`;
const args = ["--use-fake-ui-for-media-stream", "--use-fake-device-for-media-stream", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "purrlo-chromium-"));
const logs = [];
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
                                         headless: true, args, userDataDir: profile });
try {
  const page = await browser.newPage();
  page.on("console", (m) => logs.push(m.text()));
  page.on("pageerror", (e) => logs.push("page error: " + e.message));
  await page.emulate({ viewport: { width: 393, height: 852, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
                       userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
  // Long tasks (over 50 ms the page could not answer a touch) are noted from the start.
  await page.evaluateOnNewDocument(countMicrophoneAsks);
  await page.evaluateOnNewDocument(() => {
    window.purrloLongTasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.purrloLongTasks.push([Math.round(e.startTime), Math.round(e.duration)]);
    }).observe({ type: "longtask", buffered: true });
  });
  await page.goto(url);
  const loaderShown = await page.evaluate(() => !!document.getElementById("loading") ||
                                                  typeof Module.purrloFirstFrameMs === "number");
  check(loaderShown, "the page shows its loading line until the first frame");
  await page.waitForFunction(() => typeof Module.purrloFirstFrameMs === "number", { timeout: 30000 });
  const firstFrame = await page.evaluate(() => Module.purrloFirstFrameMs);
  const firstPicture = await page.evaluate(() => {
    const paint = performance.getEntriesByName("first-contentful-paint")[0];
    return paint ? paint.startTime : NaN;
  });
  console.log(`first picture (the page's loader) ${firstPicture.toFixed(0)} ms in the browser's first tab, ` +
              `which also waits for its graphics process to start (the figures at the end are new tabs)`);
  const served = await page.evaluate(() => performance.getEntriesByType("resource").concat(performance.getEntriesByType("navigation"))
    .filter((e) => /index\.|\/$/.test(e.name)).reduce((n, e) => n + (e.encodedBodySize || 0), 0));
  console.log(`served compressed: ${(served / 1e6).toFixed(2)} MB went over the wire for the page's four files`);
  const t = await page.evaluate(() => Module.purrloTimes);
  budget(firstFrame <= 1000, `first frame ${firstFrame.toFixed(0)} ms after the page's start, at most 1000 ms ` +
         `(main at ${t.main.toFixed(0)} ms)`);
  await page.waitForFunction(() => typeof Module.purrloSvgMs === "number", { timeout: 30000 });
  const svg = await page.evaluate(() => ({ ms: Module.purrloSvgMs, n: Module.purrloSvg.images.size }));
  check(svg.n > 100, `every SVG decoded in the background (${svg.n} in ${svg.ms.toFixed(0)} ms after main)`);

  const active = (name) => isActive(page, name);
  const pointOf = (name) => objectPoint(page, name);
  const waitActive = async (name, seconds) => {
    for (let i = 0; i < seconds * 10; ++i) { if (await active(name)) return true; await new Promise((r) => setTimeout(r, 100)); }
    return false;
  };
  // The first launch asks about the microphone (the hub's dialog, then the browser's
  // prompt, which Chromium answers itself here); then the loader runs to the pet home.
  const tapObject = async (name) => {
    const xy = await pointOf(name);
    if (xy) await page.touchscreen.tap(xy[0], xy[1]);
    return !!xy;
  };
  const toPetHome = async (seconds) => {
    let sawDialog = false;
    for (let i = 0; i < seconds * 10; ++i) {
      if (await active("DugmeKuhinja")) return { home: true, sawDialog };
      if (await active("OKDugme")) { sawDialog = true; await tapObject("OKDugme"); }
      else if (await active("ContinueButton")) await tapObject("ContinueButton");
      await new Promise((r) => setTimeout(r, 100));
    }
    return { home: false, sawDialog };
  };
  const first = await toPetHome(30);
  check(first.home, "the loader gives way to the pet home");
  const held = await page.evaluate(() => Module._purrlo_frames_held());
  const longTasks = await page.evaluate(() => window.purrloLongTasks.splice(0));
  console.log(`long tasks up to the pet home (start ms, length ms): ${JSON.stringify(longTasks)}`);
  // Once the first frame shows, the game is in play: the loader, the pet home's arrival.
  const inPlay = longTasks.filter(([start]) => start > firstFrame);
  budget(inPlay.length === 0, `no long task (over 50 ms) from the first frame to the pet home: ${JSON.stringify(inPlay)}`);
  console.log(`frames held back for art still decoding, up to the pet home: ${held}`);

  const run = await page.evaluate(() => new Promise((resolve) => {
    Module._purrlo_take_work_ms();
    const skipped = Module._purrlo_frames_skipped();
    let frames = 0; const start = performance.now();
    const tick = () => {
      ++frames;
      if (performance.now() - start < 2000) { requestAnimationFrame(tick); return; }
      resolve({ fps: frames / ((performance.now() - start) / 1000), frames,
                unchanged: Module._purrlo_frames_skipped() - skipped, workMs: Module._purrlo_take_work_ms() });
    };
    requestAnimationFrame(tick);
  }));
  budget(run.fps >= 57, `${run.fps.toFixed(1)} frames a second on the pet home at 1179x2556 pixels, 60 wanted ` +
         `(${run.unchanged} of ${run.frames} frames unchanged and not drawn again; the game's own work ` +
         `${run.workMs.toFixed(1)} ms a frame, the rest is the browser's, here drawing WebGL in software)`);

  // The sound goes out through the page's AudioWorklet, not SDL's ScriptProcessorNode.
  const sound = await page.evaluate(() => {
    const a = Module.purrloAudio;
    return { worklet: !!(a && a.node), state: a && a.context ? a.context.state : "none",
             seconds: a ? a.sent / 44100 : 0, peak: a ? a.peak : 0, sdl: !!(Module.SDL2 && Module.SDL2.audio) };
  });
  check(sound.worklet && sound.state === "running" && sound.seconds > 1 && sound.peak > 0.001 && !sound.sdl,
        `the pet home's sound plays through the page's AudioWorklet (${JSON.stringify(sound)})`);

  // The dialog's OK asked the browser, which granted the fake microphone: a listening
  // window hears its beeps, and the cat keeps recording past the window's end.
  const micState = () => page.evaluate(() => ({ permission: Module._purrlo_mic_permission(), peak: Module._purrlo_mic_peak(),
                                                asks: window.purrloMicAsks }));
  const granted = await micState();
  await page.evaluate(() => Module.ccall("purrlo_set_active", "number", ["string", "number"], ["SlushanjeObjekat", 1]));
  let loudest = -1;
  for (let i = 0; i < 30; ++i) {
    await new Promise((r) => setTimeout(r, 100));
    loudest = Math.max(loudest, (await micState()).peak);
  }
  await new Promise((r) => setTimeout(r, 2000));
  const stillRecording = (await micState()).peak >= 0;
  check(granted.permission === 2 && granted.asks >= 1 && loudest > 0.01 && stillRecording,
        `the dialog's OK asked the browser (granted), a listening window heard the fake microphone (loudest ${loudest.toFixed(3)}) ` +
        `and the cat went on recording what it heard`);

  const box = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    const c = document.getElementById("canvas");
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, w: innerWidth, h: innerHeight,
             scrollW: document.documentElement.scrollWidth, pw: c.width, ph: c.height };
  });
  check(box.left >= 0 && box.top >= 0 && box.right <= box.w && box.bottom <= box.h && box.scrollW <= box.w,
        `the canvas is inside the viewport, no sideways scroll (${JSON.stringify(box)})`);
  check(box.pw === 393 * 3 && box.ph === 852 * 3, "the canvas has the device's pixels");

  check(await tapObject("DugmeKuhinja"), "the kitchen button shows on the screen");
  check(await waitActive("DugmeKuhinjaIznad", 5), "a tap on the kitchen button opens the kitchen");
  await new Promise((r) => setTimeout(r, 1500));
  await page.screenshot({ path: shotPath });
  console.log(`screenshot: ${shotPath}`);

  // The game saved while it ran (launch counters, the room); a reload must find it.
  const saves = await page.evaluate(() => Module.purrloSaves || 0);
  const before = await page.evaluate(() => {
    const f = "/home/web_user/.local/share/purrlo/settings.db";
    try { return Module.FS.stat(f).size; } catch (e) { return 0; }
  });
  check(saves > 0 && before > 0, `the store was written to IndexedDB while playing (${saves} saves, ${before} bytes)`);
  await page.reload();
  await page.waitForFunction(() => typeof Module.purrloFirstFrameMs === "number", { timeout: 30000 });
  const after = await page.evaluate(() => {
    try { return Module.FS.stat("/home/web_user/.local/share/purrlo/settings.db").size; } catch (e) { return 0; }
  });
  check(after >= before && after > 0, `the saved game is back after a reload (${after} bytes)`);
  const second = await toPetHome(30);
  check(second.home && first.sawDialog && !second.sawDialog,
        "after the reload the pet home comes without the first launch's microphone question");

  // A commit is kept however soon the tab ends after it, even when the tab is killed
  // (as a phone ends a page it has put away) and nothing of the page runs any more:
  // a commit is copied out, then another of the same size follows within the second
  // (the file's time and size alike), and after 0 to 1500 ms the tab's process dies.
  // The first tab closes first: two tabs of the game would each save their own game.
  await page.close();
  const storeFile = "/home/web_user/.local/share/purrlo/settings.db";
  for (const [n, ms] of [0, 100, 300, 1500].entries()) {
    const tab = await browser.newPage();
    tab.on("console", (m) => logs.push(m.text()));
    await tab.goto(url);
    await tab.waitForFunction(() => typeof Module.purrloFirstFrameMs === "number", { timeout: 30000 });
    const kept = 7100 + n;
    const commit = (v) => tab.evaluate((value) =>
      Module.ccall("purrlo_store_commit_int", null, ["string", "number"], ["SmokeKeptValue", value]), v);
    const saves = await tab.evaluate(() => Module.purrloSaves || 0);
    await commit(kept - 50);
    await tab.waitForFunction((s) => (Module.purrloSaves || 0) > s, { timeout: 3000 }, saves).catch(() => {});
    await commit(kept);
    if (ms) await new Promise((r) => setTimeout(r, ms));
    if (ms === 1500) {
      // By now IndexedDB itself holds the file as the page has it.
      const same = await tab.evaluate((file) => new Promise((resolve) => {
        const open = indexedDB.open("/home/web_user/.local/share/purrlo");
        open.onerror = () => resolve(false);
        open.onsuccess = () => {
          const get = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").get(file);
          get.onerror = () => resolve(false);
          get.onsuccess = () => {
            const saved = get.result && get.result.contents, live = Module.FS.readFile(file);
            resolve(!!saved && saved.length === live.length && saved.every((b, i) => b === live[i]));
          };
        };
      }), storeFile);
      check(same, "IndexedDB has the second commit of a second, 1500 ms after it");
    }
    // The renderers (this tab's only, the other tabs are closed) end as the system ends them.
    const cdp = await browser.target().createCDPSession();
    const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
    for (const p of processInfo) if (p.type === "renderer") process.kill(p.id, "SIGKILL");
    await cdp.detach();
    await tab.close().catch(() => {});
    const again = await browser.newPage();
    await again.goto(url);
    await again.waitForFunction(() => typeof Module.purrloFirstFrameMs === "number", { timeout: 30000 });
    const read = await again.evaluate(() => Module.ccall("purrlo_store_int", "number", ["string"], ["SmokeKeptValue"]));
    check(read === kept, `a commit ${ms} ms before the tab was killed is there when it opens again (${read}, ${kept} wanted)`);
    await again.close();
  }

  // A browser that refuses the microphone: the dialog's OK asks once, the refusal
  // reaches the game, and no listening window opens a capture (or asks again).
  {
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.evaluateOnNewDocument(countMicrophoneAsks, true);
    await tab.emulate({ viewport: { width: 393, height: 852, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
                        userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
    await tab.goto(url);
    await tab.waitForFunction(() => typeof Module.purrloFirstFrameMs === "number", { timeout: 30000 });
    const on = (name) => isActive(tab, name);
    const tapOn = async (name) => {
      const xy = await objectPoint(tab, name);
      if (xy) await tab.touchscreen.tap(xy[0], xy[1]);
    };
    let home = false;
    for (let i = 0; i < 300 && !home; ++i) {
      if (await on("DugmeKuhinja")) home = true;
      else if (await on("OKDugme")) await tapOn("OKDugme");
      else if (await on("ContinueButton")) await tapOn("ContinueButton");
      await new Promise((r) => setTimeout(r, 100));
    }
    // A player past the tutorial, whom the cat tells why it cannot hear.
    await tab.evaluate(() => Module.ccall("purrlo_store_commit_int", null, ["string", "number"], ["tutorijal", 1]));
    await tab.evaluate(() => Module.ccall("purrlo_set_active", "number", ["string", "number"], ["SlushanjeObjekat", 1]));
    let opened = false, hint = false;
    for (let i = 0; i < 20; ++i) {
      await new Promise((r) => setTimeout(r, 100));
      opened = opened || (await tab.evaluate(() => Module._purrlo_mic_peak())) >= 0;
      hint = hint || await on("NapomenaNeCujem");
    }
    const refused = await tab.evaluate(() => ({ permission: Module._purrlo_mic_permission(), asks: window.purrloMicAsks }));
    check(home && refused.permission === 3 && refused.asks === 1 && !opened && hint,
          `a refused microphone: asked once at the dialog's OK, the game knows (${JSON.stringify(refused)}), ` +
          `no capture opened for a listening window, and the cat says it cannot hear (${hint})`);
    await context.close();
  }

  // Installable: Chromium reads the manifest without complaint and its icons are there.
  const app = await browser.newPage();
  await app.goto(url);
  await app.waitForFunction(() => typeof Module.purrloFirstFrameMs === "number", { timeout: 30000 });
  const manifest = await (await app.createCDPSession()).send("Page.getAppManifest");
  const parsed = JSON.parse(manifest.data || "{}");
  const icons = parsed.icons || [];
  const iconsThere = await app.evaluate((list) => Promise.all(list.map((i) => fetch(i.src).then((r) => r.ok))), icons);
  check(manifest.errors.length === 0 && parsed.display === "standalone" && parsed.orientation === "portrait" &&
        icons.some((i) => i.sizes === "192x192") && icons.some((i) => i.sizes === "512x512") && iconsThere.every(Boolean),
        `the manifest parses and lists its icons (${icons.map((i) => i.sizes).join(", ")}; ` +
        `${manifest.errors.map((e) => e.message).join("; ") || "no errors"})`);

  // Offline: the worker has cached the page's files; with the network gone a reload
  // starts the game, and the save is there.
  const cached = () => app.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const names = (await caches.keys()).filter((n) => n.startsWith("purrlo-"));
    const files = names.length ? (await (await caches.open(names[0])).keys()).length : 0;
    return { names, files, controlled: !!navigator.serviceWorker.controller };
  });
  let cache = await cached();
  for (let i = 0; i < 50 && !(cache.names.length === 1 && cache.files >= 5); ++i) {
    await new Promise((r) => setTimeout(r, 100));
    cache = await cached();
  }
  check(cache.names.length === 1 && cache.files >= 5, `the worker cached the page's files (${JSON.stringify(cache)})`);
  await app.evaluate(() => Module.ccall("purrlo_store_commit_int", null, ["string", "number"], ["SmokeOffline", 4242]));
  await app.setOfflineMode(true);
  await app.reload();
  const offline = await app.waitForFunction(() => typeof Module.purrloFirstFrameMs === "number", { timeout: 30000 })
    .then(() => app.evaluate(() => Module.ccall("purrlo_store_int", "number", ["string"], ["SmokeOffline"])), () => -1);
  check(offline === 4242, `offline, a reload starts the game from the cache with its save (${offline})`);
  await app.setOfflineMode(false);

  // A new build served: its worker takes over, the old cache goes, the save stays.
  const sw = path.join(root, "sw.js");
  fs.writeFileSync(sw, fs.readFileSync(sw, "utf8").replace(/const version = "([^"]*)"/, 'const version = "$1-next"'));
  await app.reload();
  await app.waitForFunction(() => typeof Module.purrloFirstFrameMs === "number", { timeout: 30000 });
  let names = [];
  for (let i = 0; i < 50; ++i) {
    names = await app.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith("purrlo-")));
    if (names.length === 1 && names[0].endsWith("-next")) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  await app.reload();
  await app.waitForFunction(() => typeof Module.purrloFirstFrameMs === "number", { timeout: 30000 });
  const after2 = await app.evaluate(() => Module.ccall("purrlo_store_int", "number", ["string"], ["SmokeOffline"]));
  check(names.length === 1 && names[0].endsWith("-next") && after2 === 4242,
        `a new build's worker replaces the old cache and the save stays (${names.join(", ")}; ${after2})`);
  await app.close();

  // Frame rates in two mini-games besides the pet home (a returning player's tab).
  {
    const tab = await browser.newPage();
    await tab.emulate({ viewport: { width: 393, height: 852, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
                        userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
    await tab.goto(url);
    await tab.waitForFunction(() => Module.ccall("purrlo_active", "number", ["string"], ["DugmeKuhinja"]) === 1,
                              { timeout: 30000 }).catch(() => {});
    const rate = () => tab.evaluate(() => new Promise((resolve) => {
      let frames = 0; const start = performance.now();
      const tick = () => {
        ++frames;
        if (performance.now() - start < 2000) requestAnimationFrame(tick);
        else resolve(frames / ((performance.now() - start) / 1000));
      };
      requestAnimationFrame(tick);
    }));
    const rates = [["the pet home", await rate()]];
    for (const [number, name] of [[2, "Flappy Kitty"], [6, "Jumping Kitty"]]) {
      await tab.evaluate((n) => Module._purrlo_load_scene(n), number);
      await new Promise((r) => setTimeout(r, 2500));
      rates.push([name, await rate()]);
      if (number !== 2) continue;
      // Escape is the Back key whether or not the canvas has the focus: it pauses Flappy Kitty.
      await tab.evaluate(() => { document.getElementById("canvas").blur(); document.body.focus(); });
      await tab.keyboard.press("Escape");
      const paused = await tab.waitForFunction(() => Module.ccall("purrlo_active", "number", ["string"], ["PauzaMeni"]) === 1,
                                               { timeout: 3000 }).then(() => true, () => false);
      check(paused, "Escape, with the focus off the canvas, pauses Flappy Kitty");
    }
    budget(rates.every((r) => r[1] >= 57), `frames a second at 393x852 CSS pixels, pixel ratio 3: ` +
           rates.map((r) => `${r[0]} ${r[1].toFixed(1)}`).join(", ") + "; 60 wanted");
    await tab.close();
  }

  // First frame side by side: a cold start (a new profile: nothing cached, nothing
  // compiled), a warm one (the same page again), and a cold one with the CPU slowed 4x.
  const firstFrameIn = async (context, slower) => {
    const tab = await context.newPage();
    await tab.emulate({ viewport: { width: 393, height: 852, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
                        userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
    if (slower) await (await tab.createCDPSession()).send("Emulation.setCPUThrottlingRate", { rate: slower });
    await tab.goto(url);
    await tab.waitForFunction(() => typeof Module.purrloFirstFrameMs === "number", { timeout: 60000 });
    const ms = await tab.evaluate(() => {
      const paint = performance.getEntriesByName("first-contentful-paint")[0];
      return [Module.purrloFirstFrameMs, Module.purrloTimes.main, paint ? paint.startTime : NaN];
    });
    await tab.close();
    return ms;
  };
  const coldContext = await browser.createBrowserContext();
  const cold = await firstFrameIn(coldContext, 0);
  const warm = await firstFrameIn(coldContext, 0);
  await coldContext.close();
  const slowContext = await browser.createBrowserContext();
  const slow = await firstFrameIn(slowContext, 4);
  await slowContext.close();
  const figure = (t) => `${t[0].toFixed(0)} ms (first picture at ${t[2].toFixed(0)}, main at ${t[1].toFixed(0)})`;
  budget(cold[0] <= 1000 && slow[0] <= 1000 && cold[2] <= 300 && slow[2] <= 300,
         `first frame: cold ${figure(cold)}, warm ${figure(warm)}, cold with the CPU 4x slower ${figure(slow)}; ` +
         `at most 1000 ms, the first picture at most 300 ms`);
  if (failures.length) console.log(logs.slice(-40).join("\n"));
} catch (e) {
  failures.push(String(e));
  console.log("FAIL " + e.message + "\n" + logs.slice(-40).join("\n"));
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
  fs.rmSync(root, { recursive: true, force: true });
}
if (failures.length) { console.log(`web smoke test: ${failures.length} failed`); process.exit(1); }
console.log("web smoke test: all passed");
