// The module: the plain C++ figure compiled to WebAssembly, with the page's figure in it as a
// Page, its records and enumerations by name (web/Bindings.cpp), made from the wasm the page
// carries deflated (see web/tools/build-page.js).
"use strict";
const createMongeModule = require("./monge-core.js");
const wasmText = require("./monge-core-wasm.js");

// The wasm as the page's build wrote it, deflated, in base64.
async function WasmBytes() {
  const binary = atob(wasmText);
  const deflated = new Uint8Array(binary.length);
  for (let i = 0; i < deflated.length; ++i)
    deflated[i] = binary.charCodeAt(i);
  const inflated = new Blob([deflated]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
  return new Uint8Array(await new Response(inflated).arrayBuffer());
}

// {core, page}: the module once it is made, and the page's one figure in it.
async function LoadCore() {
  const core = await createMongeModule({ wasmBinary: await WasmBytes() });
  return { core, page: new core.Page() };
}

// The name of Value among Enumeration's, as the binding gave it ("" for none).
function NameOf(Enumeration, value) {
  return Object.keys(Enumeration).find((name) => name !== "values" && Enumeration[name] === value) || "";
}

module.exports = { LoadCore, NameOf };
