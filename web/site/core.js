// The module: the plain C++ figure compiled to WebAssembly, with the page's figure in it as a
// Page, its records and enumerations by name (web/Bindings.cpp).
"use strict";
const createMongeModule = require("./monge-core.js");

// {core, page}: the module once it is made, and the page's one figure in it.
async function LoadCore() {
  const core = await createMongeModule();
  return { core, page: new core.Page() };
}

module.exports = { LoadCore };
