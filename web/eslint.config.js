// ESLint over the page's scripts, its build step, its tests and its benchmark: the recommended
// rules, and for the page's own scripts modules without globals whose numbers never stand for a
// value the module names.
//   cd web && npx eslint .        (make lint-web)
"use strict";
const fs = require("fs");
const path = require("path");
const js = require("@eslint/js");
const globals = require("globals");
const numberedNames = require("./eslint-rules/numbered-names.js");

// The names the binding gives the values of the module's enumerations.
const kBoundNames = Array.from(fs.readFileSync(path.join(__dirname, "BoundNames.h"), "utf8")
  .matchAll(/return "(\w+)";/g), (m) => m[1]);

module.exports = [
  { ignores: ["node_modules/**"] },
  js.configs.recommended,
  {
    languageOptions: { ecmaVersion: 2022, sourceType: "commonjs" },
    rules: { "no-var": "error", "prefer-const": "error", eqeqeq: "error", strict: ["error", "global"] },
  },
  {
    files: ["site/**/*.js"],
    languageOptions: { globals: globals.browser },
    plugins: { page: { rules: { "numbered-names": numberedNames } } },
    rules: {
      "page/numbered-names": ["error", { names: kBoundNames }],
      // A module's state stays in it; the window gets nothing from the page's scripts.
      "no-restricted-syntax": ["error", {
        selector: "AssignmentExpression[left.object.name='window']",
        message: "the page's scripts keep their state in their modules",
      }],
    },
  },
  {
    files: ["site/sw.js"],
    languageOptions: { globals: globals.serviceworker },
  },
  {
    // Node's, and the functions the tests and the benchmark run inside the page.
    files: ["tools/**/*.js", "test/**/*.js", "bench/**/*.js", "eslint-rules/**/*.js", "eslint.config.js"],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
