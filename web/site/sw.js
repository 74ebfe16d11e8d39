// Keeps the site in one cache, so that the page opens and calculates with
// the network gone: every file the page uses. (A browser keeps the app
// icons for itself when it installs the app.) The build lists those files
// in site-list.js (Site: the files and the cache named after their
// contents); a browser checks an imported script for changes as it checks
// this one, so a new build is a new worker, which fills a new cache and
// drops the old one.
importScripts('site-list.js');

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(Site.cache);
    // Checked with the server, not taken from the HTTP cache unasked: the
    // files of this build, not older ones; the ones the page has just
    // loaded come back as "not modified", without their bytes.
    await cache.addAll(Site.files.map((file) => new Request(file, { cache: 'no-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== Site.cache) {
        await caches.delete(name);
      }
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(Site.cache);
    // Any page of the site is its one page.
    const cached = request.mode === 'navigate'
      ? await cache.match('./')
      : await cache.match(request, { ignoreSearch: true });
    return cached ?? fetch(request);
  })());
});
