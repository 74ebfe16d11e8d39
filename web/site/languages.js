// Which language the page speaks: the first of the browser's languages
// that the site has a catalogue for (the build lists their codes on the
// page's root element), a regional variant ("de-AT") taken as its
// language ("de"). English, the page's own, wins where it comes first, and
// so does any list without a language the site has.

const English = 'en';

// The code of the catalogue to load, or null for English.
export function pageLanguage(root, wanted) {
  const codes = (root.dataset.languages ?? '').split(' ').filter(Boolean);
  const known = new Map(codes.map((code) => [code.toLowerCase(), code]));
  for (const tag of wanted ?? []) {
    const lower = tag.toLowerCase();
    const language = lower.split('-')[0];
    if (language === English) {
      return null;
    }
    const code = known.get(lower) ?? known.get(language);
    if (code) {
      return code;
    }
  }
  return null;
}
