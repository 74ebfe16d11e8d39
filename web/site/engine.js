// The Calculate command, run by the engine compiled to WebAssembly
// (web/wasm/tavrel_web.cpp): six texts in, one outcome out.
//
//   const engine = await loadEngine(new URL('tavrel.wasm', import.meta.url));
//   engine.calculate({ ScaleIn: '1/48', ScaleOut: '1/24', UnitsIn: 'mm',
//                      UnitsOut: 'mm', ValueIn: '10', ValueOut: '0' })
//     -> { writes: 'ValueOut', text: '20.0' }
//   ... ValueIn: 'abc' ...
//     -> { fails: 'Invalid Value to Convert From', focus: 'ValueIn' }

import { wasiStubs } from './wasi.js';

// The entries in the order the module numbers them.
const Entries = ['ScaleIn', 'ScaleOut', 'UnitsIn', 'UnitsOut', 'ValueIn', 'ValueOut'];

// The module's lists, by number.
const Lists = { scales: 0, findScale: 1, units: 2, startUnit: 3 };

const Fails = 1;

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export async function loadEngine(url) {
  const module = await WebAssembly.compileStreaming(fetch(url));
  const instance = await WebAssembly.instantiate(module, wasiStubs(module));
  instance.exports._initialize();
  return new Engine(instance.exports);
}

class Engine {
  #exports;

  constructor(exports) {
    this.#exports = exports;
  }

  calculate(entries) {
    const exports = this.#exports;
    for (let index = 0; index < Entries.length; ++index) {
      const text = entries[Entries[index]];
      // UTF-8 takes at most three bytes for each UTF-16 unit; the room is
      // then cut to what the text took.
      const room = text.length * 3;
      const at = exports.tavrel_entry(index, room) >>> 0;
      const { written } = encoder.encodeInto(text, new Uint8Array(exports.memory.buffer, at, room));
      exports.tavrel_entry(index, written);
    }
    const [kind, control, controlLength, text, textLength] =
      new Uint32Array(exports.memory.buffer, exports.tavrel_calculate() >>> 0, 5);
    const name = this.#text(control, controlLength);
    const said = this.#text(text, textLength);
    return kind === Fails ? { fails: said, focus: name } : { writes: name, text: said };
  }

  // The items the lists offer, in their order: scales (both scale lists),
  // findScale (what ScaleOut offers after them), units (both unit lists)
  // and startUnit (the one unit both lists start at).
  get lists() {
    const lists = {};
    for (const [name, list] of Object.entries(Lists)) {
      lists[name] = [];
      for (let index = 0; ; ++index) {
        const at = this.#exports.tavrel_item(list, index) >>> 0;
        if (at === 0) {
          break;
        }
        const [text, length] = new Uint32Array(this.#exports.memory.buffer, at, 2);
        lists[name].push(this.#text(text, length));
      }
    }
    return lists;
  }

  #text(at, length) {
    return decoder.decode(new Uint8Array(this.#exports.memory.buffer, at, length));
  }
}
