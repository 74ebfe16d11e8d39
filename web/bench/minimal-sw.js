// The minimal pages' service worker, for their return visits: every
// request answered from its cache first, and whatever it fetched kept
// there, so that from the second visit on the page and the photograph's
// rendering the browser chose come from the cache. What any offline page
// does at the least, to measure the site's own worker against.
self.addEventListener('install', () => self.skipWaiting());

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  event.respondWith(
    caches.open('minimal').then(async (cache) => {
      const cached = await cache.match(event.request);
      if (cached) {
        return cached;
      }
      const response = await fetch(event.request);
      await cache.put(event.request, response.clone());
      return response;
    }),
  );
});
