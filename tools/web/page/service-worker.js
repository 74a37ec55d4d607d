// Keeps the whole page in a cache so that it opens and plays with the network off. A new build
// gets a new cache name (the build writes its stamp below), and the old caches go.
'use strict';

const kBuild = 'BUILD_STAMP';
const kCache = 'little-helpers-' + kBuild;
const kFiles = ['./', 'index.html', 'page.js', 'little-helpers.js', 'little-helpers.wasm',
  'little-helpers.data', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cache first: the build's files never change under one stamp.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== location.origin) {
    return;
  }
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((cached) => cached || fetch(event.request)));
});
