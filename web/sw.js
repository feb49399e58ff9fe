// Keeps the game playable offline: the page, its program, its data and its icons are
// cached on the first visit and served from the cache after that. The cache is named
// after the build (scripts/web/build.sh writes the version below), so a new build
// fills a new cache and removes the old one once it takes over. Saved games live in
// IndexedDB and localStorage, which this worker never touches.
const version = "@VERSION@";
const cacheName = "purrlo-" + version;
const files = ["./", "index.html", "index.js", "index.wasm", "index.data", "manifest.webmanifest",
               "icons/icon-180.png", "icons/icon-192.png", "icons/icon-512.png", "icons/icon.svg"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((f) => new Request(f, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("purrlo-") && n !== cacheName)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cached copy when there is one (ignoring the query, as the page asks by plain
// names), else the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
