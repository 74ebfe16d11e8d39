// A scale list: a field that takes any typed text, with a list of the
// usual scales that drops down below it, all of them at once where the
// screen has room, as the desktop's scale lists do. It is the editable
// combobox of WAI-ARIA with a listbox: the focus stays in the field, the
// item the arrow keys reach is its active descendant.
//
// What is typed stays as typed: the list neither completes nor filters.
// Only picking an item (Enter on the active one, a click, Alt+Up) writes
// into the field. Enter with no active item is left to the window, where it
// calculates.

export class ScaleList {
  #field;
  #button;
  #list;
  #options = [];
  #active = -1;
  // Whether the last press came from a finger: a tap opens the list
  // without moving the focus into the field, which would raise a phone's
  // keyboard over the list.
  #touch = false;
  // The list follows its field as the page scrolls or the screen changes;
  // its own scrolling is its own.
  #follow = (event) => {
    if (event.target !== this.#list) {
      this.#place();
    }
  };
  #outside = (event) => {
    if (!this.#field.parentElement.contains(event.target)) {
      this.close();
    }
  };

  constructor(field) {
    const document = field.ownerDocument;
    this.#field = field;
    this.#list = document.getElementById(field.getAttribute('aria-controls'));
    // The arrow beside the field, for a pointer only: a screen reader
    // has the field, which says whether the list is down.
    this.#button = field.parentElement.querySelector('button');

    field.addEventListener('keydown', (event) => this.#key(event));
    // A typed key is the field's again: no item stays active.
    field.addEventListener('input', () => this.#activate(-1));
    field.addEventListener('focusout', (event) => {
      if (!field.parentElement.contains(event.relatedTarget)) {
        this.close();
      }
    });

    // Neither the button nor the list takes the focus from the field.
    for (const part of [this.#button, this.#list]) {
      part.addEventListener('pointerdown', (event) => {
        this.#touch = event.pointerType === 'touch';
      });
      part.addEventListener('mousedown', (event) => event.preventDefault());
    }
    this.#button.addEventListener('click', () => {
      if (this.isOpen) {
        this.close();
      } else {
        this.open(-1);
      }
      this.#focusField();
    });
    this.#list.addEventListener('click', (event) => {
      const option = event.target.closest('[role="option"]');
      if (option) {
        this.#pick(this.#options.indexOf(option));
        this.#focusField();
      }
    });
  }

  // The items, in their order, each a text the field can take.
  setItems(items) {
    this.#options = items.map((item, index) => {
      const option = this.#list.ownerDocument.createElement('li');
      option.id = `${this.#list.id}-${index}`;
      option.setAttribute('role', 'option');
      option.setAttribute('aria-selected', 'false');
      option.textContent = item;
      return option;
    });
    this.#list.replaceChildren(...this.#options);
  }

  get isOpen() {
    return !this.#list.hidden;
  }

  // Drops the list down with the item at index active (-1: none).
  open(active) {
    if (!this.isOpen) {
      this.#list.hidden = false;
      this.#expanded(true);
      this.#place();
      const window = this.#field.ownerDocument.defaultView;
      window.addEventListener('resize', this.#follow);
      window.addEventListener('scroll', this.#follow, { capture: true, passive: true });
      window.visualViewport?.addEventListener('resize', this.#follow);
      this.#field.ownerDocument.addEventListener('pointerdown', this.#outside, { capture: true });
    }
    this.#activate(active);
  }

  close() {
    if (!this.isOpen) {
      return;
    }
    this.#activate(-1);
    this.#list.hidden = true;
    this.#expanded(false);
    const window = this.#field.ownerDocument.defaultView;
    window.removeEventListener('resize', this.#follow);
    window.removeEventListener('scroll', this.#follow, { capture: true });
    window.visualViewport?.removeEventListener('resize', this.#follow);
    this.#field.ownerDocument.removeEventListener('pointerdown', this.#outside, { capture: true });
  }

  #key(event) {
    if (event.isComposing || event.ctrlKey || event.metaKey) {
      return;
    }
    const last = this.#options.length - 1;
    const handled = () => {
      event.preventDefault();
      event.stopPropagation();
    };
    switch (event.key) {
      case 'ArrowDown':
        if (event.altKey) {
          this.open(this.isOpen ? this.#active : -1);
        } else if (this.isOpen) {
          this.#activate(this.#active >= last ? 0 : this.#active + 1);
        } else {
          this.open(Math.max(this.#matching(), 0));
        }
        handled();
        break;
      case 'ArrowUp':
        if (event.altKey) {
          if (this.isOpen && this.#active >= 0) {
            this.#pick(this.#active);
          } else {
            this.close();
          }
        } else if (this.isOpen) {
          this.#activate(this.#active <= 0 ? last : this.#active - 1);
        } else {
          const matching = this.#matching();
          this.open(matching >= 0 ? matching : last);
        }
        handled();
        break;
      case 'Enter':
        // Picks the active item, and only that: with none, Enter goes on
        // to the window's default button.
        if (this.isOpen && this.#active >= 0 && !event.altKey && !event.shiftKey) {
          this.#pick(this.#active);
          handled();
        } else {
          this.close();
        }
        break;
      case 'Escape':
        if (this.isOpen) {
          this.close();
          handled();
        }
        break;
      default:
    }
  }

  // The item the field's text is, or -1.
  #matching() {
    return this.#options.findIndex((option) => option.textContent === this.#field.value);
  }

  #activate(index) {
    this.#options[this.#active]?.setAttribute('aria-selected', 'false');
    this.#active = index;
    const option = this.#options[index];
    if (option) {
      option.setAttribute('aria-selected', 'true');
      this.#field.setAttribute('aria-activedescendant', option.id);
      option.scrollIntoView({ block: 'nearest' });
    } else {
      this.#field.removeAttribute('aria-activedescendant');
    }
  }

  #pick(index) {
    this.#field.value = this.#options[index].textContent;
    this.close();
    const end = this.#field.value.length;
    this.#field.setSelectionRange(end, end);
  }

  #expanded(open) {
    this.#field.setAttribute('aria-expanded', String(open));
  }

  #focusField() {
    if (!this.#touch) {
      this.#field.focus();
    }
    this.#touch = false;
  }

  // Below the field, or above it where there is more room there, as tall
  // as its items where the screen has room for them and scrolled where it
  // has not. Fixed to the screen, so that no window that clips its
  // contents cuts it off.
  #place() {
    const window = this.#field.ownerDocument.defaultView;
    const field = this.#field.getBoundingClientRect();
    const view = window.visualViewport;
    const top = view ? view.offsetTop : 0;
    const bottom = top + (view ? view.height : window.innerHeight);
    const list = this.#list;
    const style = list.style;
    // From the field's start: its left edge, or its right one where the
    // page reads from the right, the list's items right-aligned there.
    if (getComputedStyle(list).direction === 'rtl') {
      style.left = '';
      style.right = `${list.ownerDocument.documentElement.clientWidth - field.right}px`;
    } else {
      style.left = `${field.left}px`;
    }
    style.minWidth = `${field.width}px`;
    const below = bottom - field.bottom;
    const above = field.top - top;
    // All of its items, whatever the height it has now.
    const wanted = list.scrollHeight + list.offsetHeight - list.clientHeight;
    if (wanted > below && above > below) {
      style.top = '';
      style.bottom = `${list.ownerDocument.documentElement.clientHeight - field.top}px`;
      style.maxHeight = `${above}px`;
    } else {
      style.top = `${field.bottom}px`;
      style.bottom = '';
      style.maxHeight = `${below}px`;
    }
  }
}
