// Starts the page: the engine, then the window's Form_Load. The moment the
// window can calculate is marked 'tavrel-ready' for tests and benchmarks.
//
// Loaded async, this runs as soon as it arrives: the build merges it with
// every module it imports into one file (web/build_site.py), so the engine's
// module starts compiling first thing, while the page is laid out.

import { compileEngine, startEngine } from './engine.js';
import { pageLanguage } from './languages.js';

const compiling = compileEngine(new URL('tavrel.wasm', import.meta.url));
// Another language than English comes with its module and catalogue,
// fetched beside the engine; English asks for neither. The URL keeps
// esbuild from merging the module into this one. Without them, English.
const language = pageLanguage(document.documentElement, navigator.languages);
const translating = language && import(new URL('translation.js', import.meta.url).href)
  .then(({ loadTranslation }) => loadTranslation(language))
  .catch((error) => console.error(error));
const { Converter } = await import('./converter.js');
if (document.readyState === 'loading') {
  await new Promise((parsed) => document.addEventListener('DOMContentLoaded', parsed, { once: true }));
}
const translation = translating && await translating;
translation?.apply(document);
new Converter(document, await startEngine(await compiling), translation).formLoad();
performance.mark('tavrel-ready');

// Once the page is up, the service worker keeps the site for the next
// visit, with or without a network.
if ('serviceWorker' in navigator) {
  const register = () => navigator.serviceWorker.register('sw.js');
  if (document.readyState === 'complete') {
    register();
  } else {
    window.addEventListener('load', register, { once: true });
  }
}
