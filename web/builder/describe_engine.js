// Prints the engine module's description of itself as JSON, read by name
// as the page reads it at start: its entry controls, lists, failures'
// messages by kind and their catalogue context. The build takes the names
// the page refers to from it (names.py).
//
//   node web/builder/describe_engine.js build-web/web/wasm/tavrel.wasm

import { readFileSync } from 'node:fs';
import { engineFromBytes } from '../site/engine.js';

const engine = engineFromBytes(readFileSync(process.argv[2]));
process.stdout.write(
  JSON.stringify({
    controls: engine.controls,
    lists: engine.lists,
    messages: engine.messages,
    failureContext: engine.failureContext,
  }),
);
