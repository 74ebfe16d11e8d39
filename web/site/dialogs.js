// The two windows the main window opens: the modal "Error" box and the
// help window.

import * as names from './built/names.js';

// The message box: the page takes no input until OK (or Esc) closes it;
// then the focus goes to the control at fault, once the box is gone, so
// that it lands in the window. It is shown a kind of failure, which it
// says in the page's language: messages gives each kind's English
// message, the key of its translation.
export class ErrorBox {
  #dialog;
  #message;
  #messages;
  #translation;
  #atFault = null;

  constructor(document, messages, translation = null) {
    this.#messages = messages;
    this.#translation = translation;
    this.#dialog = document.getElementById(names.ErrorDialog);
    this.#message = document.getElementById(names.ErrorMessage);
    document.getElementById(names.ErrorOK).addEventListener('click', () => this.#dismiss());
    // Esc: the same as OK, the focus moved at once rather than after the
    // browser's own close, which would first put it back on the button
    // that ran the command.
    this.#dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      this.#dismiss();
    });
  }

  // kind: the failure's, as the engine names it.
  show(kind, control) {
    const message = this.#messages[kind];
    this.#message.textContent = this.#translation?.text(names.FailureContext, message) ?? message;
    this.#dialog.dataset.failure = kind;
    this.#atFault = control;
    this.#dialog.showModal();
  }

  #dismiss() {
    this.#dialog.close();
    // Whole in sight: focus() may leave a field partly hidden, by the
    // screen's edge or a phone's keyboard.
    this.#atFault?.focus();
    this.#atFault?.scrollIntoView({ block: 'nearest' });
    this.#atFault = null;
  }
}

// The help window beside the main one, both usable: there is one at most,
// shown again by a further Help, closed by Close, Enter or Esc.
//
// Where the screen has room for both, the two windows stand side by side
// (the page's style says how, for the class "help-beside" on its body);
// where it has not, the help window stands where the style puts it alone:
// on a phone's screen over the whole page, the window under it out of
// reach until the help is closed.
export class HelpWindow {
  #document;
  #dialog;
  #main;
  #close;

  constructor(document) {
    this.#document = document;
    this.#dialog = document.getElementById(names.HelpForm);
    this.#main = document.getElementById(names.Converter);
    this.#close = document.getElementById(names.Close);
    this.#close.addEventListener('click', () => this.#dialog.close());
    this.#dialog.addEventListener('close', () => {
      document.body.classList.remove('help-beside');
      document.defaultView.removeEventListener('resize', this.#placeBeside);
    });
    this.#dialog.addEventListener('keydown', (event) => {
      // Close is both the default and the cancel button; Enter on Close
      // itself presses it.
      if (event.key === 'Escape' || (event.key === 'Enter' && event.target !== this.#close)) {
        event.preventDefault();
        this.#dialog.close();
      }
    });
  }

  show() {
    if (!this.#dialog.open) {
      this.#dialog.show();
      this.#placeBeside();
      this.#document.defaultView.addEventListener('resize', this.#placeBeside);
      // Opened afresh: from the top, as designed.
      this.#dialog.scrollTop = 0;
    }
    this.#close.focus();
  }

  // Side by side if, so laid out, each window lies whole on the screen and
  // neither over the other.
  // A field, so that it is one function to add and remove as a listener.
  #placeBeside = () => {
    const classes = this.#document.body.classList;
    classes.add('help-beside');
    const main = this.#main.getBoundingClientRect();
    const help = this.#dialog.getBoundingClientRect();
    const width = this.#document.documentElement.clientWidth;
    const apart = help.left >= main.right || help.right <= main.left;
    classes.toggle(
      'help-beside',
      apart && Math.min(main.left, help.left) >= 0 && Math.max(main.right, help.right) <= width,
    );
  };
}
