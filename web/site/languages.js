// Which language the page speaks, one rule for the page and its service
// worker (the build merges this module into both), and the same as the
// desktop program's: the first of the browser's languages that the site
// has a catalogue for. A language wanted with its region or script gets
//   - the catalogue of its language and region where there is one;
//   - Chinese by its script: Traditional (zh-TW) for "Hant" and for
//     Taiwan, Hong Kong and Macau, Simplified (zh-CN) for the rest;
//   - else the catalogue of its language alone ("de-AT" takes "de"), or
//     the one catalogue of its language for a region ("pt" takes "pt-BR").
// English, the page's own, wins where it comes first, and so does any list
// without a language the site has.
//
//   chosenLanguage(['de', 'ja'], ['de-AT', 'en']) -> 'de'
//   chosenLanguage(['zh-CN', 'zh-TW'], ['zh-HK']) -> 'zh-TW'
//   chosenLanguage(['de', 'ja'], ['en-GB', 'de']) -> null (English)

const English = 'en';
const TraditionalRegions = ['tw', 'hk', 'mo'];

// The code of the catalogue of codes (as the site names them, "pt-BR")
// that speaks the language tag wanted; 'en' for English; null for none.
function catalogueFor(codes, wanted) {
  const named = (code) => codes.find((each) => each.toLowerCase() === code) ?? null;
  const [language, ...rest] = wanted.toLowerCase().replaceAll('_', '-').split('-');
  if (language === English) {
    return English;
  }
  const script = rest.find((subtag) => subtag.length === 4) ?? '';
  const region = rest.find((subtag) => subtag.length !== 4) ?? '';
  if (language === 'zh') {
    const traditional = script ? script === 'hant' : TraditionalRegions.includes(region);
    return named(traditional ? 'zh-tw' : 'zh-cn');
  }
  const regional = codes.filter((code) => code.toLowerCase().startsWith(`${language}-`));
  return (region && named(`${language}-${region}`)) || named(language) || (regional.length === 1 ? regional[0] : null);
}

// The code of the catalogue to load, of codes, or null for English;
// wanted is the browser's list, first choice first.
export function chosenLanguage(codes, wanted) {
  for (const tag of wanted ?? []) {
    const code = catalogueFor(codes, tag);
    if (code === English) {
      return null;
    }
    if (code) {
      return code;
    }
  }
  return null;
}
