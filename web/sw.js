// Keeps the page's files so that a second visit starts without the network.
// The cache is named after the build: a new build is fetched once, then the
// old cache goes.
const CACHE = 'makeover-@VERSION@';
const FILES = ['./', 'index.html', 'page.js', 'page.css', 'makeover.js', 'makeover.wasm', 'makeover.data',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith('makeover-') && n !== CACHE).map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page's own files from the cache, the query left aside (the page takes
// its options there); anything else, and a file not yet cached, from the network.
self.addEventListener('fetch', event => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then(cache => cache.match(event.request, {ignoreSearch: true}))
    .then(hit => hit || fetch(event.request)));
});
