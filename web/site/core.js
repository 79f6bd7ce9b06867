// The module: the plain C++ figure compiled to WebAssembly, with the page's figure in it as a
// Page, its records and enumerations by name (web/Bindings.cpp), made from the wasm the page
// carries deflated (see web/tools/build-page.js).
"use strict";
const createMongeModule = require("./monge-core.js");
const wasmText = require("./monge-core-wasm.js");
// Begun before the rest of the page's script runs: the first thing the page needs.
const compiling = CompileWasm();

// The wasm as the page's build wrote it, deflated, in base64.
function Deflated() {
  if (Uint8Array.fromBase64)
    return Uint8Array.fromBase64(wasmText);
  const binary = atob(wasmText);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < bytes.length; ++i)
    bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// The wasm compiled as it is inflated, off the page's thread, from the moment the page's script
// runs: the rest of the document is read meanwhile.
function CompileWasm() {
  const inflating = new DecompressionStream("deflate-raw");
  const writer = inflating.writable.getWriter();
  writer.write(Deflated());
  writer.close();
  const response = new Response(inflating.readable, { headers: { "Content-Type": "application/wasm" } });
  if (WebAssembly.compileStreaming)
    return WebAssembly.compileStreaming(response);
  return response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
}

// {core, page}: the module once it is made, and the page's one figure in it.
async function LoadCore() {
  const compiled = await compiling;
  const core = await createMongeModule({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled));
      return {};
    },
  });
  return { core, page: new core.Page() };
}

// The name of Value among Enumeration's, as the binding gave it ("" for none).
function NameOf(Enumeration, value) {
  return Object.keys(Enumeration).find((name) => name !== "values" && Enumeration[name] === value) || "";
}

module.exports = { LoadCore, NameOf };
