// The page's scripts, build step, tests and benchmark under ESLint (web/eslint.config.js), and the
// rule that keeps the page's numbers from standing for the module's values, tried on the copies
// of the module's enumerations the page's scripts once kept.
//
//   node --test-reporter=spec web/test/lint.test.js
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const path = require("path");
const { ESLint, RuleTester } = require("eslint");
const rule = require("../eslint-rules/numbered-names.js");
const config = require("../eslint.config.js");

const web = path.resolve(__dirname, "..");

test("the scripts are clean under the page's ESLint configuration", async () => {
  const eslint = new ESLint({ cwd: web });
  const results = await eslint.lintFiles(["."]);
  const problems = results.flatMap((r) => r.messages.map((m) =>
    `${path.relative(web, r.filePath)}:${m.line}:${m.column} ${m.message} (${m.ruleId})`));
  assert.deepEqual(problems, []);
  // The page's own scripts are among them.
  assert.ok(results.some((r) => r.filePath.endsWith(path.join("site", "controls.js"))));
});

test("no number stands for a key, a button, a step, a fault, a kind or a dash", () => {
  const names = config.find((c) => c.rules && c.rules["page/numbered-names"]).rules["page/numbered-names"][1].names;
  // The binding's names reach the rule.
  for (const name of ["Insert", "Malformed", "Segment", "Dot", "RadiusOutOfRange", "Shaded", "TopsPlane", "PointCount"])
    assert.ok(names.includes(name), name);
  const options = [{ names }];
  const tester = new RuleTester({ languageOptions: { ecmaVersion: 2022, sourceType: "commonjs" } });
  const invalid = (code, ...messageIds) => ({ code, options, errors: messageIds.map((messageId) => ({ messageId })) });
  tester.run("numbered-names", rule, {
    valid: [
      "if (p.kind === PrimitiveKind.Text) f();",
      "switch (r.fault) { case Fault.TooLarge: break; }",
      "const key = keys.get(event.key); page.key(key, false);",
      "const buttons = new Map([[0, Button.Left], [2, Button.Right]]);",
      "const w = words.subarray(1, 15); const kind = PrimitiveKind.values[w[at.Kind]];",
      "const margins = { x: 3, y: 1 }; const languages = [\"en\", \"de\", \"fr\", \"es\"];",
      "if (event.key === \"z\" && points.length === 0) f();",
      "const entries = [\"SurfaceNone\", \"SurfaceOne\", \"SurfaceTwo\"].map(Translated);",
      "page.press(input.button(event.button), 1, 2);",
      "if (shape.fill === Fill.Shaded) proof.turn(core.ProofTurn.Left, true);",
    ],
    invalid: [
      invalid("const Kind = { Rectangle: 0, Ellipse: 1, Polygon: 2, Segment: 3, Text: 4 };", "numbered"),
      invalid("const kKeys = { \"1\": 1, \"2\": 2, \"3\": 3, ArrowLeft: 4, \"+\": 8, \"=\": 8 };", "numbered"),
      invalid("const kProblems = [\"Fine\", \"Malformed\", \"Numbering\", \"TooManyCircles\"];", "listed"),
      invalid("const kinds = [\"Rectangle\", \"Ellipse\", \"Polygon\"]; draw(kinds[p.kind]);", "listed", "position"),
      invalid("if (p.kind === 4) f();", "compared"),
      invalid("const solid = 0 !== p.pen.dash;", "compared"),
      invalid("switch (p.pen.dash) { case Dash.Solid: break; case 1: break; }", "compared"),
      invalid("const up = event.button === 2 ? 1 : 0;", "compared"),
      invalid("const names = [null, \"StepNewCircle\", \"StepMoveCircle\"]; f(names[step]);", "position"),
      invalid("f([null, \"LinkMalformed\", \"LinkNumbering\"][read.problem]);", "position"),
      invalid("api.key(5, true); page.press(0, 10, 20);", "passed", "passed"),
      invalid("if (shape.fill === 2) proof.turn(0, false);", "compared", "passed"),
      invalid("const kFills = { None: 0, Solid: 1, Shaded: 2 }; proof.setPreferred(1);", "numbered", "passed"),
    ],
  });
});
