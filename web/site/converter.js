// The main window's handlers: Form_Load, Run_Click (Calculate, also on
// Enter in any entry control), Clear_Click and Help_Click. The window
// reads its six texts, lets the engine compute, and applies the one
// outcome; it computes nothing itself. What it writes, a screen reader
// says once, from the page's status.

import * as names from './built/names.js';
import { ErrorBox, HelpWindow } from './dialogs.js';
import { ScaleList } from './scale_list.js';

export class Converter {
  #document;
  #engine;
  #entryNames;
  #controls = {};
  #scaleIn;
  #scaleOut;
  #status;
  #errorBox;
  #helpWindow = null;

  constructor(document, engine) {
    this.#document = document;
    this.#engine = engine;
    // The six entry controls by the engine's own names for them.
    this.#entryNames = engine.controls;
    for (const name of this.#entryNames) {
      this.#controls[name] = document.getElementById(name);
    }
    this.#scaleIn = new ScaleList(this.#controls[names.ScaleIn]);
    this.#scaleOut = new ScaleList(this.#controls[names.ScaleOut]);
    this.#status = document.getElementById(names.Status);
  }

  // The window's commands, from now on. translation: the page's language
  // other than English, if it has one (translation.js), which the
  // failures' messages are shown in.
  listen(translation = null) {
    const document = this.#document;
    this.#errorBox = new ErrorBox(document, this.#engine.messages, translation);
    document.getElementById(names.Run).addEventListener('click', () => this.runClick());
    document.getElementById(names.Clear).addEventListener('click', () => this.clearClick());
    document.getElementById(names.Help).addEventListener('click', () => this.helpClick());
    // Run is the default button: Enter in a field or a list calculates. A
    // button with the focus takes its own Enter, and a scale list whose
    // items are down takes it to pick one.
    document.getElementById(names.F4N).addEventListener('keydown', (event) => {
      if (
        event.key === 'Enter' &&
        !event.isComposing &&
        !event.altKey &&
        !event.ctrlKey &&
        !event.metaKey &&
        !event.shiftKey &&
        this.#entryNames.includes(event.target.id)
      ) {
        // Also keeps the key from reaching the box that a failed run
        // opens, whose OK would take it.
        event.preventDefault();
        this.runClick();
      }
    });
  }

  // The lists' items, each unit list at the engine's first unit. Returns
  // a promise of the moment the unit lists are a screen reader's too
  // (quietly, below).
  formLoad() {
    const { scales, findScale, units, startUnit } = this.#engine.lists;
    this.#scaleIn.setItems(scales);
    this.#scaleOut.setItems([...scales, ...findScale]);
    const unitLists = [this.#controls[names.UnitsIn], this.#controls[names.UnitsOut]];
    const given = quietly(unitLists);
    for (const unitList of unitLists) {
      unitList.append(...units.map((unit) => new Option(unit, unit)));
      unitList.value = startUnit[0];
    }
    return given;
  }

  runClick() {
    const entries = {};
    for (const name of this.#entryNames) {
      // A unit list with no item selected gives the empty text.
      entries[name] = this.#controls[name].value;
    }
    const outcome = this.#engine.calculate(entries);
    if (outcome.writes !== undefined) {
      const written = this.#controls[outcome.writes];
      written.value = outcome.text;
      // From its first character, however long: a field with the focus
      // would keep the scrolling of the longer text it held.
      written.scrollLeft = 0;
      // In sight, also on a phone whose keyboard hides half the page.
      written.scrollIntoView({ block: 'nearest' });
      this.#tell(written, outcome.text);
    } else {
      this.#errorBox.show(outcome.fails, this.#controls[outcome.focus]);
    }
  }

  // Said once by a screen reader, the focus where it was: the control's
  // name and the text written ("Result 20.0") into the status, a polite
  // live region. Each result is one change of the status's text, from one
  // text to another. A text it already holds would not be told again, so
  // the same result as the last alternates with itself and a no-break
  // space, which nothing says (and Orca drops a text equal to the last one
  // it was told). And it holds a no-break space from the start: a status
  // that goes from empty to a text also gains a child, which a screen
  // reader may tell a second time.
  #tell(control, text) {
    const said = [control.getAttribute('aria-label'), text].filter(Boolean).join(' ');
    const held = this.#status.firstChild;
    held.data = held.data === said ? `${said}\u00a0` : said;
  }

  clearClick() {
    this.#controls[names.ValueIn].value = '0';
    this.#controls[names.ValueOut].value = '0';
  }

  helpClick() {
    this.#helpWindow ??= new HelpWindow(this.#document);
    this.#helpWindow.show();
  }
}

// Chromium tells assistive technology that a <select>'s chosen item has
// just been selected when its accessibility first takes the list in with
// an item chosen, whether the item came with the page or from a script;
// as the page loads, Orca then reads the list out as if the focus had gone
// to it, and turns to focus mode. A list that is inert at that moment is
// taken in without it, and nothing is told as it stops being inert. So the
// lists are filled inert, while the page still loads, and stay so until it
// has loaded, been drawn twice since and a moment more has passed: Chromium
// brings its accessibility up to date with the load as it draws the next
// frame, but only once the browser has taken its update before, which may
// keep it waiting while the page loads. Or until the first key or pointer,
// which must reach them. Not a pointer's move: Chromium sends one as the
// page is first laid out under a pointer that rests where the page comes,
// before its accessibility has the lists. Resolves once they are no longer
// inert.
// Past the frames after the load, how long the lists wait on, in
// milliseconds: room for the browser to take Chromium's update before the
// load's, which it may be slow to do while a screen reader takes in the
// page that comes.
const Moment = 300;

function quietly(lists) {
  const window = lists[0].ownerDocument.defaultView;
  for (const list of lists) {
    list.inert = true;
  }
  return new Promise((resolve) => {
    const inputs = ['keydown', 'pointerdown'];
    let timer;
    const give = () => {
      window.clearTimeout(timer);
      for (const type of inputs) {
        window.removeEventListener(type, give, true);
      }
      for (const list of lists) {
        list.inert = false;
      }
      resolve();
    };
    for (const type of inputs) {
      window.addEventListener(type, give, true);
    }
    const settle = () =>
      window.requestAnimationFrame(() =>
        window.requestAnimationFrame(() => {
          timer = window.setTimeout(give, Moment);
        }),
      );
    if (window.document.readyState === 'complete') {
      settle();
    } else {
      window.addEventListener('load', settle, { once: true });
    }
  });
}
