// The game's service worker. It keeps every file of this version of the site, so that after one
// visit the game starts and plays without a network, and answers the page from them. web/pack.mjs
// writes in the version and the files; a new version replaces the old one's files.
"use strict";

const VERSION = "@VERSION@";
const FILES = ["@FILES@"];
const CACHE = `zalmoa-${VERSION}`;

self.addEventListener("install", (event) => {
  // Each file is asked of the server again: a copy the browser kept from an older version must not
  // go into this one, and an unchanged file costs only a short "not modified".
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("zalmoa-") && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  // The page's address, with whatever options, is the page.
  const isPage = request.mode === "navigate" &&
    (url.pathname === scope.pathname || url.pathname === `${scope.pathname}index.html`);
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(isPage ? new URL("index.html", scope).href : request, { ignoreSearch: isPage }))
    .then((kept) => kept ?? fetch(request)));
});
