// A rule for the page's scripts: no number stands for a value the module names. The module gives
// its keys, buttons, primitive kinds, dashes and link problems by name (EditKey.Insert,
// PrimitiveKind.Text); a script that numbers them again, or lists their names in their order,
// keeps a second copy of the enumeration that the next value added to it silently breaks.
"use strict";

// A name that holds one of those values: a kind, a dash, a fault, a step, a key, a button, a
// problem, a fill, a turn (p.kind, pen.dash, read.problem, shape.fill).
const kHolder = /(kind|dash|fault|step|key|button|problem|fill|turn)s?$/i;
// The module's calls that take one of them first.
const kTakers = new Set(["press", "key", "turn", "setPreferred"]);

function NameOf(node) {
  if (!node)
    return "";
  if (node.type === "Identifier")
    return node.name;
  if (node.type === "MemberExpression" && !node.computed)
    return node.property.name;
  if (node.type === "Literal" && typeof node.value === "string")
    return node.value;
  return "";
}

function IsInteger(node) {
  if (node && node.type === "UnaryExpression" && node.operator === "-")
    node = node.argument;
  return Boolean(node) && node.type === "Literal" && Number.isInteger(node.value);
}

function Holds(node) {
  return kHolder.test(NameOf(node));
}

// The literal a name was declared as, or null.
function DeclaredAs(context, node) {
  if (node.type === "ArrayExpression" || node.type === "ObjectExpression")
    return node;
  if (node.type !== "Identifier")
    return null;
  for (let scope = context.sourceCode.getScope(node); scope; scope = scope.upper) {
    const variable = scope.set.get(node.name);
    if (variable) {
      const definition = variable.defs[0];
      const init = definition && definition.node && definition.node.init;
      return init && (init.type === "ArrayExpression" || init.type === "ObjectExpression") ? init : null;
    }
  }
  return null;
}

module.exports = {
  meta: {
    type: "problem",
    docs: { description: "no number stands for a value the module names" },
    // Names: every name the module gives a value (see web/BoundNames.h).
    schema: [{
      type: "object",
      properties: { names: { type: "array", items: { type: "string" } } },
      additionalProperties: false,
    }],
    messages: {
      compared: "{{name}} is compared with the number {{number}}: compare it with the module's value by name",
      position: "{{name}} is used as a position in a list: look its words up by the module's value",
      numbered: "the values of this object number an enumeration again: use the module's values by name",
      listed: "these names list an enumeration in its order: use the module's values by name",
      passed: "{{callee}}() is given the number {{number}}: give it the module's value by name",
    },
  },
  create(context) {
    const valueNames = new Set((context.options[0] || {}).names || []);
    const compared = (node, named, number) =>
      context.report({ node, messageId: "compared", data: { name: NameOf(named), number: context.sourceCode.getText(number) } });
    return {
      BinaryExpression(node) {
        if (!["===", "!==", "==", "!="].includes(node.operator))
          return;
        if (IsInteger(node.right) && Holds(node.left))
          compared(node, node.left, node.right);
        else if (IsInteger(node.left) && Holds(node.right))
          compared(node, node.right, node.left);
      },
      SwitchStatement(node) {
        if (!Holds(node.discriminant))
          return;
        for (const branch of node.cases)
          if (IsInteger(branch.test))
            compared(branch, node.discriminant, branch.test);
      },
      MemberExpression(node) {
        if (node.computed && Holds(node.property) && DeclaredAs(context, node.object))
          context.report({ node, messageId: "position", data: { name: NameOf(node.property) } });
      },
      ObjectExpression(node) {
        const values = node.properties.map((p) => (p.type === "Property" ? p.value : null));
        if (values.length >= 3 && values.every((v) => IsInteger(v) && v.value >= 0) &&
            new Set(values.map((v) => v.value)).size >= 3)
          context.report({ node, messageId: "numbered" });
      },
      ArrayExpression(node) {
        const names = node.elements.filter((e) => !(e && e.type === "Literal" && e.value === null));
        if (names.length >= 3 && names.every((e) => e && e.type === "Literal" && valueNames.has(e.value)))
          context.report({ node, messageId: "listed" });
      },
      CallExpression(node) {
        const callee = NameOf(node.callee);
        if (kTakers.has(callee) && IsInteger(node.arguments[0]))
          context.report({ node, messageId: "passed", data: { callee, number: context.sourceCode.getText(node.arguments[0]) } });
      },
    };
  },
};
