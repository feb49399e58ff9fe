// The page's download: each of its four files raw and gzipped (level 9, as served
// packed ahead), printed one a line with the total; returns the gzipped total in bytes.
// Run alone (node tests/web/download_size.mjs build-web) it also prints the budget.
import fs from "node:fs";
import path from "node:path";
import url from "node:url";
import zlib from "node:zlib";

export const BUDGET = 2.5e6;
const mb = (n) => (n / 1e6).toFixed(2);
const kb = (n) => `${(n / 1e3).toFixed(0)} kB`.padStart(8);

export function downloadSize(dir) {
  let raw = 0, gzipped = 0;
  for (const f of ["index.html", "index.js", "index.wasm", "index.data"]) {
    const bytes = fs.readFileSync(path.join(dir, f));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    console.log(`download: ${f.padEnd(10)} ${kb(bytes.length)}, ${kb(packed)} gzipped`);
    raw += bytes.length;
    gzipped += packed;
  }
  console.log(`download: all        ${kb(raw)}, ${kb(gzipped)} gzipped: ${mb(gzipped)} MB (budget ${mb(BUDGET)} MB)`);
  return gzipped;
}

if (process.argv[1] && url.pathToFileURL(process.argv[1]).href === import.meta.url) {
  const total = downloadSize(process.argv[2] || "build-web");
  console.log(total <= BUDGET ? "download: within budget" : "download: OVER BUDGET");
}
