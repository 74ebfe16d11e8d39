// Starts the page: the engine, the window's Form_Load, the page's
// language, then the window's commands. The moment the window can
// calculate is marked 'tavrel-ready' for tests and benchmarks; the moment
// every control also takes keys and is a screen reader's, which comes
// after, 'tavrel-settled' (converter.js says why it comes later).
//
// The build merges this module with every module it imports and writes
// them into the page, with the engine's bytes beside (web/builder): a module
// script runs once the page is parsed, before the browser first lays it
// out, and everything it needs is already there. Each request for a file
// would queue its answer behind that layout and the first paint.
//
// built/names.js is the build's: the names of the page's elements, files
// and contexts, taken from the windows' designs, the page's skeleton and
// the engine (web/builder/names.py).

import * as names from './built/names.js';
import { Converter } from './converter.js';
import { carriedEngine } from './engine.js';
import { chosenLanguage } from './languages.js';

// Another language than English comes with its module and catalogue,
// asked for before the engine is compiled; English asks for neither. The
// URL keeps esbuild from merging the module into this one. Without them,
// English.
const language = chosenLanguage(names.Languages, navigator.languages);
const translating =
  language &&
  import(new URL(names.TranslationModule, import.meta.url).href)
    .then(({ loadTranslation }) => loadTranslation(language))
    .catch((error) => console.error(error));
const engine = carriedEngine(document.getElementById(names.engine));
// The lists get their items before anything is awaited, while the page
// still loads, for a screen reader to take them in quietly (converter.js).
const converter = new Converter(document, engine);
const settled = converter.formLoad();
const translation = translating && (await translating);
// The "Error" box's OK says Qt's own word for OK, as the desktop's does.
translation?.apply(document, { [names.ErrorOK]: names.ButtonsContext });
converter.listen(translation);
performance.mark('tavrel-ready');
settled.then(() => performance.mark('tavrel-settled'));

// Once the page is up, the service worker keeps the site for the next
// visit, with or without a network.
if ('serviceWorker' in navigator) {
  const register = () => navigator.serviceWorker.register(names.ServiceWorker);
  if (document.readyState === 'complete') {
    register();
  } else {
    window.addEventListener('load', register, { once: true });
  }
}
