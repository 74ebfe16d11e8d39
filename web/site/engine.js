// The Calculate command, run by the engine compiled to WebAssembly
// (web/wasm/tavrel_web.cpp): six texts in, one outcome out.
//
//   const engine = await loadEngine(new URL('tavrel.wasm', import.meta.url));
//   or from the module's bytes written into the page:
//   const engine = carriedEngine(document.getElementById('engine'));
//   engine.calculate({ ScaleIn: '1/48', ScaleOut: '1/24', UnitsIn: 'mm',
//                      UnitsOut: 'mm', ValueIn: '10', ValueOut: '0' })
//     -> { writes: 'ValueOut', text: '20.0' }
//   ... ValueIn: 'abc' ...
//     -> { fails: 'InvalidValueFrom', focus: 'ValueIn' }
//   engine.messages.InvalidValueFrom -> the English message of that kind
//
// The lists, the controls' names, the failures' kinds and messages are the
// module's own, which it describes once, by name. The build reads the same
// description (web/builder/describe_engine.js), so this module runs in
// Node.js as well as in the page.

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
      imports[from] ??= {};
      imports[from][name] =
        name === 'proc_exit'
          ? (code) => {
              throw new EngineExit(code);
            }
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
async function compileEngine(url) {
  const response = await fetch(url);
  if (!response.ok) {
    throw new Error(`${url}: ${response.status} ${response.statusText}`);
  }
  if (response.headers.get('Content-Type')?.split(';')[0].trim() === 'application/wasm') {
    return WebAssembly.compileStreaming(response);
  }
  return WebAssembly.compile(await response.arrayBuffer());
}

// The engine from its compiled module. The module is small enough that
// the browser instantiates it at once, on the page's own thread.
function startEngine(module) {
  const instance = new WebAssembly.Instance(module, stubs(module));
  instance.exports._initialize();
  return new Engine(instance.exports);
}

// The engine from a data block of the page (<script type="application/wasm">)
// that holds the module's bytes in base64, compiled and started at once:
// no request, and nothing left to wait for (main.js says why).
export function carriedEngine(block) {
  return engineFromBytes(fromBase64(block.textContent));
}

// The engine from the module's bytes, compiled and started at once.
export function engineFromBytes(bytes) {
  return startEngine(new WebAssembly.Module(bytes));
}

function fromBase64(text) {
  // Browsers before 2025 lack Uint8Array.fromBase64.
  return Uint8Array.fromBase64?.(text) ?? Uint8Array.from(atob(text), (character) => character.charCodeAt(0));
}

class Engine {
  #exports;
  #bytes = new Uint8Array(0);
  #lists;
  #controls;
  #failures;
  #failureContext;

  constructor(exports) {
    this.#exports = exports;
    const { lists, failures, failureContext } = JSON.parse(
      decoder.decode(this.#bytesAt(exports.tavrel_interface(), exports.tavrel_interface_length())),
    );
    this.#lists = lists;
    this.#controls = lists.controls;
    this.#failures = failures;
    this.#failureContext = failureContext;
  }

  // The names of the six entry controls, which calculate takes its texts by.
  get controls() {
    return [...this.#controls];
  }

  calculate(entries) {
    for (let index = 0; index < this.#controls.length; ++index) {
      this.#enter(index, entries[this.#controls[index]]);
    }
    const exports = this.#exports;
    const writes = exports.tavrel_calculate();
    const control = this.#controls[exports.tavrel_control()];
    if (writes) {
      return { writes: control, text: this.#text(exports.tavrel_text(), exports.tavrel_text_length()) };
    }
    return { fails: this.#failures[exports.tavrel_failure()].kind, focus: control };
  }

  // The module's lists by their names (Lists in tavrel_web.cpp), each
  // with its items in their order.
  get lists() {
    return Object.fromEntries(Object.entries(this.#lists).map(([name, items]) => [name, [...items]]));
  }

  // The message the "Error" box shows for each kind of failure, in
  // English, by the kind's name.
  get messages() {
    return Object.fromEntries(this.#failures.map(({ kind, message }) => [kind, message]));
  }

  // The catalogue context the messages are translated under.
  get failureContext() {
    return this.#failureContext;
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

  #bytesAt(at, length) {
    at >>>= 0;
    return this.#memory().subarray(at, at + (length >>> 0));
  }

  #text(at, length) {
    const bytes = this.#bytesAt(at, length);
    let text = '';
    for (const byte of bytes) {
      if (byte >= 0x80) {
        return decoder.decode(bytes);
      }
      text += String.fromCharCode(byte);
    }
    return text;
  }
}
