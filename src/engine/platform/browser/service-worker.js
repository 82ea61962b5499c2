// Keeps the whole site so that after the first visit the game starts and plays with no network.
// The cache name changes with every build of these files (written by ServiceWorker.cmake).
const CACHE = 'relicyard-@CACHE_VERSION@';
const FILES = [
@KEPT_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names
                          .filter((name) => name.startsWith('relicyard-') && name !== CACHE)
                          .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

// The kept copy first; the network only for what is not kept. The page with any query string
// (?autoplay, ?seed=5) is the one page.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const request = event.request.mode === 'navigate' ? './index.html' : event.request;
  event.respondWith(caches.open(CACHE)
                        .then((cache) => cache.match(request, {ignoreSearch: true}))
                        .then((kept) => kept || fetch(event.request)));
});
