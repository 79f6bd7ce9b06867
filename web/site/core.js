// The module: the plain C++ figure compiled to WebAssembly, with the page's figure in it as a
// Page, its records and enumerations by name (web/Bindings.cpp), made from the wasm the page
// carries as a string of one character a byte (see web/tools/build-page.js).
"use strict";
const createMongeModule = require("./monge-core.js");
const wasmText = require("./monge-core-wasm.js");

function WasmBytes() {
  const bytes = new Uint8Array(wasmText.length);
  for (let i = 0; i < bytes.length; ++i)
    bytes[i] = wasmText.charCodeAt(i);
  return bytes;
}

// {core, page}: the module once it is made, and the page's one figure in it.
async function LoadCore() {
  const core = await createMongeModule({ wasmBinary: WasmBytes() });
  return { core, page: new core.Page() };
}

// The name of Value among Enumeration's, as the binding gave it ("" for none).
function NameOf(Enumeration, value) {
  return Object.keys(Enumeration).find((name) => name !== "values" && Enumeration[name] === value) || "";
}

module.exports = { LoadCore, NameOf };
