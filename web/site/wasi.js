// The engine's module is built without files, clocks or an environment,
// so whatever WASI functions it imports are never meant to run: each is a
// stub that answers "not supported", and an exit stops the call that asked
// for it.

const ENOSYS = 52;

export class EngineExit extends Error {
  constructor(code) {
    super(`The engine stopped with exit code ${code}`);
    this.code = code;
  }
}

// An import object with a stub for each WASI function the module names.
export function wasiStubs(module) {
  const stubs = {};
  for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
    if (kind !== 'function') {
      continue;
    }
    (stubs[from] ??= {})[name] = name === 'proc_exit'
      ? (code) => { throw new EngineExit(code); }
      : () => ENOSYS;
  }
  return stubs;
}
