// The page's service worker, for a page served over https (or from the loopback): it keeps the
// page, its manifest and its icon, so that the page added to a home screen opens offline. The
// page's build writes the cache's name with the page's own digest, so that a new page replaces
// what an older one kept.
"use strict";
const kCache = "monge-circles-@DIGEST@";
const kKept = ["monge-circles.html", "monge-circles.webmanifest", "monge-circles-icon.svg"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kKept)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("monge-circles-") && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The network first, so that a new page reaches its reader; what was kept when there is none.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith(fetch(request).catch(() =>
    caches.open(kCache).then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((kept) => kept || Response.error())));
});
