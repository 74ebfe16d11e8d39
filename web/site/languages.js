// Which language the page speaks, one rule for the page and its service
// worker (the build merges this module into both): the first of the
// browser's languages that the site has a catalogue for, a regional
// variant ("de-AT") taken as its language ("de"). English, the page's own,
// wins where it comes first, and so does any list without a language the
// site has.
//
//   chosenLanguage(['de', 'ja'], ['de-AT', 'en']) -> 'de'
//   chosenLanguage(['de', 'ja'], ['en-GB', 'de']) -> null (English)

const English = 'en';

// The code of the catalogue to load, of codes (as the site names them),
// or null for English; wanted is the browser's list, first choice first.
export function chosenLanguage(codes, wanted) {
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
