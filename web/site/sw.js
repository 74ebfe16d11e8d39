// Keeps the site in one cache, so that the page opens and calculates with
// the network gone: every file the page uses. (A browser keeps the app
// icons for itself when it installs the app.) The build lists those files
// (Site: the files and the cache named after their contents) and merges
// the list into this worker, so a new build is a new worker, which fills
// a new cache and drops the old one.
import { Site } from './built/site-list.js';
import { chosenLanguage } from './languages.js';

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(Site.cache);
      // Checked with the server, not taken from the HTTP cache unasked: the
      // files of this build, not older ones; the ones the page has just
      // loaded come back as "not modified", without their bytes.
      await cache.addAll([...Site.files, ...languageFiles()].map((file) => new Request(file, { cache: 'no-cache' })));
      await self.skipWaiting();
    })(),
  );
});

// The files of the language the page shows (Site.languages: by code), by
// the page's own rule. Other languages stay on the server.
function languageFiles() {
  const code = chosenLanguage(Object.keys(Site.languages), self.navigator.languages);
  return code ? Site.languages[code] : [];
}

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name !== Site.cache) {
          await caches.delete(name);
        }
      }
      await self.clients.claim();
    })(),
  );
});

// The whole cache by URL, read in one lookup when the worker first answers.
// Each lookup of the cache is a trip to the browser's storage, and the
// page asks for its files all at once: one lookup per request queued them
// behind each other, tens of milliseconds each.
let site = null;

function siteFiles() {
  site ??= caches
    .open(Site.cache)
    .then((cache) => cache.matchAll())
    .then((responses) => new Map(responses.map((response) => [response.url, response])));
  return site;
}

// The page itself, whatever page of the site is asked for.
const page = new URL('./', self.location).href;

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) {
    return;
  }
  event.respondWith(
    (async () => {
      const file = request.mode === 'navigate' ? page : url.origin + url.pathname;
      const cached = (await siteFiles()).get(file);
      return cached ? cached.clone() : fetch(request);
    })(),
  );
});
