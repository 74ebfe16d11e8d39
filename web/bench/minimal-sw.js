// The minimal page's service worker, for its return visits: the page and
// its photograph kept at install, every request answered from that cache
// first. What any offline page does at the least, to measure the site's own
// worker against.
const Files = ['./', 'photo/apron-jet.jpg', 'photo/apron-jet@2x.jpg'];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open('minimal')
      .then((cache) => cache.addAll(Files))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  event.respondWith(caches.match(event.request).then((cached) => cached ?? fetch(event.request)));
});
