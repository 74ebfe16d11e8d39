// Runs a wasm32-wasi program under Node.js, as a native program runs:
//   node run-wasi.mjs program.wasm [arguments...]
// Its standard output and error are the process's, its exit status is the
// process's, and it sees no file and no environment variable.
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
const wasi = new WASI({ version: 'preview1', args: [program, ...args], env: {}, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
process.exitCode = wasi.start(instance);
