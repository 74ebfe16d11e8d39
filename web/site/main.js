// Starts the page: the engine, then the window's Form_Load. The moment the
// window can calculate is marked 'tavrel-ready' for tests and benchmarks.

import { loadEngine } from './engine.js';
import { Converter } from './converter.js';

const engine = await loadEngine(new URL('tavrel.wasm', import.meta.url));
new Converter(document, engine).formLoad();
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
