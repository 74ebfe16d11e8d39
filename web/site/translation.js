// The page in another language than English, from its catalogue
// (i18n/<code>.json, written by web/builder/catalogues.py from the desktop
// program's). Loaded only when the browser asks for such a language, so
// that English costs nothing: main.js imports it by a URL the build does
// not merge.
//
// The texts the build took from the windows' designs are translated in
// place, each by its window's catalogue context (data-context): the
// elements' own texts and their accessible names. A text that is not its
// window's but Qt's own, the "Error" box's OK, is translated by the
// context main.js names for it, so that it says what the desktop's box
// says. Scales, units and numbers are data, never translated; a text the
// catalogue lacks stays English.

// Texts of these are data: the lists' items and the fields' values.
const Data = 'input, select, option, ul, li';
const Named = ['aria-label', 'alt'];

export async function loadTranslation(language) {
  const response = await fetch(new URL(`i18n/${language}.json`, import.meta.url));
  if (!response.ok) {
    throw new Error(`${response.url}: ${response.status} ${response.statusText}`);
  }
  return new Translation(language, await response.json());
}

class Translation {
  #language;
  #texts;
  #faces;
  #direction;

  constructor(language, { texts, faces, direction }) {
    this.#language = language;
    this.#texts = texts;
    this.#faces = faces;
    this.#direction = direction;
  }

  // text in the language, by its catalogue context.
  text(context, text) {
    return this.#texts[context]?.[text] ?? text;
  }

  // ownContexts: by element id, the catalogue context of an element's
  // texts where it is not its window's.
  apply(document, ownContexts = {}) {
    document.documentElement.lang = this.#language;
    // Read, and laid out, from the side the language is written from: the
    // style sheet mirrors the windows for "rtl".
    document.documentElement.dir = this.#direction;
    const own = new Map(Object.entries(ownContexts).map(([id, context]) => [document.getElementById(id), context]));
    // The letters the page's subset faces lack, in the same faces: each
    // loaded only if a text on the page needs one of its characters.
    for (const { src, weight, unicodeRange } of this.#faces) {
      document.fonts.add(
        new FontFace('Tavrel Sans', `url("${new URL(src, import.meta.url)}") format("woff2")`, {
          weight,
          unicodeRange,
          display: 'swap',
        }),
      );
    }
    for (const part of document.querySelectorAll('[data-context]')) {
      for (const element of [part, ...part.querySelectorAll('*')]) {
        const context = own.get(element) ?? part.dataset.context;
        for (const name of Named) {
          if (element.hasAttribute(name)) {
            element.setAttribute(name, this.text(context, element.getAttribute(name)));
          }
        }
        if (element.childElementCount === 0 && element.textContent && !element.matches(Data)) {
          element.textContent = this.text(context, element.textContent);
        }
      }
    }
  }
}
