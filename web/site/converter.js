// The main window's handlers: Form_Load, Run_Click (Calculate, also on
// Enter in any entry control), Clear_Click and Help_Click. The window
// reads its six texts, lets the engine compute, and applies the one
// outcome; it computes nothing itself.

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
  #errorBox;
  #helpWindow = null;

  // translation: the page's language other than English, if it has one
  // (translation.js), which the failures' messages are shown in.
  constructor(document, engine, translation = null) {
    this.#document = document;
    this.#engine = engine;
    // The six entry controls by the engine's own names for them.
    this.#entryNames = engine.controls;
    for (const name of this.#entryNames) {
      this.#controls[name] = document.getElementById(name);
    }
    this.#scaleIn = new ScaleList(this.#controls[names.ScaleIn]);
    this.#scaleOut = new ScaleList(this.#controls[names.ScaleOut]);
    this.#errorBox = new ErrorBox(document, engine.messages, translation);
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

  formLoad() {
    const { scales, findScale, units, startUnit } = this.#engine.lists;
    this.#scaleIn.setItems(scales);
    this.#scaleOut.setItems([...scales, ...findScale]);
    for (const unitList of [this.#controls[names.UnitsIn], this.#controls[names.UnitsOut]]) {
      unitList.append(...units.map((unit) => new Option(unit, unit)));
      unitList.value = startUnit[0];
    }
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
      // In sight, also on a phone whose keyboard hides half the page.
      written.scrollIntoView({ block: 'nearest' });
    } else {
      this.#errorBox.show(outcome.fails, this.#controls[outcome.focus]);
    }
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
