// The Calculate command, run by the engine compiled to WebAssembly
// (web/wasm/tavrel_web.cpp): six texts in, one outcome out.
//
//   const engine = await loadEngine(new URL('tavrel.wasm', import.meta.url));
//   (or compileEngine(url) first, then startEngine(module))
//   engine.calculate({ ScaleIn: '1/48', ScaleOut: '1/24', UnitsIn: 'mm',
//                      UnitsOut: 'mm', ValueIn: '10', ValueOut: '0' })
//     -> { writes: 'ValueOut', text: '20.0' }
//   ... ValueIn: 'abc' ...
//     -> { fails: 'Invalid Value to Convert From', focus: 'ValueIn' }

// The module's lists, by number; the last names the entry controls in the
// order the module numbers them.
const Lists = { scales: 0, findScale: 1, units: 2, startUnit: 3, controls: 4 };

const Fails = 1;

// The module is built without files, clocks or an environment, so whatever
// WASI functions it imports are never meant to run: each is a stub that
// answers "not supported" (ENOSYS), and an exit stops the call that asked.
const ENOSYS = 52;

export class EngineExit extends Error {
  constructor(code) {
    super(`The engine stopped with exit code ${code}`);
    this.code = code;
  }
}

// An import object with a stub for each function the module imports.
function stubs(module) {
  const imports = {};
  for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
    if (kind === 'function') {
      (imports[from] ??= {})[name] = name === 'proc_exit'
        ? (code) => { throw new EngineExit(code); }
        : () => ENOSYS;
    }
  }
  return imports;
}

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export async function loadEngine(url) {
  return startEngine(await compileEngine(url));
}

// The engine's module, compiled while it downloads. A server that sends
// it under another type than application/wasm gets it compiled once it is
// all there.
export async function compileEngine(url) {
  const response = await fetch(url);
  if (!response.ok) {
    throw new Error(`${url}: ${response.status} ${response.statusText}`);
  }
  if (response.headers.get('Content-Type')?.split(';')[0].trim() === 'application/wasm') {
    return WebAssembly.compileStreaming(response);
  }
  return WebAssembly.compile(await response.arrayBuffer());
}

// The engine from its compiled module.
export async function startEngine(module) {
  const instance = await WebAssembly.instantiate(module, stubs(module));
  instance.exports._initialize();
  return new Engine(instance.exports);
}

class Engine {
  #exports;
  #bytes = new Uint8Array(0);
  #controls;

  constructor(exports) {
    this.#exports = exports;
    this.#controls = this.#list(Lists.controls);
  }

  // The names of the six entry controls, which calculate takes its texts by.
  get controls() {
    return [...this.#controls];
  }

  calculate(entries) {
    for (let index = 0; index < this.#controls.length; ++index) {
      this.#enter(index, entries[this.#controls[index]]);
    }
    const at = this.#exports.tavrel_calculate() >>> 0;
    const [kind, control, controlLength, text, textLength] = new Uint32Array(this.#memory().buffer, at, 5);
    const name = this.#text(control, controlLength);
    const said = this.#text(text, textLength);
    return kind === Fails ? { fails: said, focus: name } : { writes: name, text: said };
  }

  // The items the lists offer, in their order: scales (both scale lists),
  // findScale (what ScaleOut offers after them), units (both unit lists),
  // startUnit (the one unit both lists start at) and controls (the names
  // of the six entry controls).
  get lists() {
    const lists = {};
    for (const [name, list] of Object.entries(Lists)) {
      lists[name] = this.#list(list);
    }
    return lists;
  }

  #list(list) {
    const items = [];
    for (let index = 0; ; ++index) {
      const at = this.#exports.tavrel_item(list, index) >>> 0;
      if (at === 0) {
        return items;
      }
      const [text, length] = new Uint32Array(this.#memory().buffer, at, 2);
      items.push(this.#text(text, length));
    }
  }

  // The module's memory as bytes, seen afresh whenever it has grown.
  #memory() {
    const buffer = this.#exports.memory.buffer;
    if (this.#bytes.buffer !== buffer) {
      this.#bytes = new Uint8Array(buffer);
    }
    return this.#bytes;
  }

  // Entries are short and nearly always ASCII, one byte a character, which
  // a loop copies faster than an encoder call; any other text is encoded.
  #enter(index, text) {
    const at = this.#exports.tavrel_entry(index, text.length) >>> 0;
    const bytes = this.#memory();
    for (let i = 0; i < text.length; ++i) {
      const code = text.charCodeAt(i);
      if (code >= 0x80) {
        this.#enterUtf8(index, text);
        return;
      }
      bytes[at + i] = code;
    }
  }

  #enterUtf8(index, text) {
    // UTF-8 takes at most three bytes for each UTF-16 unit; the room is
    // then cut to what the text took.
    const room = text.length * 3;
    const at = this.#exports.tavrel_entry(index, room) >>> 0;
    const { written } = encoder.encodeInto(text, this.#memory().subarray(at, at + room));
    this.#exports.tavrel_entry(index, written);
  }

  #text(at, length) {
    const bytes = this.#memory();
    let text = '';
    for (let i = 0; i < length; ++i) {
      const byte = bytes[at + i];
      if (byte >= 0x80) {
        return decoder.decode(bytes.subarray(at, at + length));
      }
      text += String.fromCharCode(byte);
    }
    return text;
  }
}
