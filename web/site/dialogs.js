// The two windows the main window opens: the modal "Error" box and the
// help window.

// The message box: the page takes no input until OK (or Esc) closes it;
// then the focus goes to the control at fault, once the box is gone, so
// that it lands in the window.
export class ErrorBox {
  #dialog;
  #message;
  #atFault = null;

  constructor(document) {
    this.#dialog = document.getElementById('ErrorDialog');
    this.#message = document.getElementById('ErrorMessage');
    document.getElementById('ErrorOK').addEventListener('click', () => this.#dismiss());
    // Esc: the same as OK, the focus moved at once rather than after the
    // browser's own close, which would first put it back on the button
    // that ran the command.
    this.#dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      this.#dismiss();
    });
  }

  show(message, control) {
    this.#message.textContent = message;
    this.#atFault = control;
    this.#dialog.showModal();
  }

  #dismiss() {
    this.#dialog.close();
    this.#atFault?.focus();
    this.#atFault = null;
  }
}

// The help window beside the main one, both usable: there is one at most,
// shown again by a further Help, closed by Close, Enter or Esc.
export class HelpWindow {
  #dialog;
  #close;

  constructor(document) {
    this.#dialog = document.getElementById('HelpForm');
    this.#close = document.getElementById('Close');
    this.#close.addEventListener('click', () => this.#dialog.close());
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
      // Opened afresh: from the top, as designed.
      this.#dialog.scrollTop = 0;
    }
    this.#close.focus();
  }
}
