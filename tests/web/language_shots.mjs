// language_shots.mjs BUILD-DIR OUT-PREFIX: screenshots of the page in Arabic and in Thai
// (the settings overlay turned to each language, then the kitchen), for looking at the
// text after a change to the fonts or the text drawer: OUT-PREFIX-arabic.png,
// OUT-PREFIX-arabic-kitchen.png, OUT-PREFIX-thai.png, OUT-PREFIX-thai-kitchen.png.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { isActive, pointOf } from "./game_page.mjs";
import { serve } from "./serve.mjs";

const root = path.resolve(process.argv[2] || "build-web");
const out = process.argv[3] || path.join(root, "language");
const server = await serve(root);
const args = ["--use-fake-ui-for-media-stream", "--use-fake-device-for-media-stream", "--use-angle=swiftshader",
              "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args,
                                         userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), "purrlo-chromium-")) });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
try {
  const page = await browser.newPage();
  await page.emulate({ viewport: { width: 393, height: 852, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
                       userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => typeof Module.purrloFirstFrameMs === "number", { timeout: 30000 });
  const active = (n) => isActive(page, n);
  const tap = async (name) => {
    const xy = await pointOf(page, name);
    if (!xy) throw new Error(`no ${name} on the screen`);
    await page.touchscreen.tap(xy[0], xy[1]);
  };
  const waitFor = async (name) => {
    for (let i = 0; i < 300; ++i) {
      if (await active(name)) return;
      if (await active("OKDugme")) await tap("OKDugme");
      else if (await active("ContinueButton")) await tap("ContinueButton");
      await sleep(100);
    }
    throw new Error(`${name} never showed`);
  };
  // English (0) to Arabic (6), then on to Thai (17).
  await waitFor("DugmeKuhinja");
  // The first launch's tour hides the side buttons until it is skipped.
  if (await active("DugmmeSkip")) { await tap("DugmmeSkip"); await sleep(1000); }
  for (const [language, presses] of [["arabic", 6], ["thai", 11]]) {
    await tap("DugmeSettings");
    await waitFor("DuggmmeJezik");
    for (let i = 0; i < presses; ++i) { await tap("DuggmmeJezik"); await sleep(250); }
    await sleep(800);
    await page.screenshot({ path: `${out}-${language}.png` });
    await tap("DuugmmeClose");
    await sleep(800);
    if (await active("DugmeKuhinja")) await tap("DugmeKuhinja");
    await sleep(1500);
    await page.screenshot({ path: `${out}-${language}-kitchen.png` });
    console.log(`screenshots: ${out}-${language}.png, ${out}-${language}-kitchen.png`);
  }
} finally {
  await browser.close();
  server.close();
}
