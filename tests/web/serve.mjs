// A static file server for build-web/ on 127.0.0.1 (the page needs http for its wasm).
// Files go out compressed when the browser takes it (brotli, else gzip), each packed
// once and kept while the file stays the same.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".png": "image/png",
  ".svg": "image/svg+xml",
};
const alreadyPacked = new Set([".png"]);

const packed = new Map();  // file -> { stamp, br, gzip }
function packedBody(file, stat, data, encoding) {
  const stamp = `${stat.mtimeMs}:${stat.size}`;
  let entry = packed.get(file);
  if (!entry || entry.stamp !== stamp) packed.set(file, entry = { stamp });
  if (!entry[encoding]) {
    entry[encoding] = encoding === "br"
      ? zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9,
                                                  [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length } })
      : zlib.gzipSync(data, { level: 9 });
  }
  return entry[encoding];
}

function encodingFor(req, file) {
  if (alreadyPacked.has(path.extname(file))) return null;
  const accepted = String(req.headers["accept-encoding"] || "");
  if (/\bbr\b/.test(accepted)) return "br";
  if (/\bgzip\b/.test(accepted)) return "gzip";
  return null;
}

// The page's big files are packed before the first request, which would wait otherwise.
function packAhead(root) {
  for (const name of ["index.wasm", "index.data", "index.js", "index.html"]) {
    const file = path.join(root, name);
    try { packedBody(file, fs.statSync(file), fs.readFileSync(file), "br"); } catch (e) { /* not built */ }
  }
}

export function serve(root, port = 0) {
  root = path.resolve(root);
  packAhead(root);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    let file;
    try { file = path.normalize(path.join(root, decodeURIComponent(url.pathname))); }
    catch (e) { res.writeHead(400).end(); return; }
    if (file !== root && !file.startsWith(root + path.sep)) { res.writeHead(403).end(); return; }
    if (url.pathname.endsWith("/")) file = path.join(file, "index.html");
    fs.stat(file, (err, stat) => {
      if (err || !stat.isFile()) { res.writeHead(404).end(); return; }
      fs.readFile(file, (err2, data) => {
        if (err2) { res.writeHead(404).end(); return; }
        const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                          "Cache-Control": "no-cache", "Vary": "Accept-Encoding" };
        const encoding = encodingFor(req, file);
        let body = data;
        if (encoding) {
          body = packedBody(file, stat, data, encoding);
          headers["Content-Encoding"] = encoding;
        }
        headers["Content-Length"] = body.length;
        res.writeHead(200, headers);
        res.end(req.method === "HEAD" ? undefined : body);
      });
    });
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const root = process.argv[2] || "build-web";
  const port = Number(process.argv[3] || 8080);
  const server = await serve(root, port);
  console.log(`Purrlo in the browser: http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`);
}
