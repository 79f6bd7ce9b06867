// The proof in space, beside the surface where the page is wide enough and below it otherwise:
// the module's frames of it (web/PageProof.h) painted on a canvas of its own, each shape as it is
// given, its words as the surface's texts are written; turned by drags of the mouse, a pen or a
// finger and by the arrow keys while it has the focus, zoomed by the wheel, and following every
// edit of the figure. Nothing of it is made before it is first opened.
"use strict";
const Render = require("./render.js");
const Facts = require("./facts.js");
const { NameOf } = require("./core.js");

const $ = (id) => document.getElementById(id);

// Between the form and the proof, and round the proof below it.
const kGap = 8;
// The DOM's number for the main button, and how many lines a wheel's notch scrolls.
const kMainButton = 0;
const kLinesPerNotch = 3;
const kPixelsPerNotch = 100;

// Where each word of a shape lies, by the names of the module's ProofWord (Points, where its
// points begin, is also the number of words before them), and the module's kinds, fills and
// dashes by their words' values.
function Layout({ ProofWord, ProofShapeKind, ProofFill }) {
  const byValue = (Enumeration) => {
    const list = [];
    for (const value of Object.values(Enumeration))
      if (value instanceof Enumeration)
        list[value.value] = value;
    return list;
  };
  const at = {};
  for (const [name, word] of Object.entries(ProofWord))
    if (word instanceof ProofWord)
      at[name] = word.value;
  return { at, kinds: byValue(ProofShapeKind), fills: byValue(ProofFill) };
}

// The shapes out of the module's words, a typed view of its memory read before the next call
// into it.
function ReadShapes(layout, words) {
  const { at, kinds, fills } = layout;
  const shapes = [];
  let next = 1;
  for (let i = 0; i < words[0] && next + at.Points <= words.length; ++i) {
    const w = words.subarray(next, next + at.Points);
    next += at.Points;
    const shape = {
      kind: kinds[w[at.Kind]],
      fill: fills[w[at.Fill]],
      fillColor: Render.Color(w[at.FillColor]),
      pen: { shown: w[at.PenShown] !== 0, color: Render.Color(w[at.PenColor]), width: w[at.PenWidth], on: w[at.DashOn], off: w[at.DashOff] },
      radius: w[at.Radius],
      shade: {
        centre: { x: w[at.ShadeCentreX], y: w[at.ShadeCentreY] },
        radius: w[at.ShadeRadius],
        focus: { x: w[at.ShadeFocusX], y: w[at.ShadeFocusY] },
        colors: [w[at.ShadeColor1], w[at.ShadeColor2], w[at.ShadeColor3], w[at.ShadeColor4]].map(Render.Color),
      },
      points: [],
    };
    for (let p = 0; p < w[at.PointCount]; ++p, next += 2)
      shape.points.push({ x: words[next], y: words[next + 1] });
    shapes.push(shape);
  }
  return shapes;
}

// Paints the shapes in their order, each pen's width and dashes as the module made them for the
// canvas's device pixels; Facts are the module's (Proof.facts()).
function PaintShapes(context, shapes, facts, { ProofShapeKind: Kind, ProofFill: Fill }) {
  const Outline = (points, close) => {
    context.beginPath();
    points.forEach((q, i) => (i ? context.lineTo(q.x, q.y) : context.moveTo(q.x, q.y)));
    if (close)
      context.closePath();
  };
  const FillIt = (shape) => {
    if (shape.fill === Fill.Solid) {
      context.fillStyle = shape.fillColor;
    } else if (shape.fill === Fill.Shaded) {
      const s = shape.shade;
      const shade = context.createRadialGradient(s.focus.x, s.focus.y, 0, s.centre.x, s.centre.y, s.radius);
      facts.shadeStops.forEach((stop, i) => shade.addColorStop(stop, s.colors[i]));
      context.fillStyle = shade;
    } else {
      return;
    }
    context.fill();
  };
  const StrokeIt = (pen) => {
    if (!pen.shown)
      return;
    context.lineWidth = pen.width;
    context.strokeStyle = pen.color;
    context.setLineDash(pen.off > 0 ? [pen.on, pen.off] : []);
    context.stroke();
  };
  context.lineCap = "butt";
  context.lineJoin = "miter";
  for (const shape of shapes) {
    const points = shape.points;
    if (points.length === 0)
      continue;
    switch (shape.kind) {
    case Kind.Polygon:
      if (points.length < 3)
        break;
      Outline(points, true);
      FillIt(shape);
      StrokeIt(shape.pen);
      break;
    case Kind.Polyline:
      Outline(points, false);
      StrokeIt(shape.pen);
      break;
    case Kind.Dot:
      context.beginPath();
      context.arc(points[0].x, points[0].y, shape.radius, 0, 2 * Math.PI);
      FillIt(shape);
      StrokeIt(shape.pen);
      break;
    }
  }
  context.setLineDash([]);
}

// Screen is what the page shows (see app.js): the module, its figure and the page's words.
function ProofPanel(screen) {
  const { core, page, words } = screen;
  const { tr } = words;
  const panel = $("proof"), canvas = $("proof-canvas"), button = $("proof-open");
  const choice = $("proof-choice"), kind = $("proof-kind");
  const steps = $("proof-steps"), previous = $("proof-previous"), next = $("proof-next");
  const context = canvas.getContext("2d", { alpha: false });
  const layout = Layout(core);
  // The module's proof and its facts, once it is first opened.
  let proof = null;
  let facts = null;
  let drawPending = false;
  let shownLabel = "";
  let heardStep = "";
  // The picture's size in pixels of the page, and the device pixels to one of them.
  let picture = { width: 0, height: 0, ratio: 1 };
  // The words of the frame drawn last, as text primitives.
  let shownTexts = [];
  // The pointer turning the view, and where it was last.
  let turning = null;

  const IsOpen = () => !panel.hidden;
  // The choice's height, measured whether it shows or not.
  function ChoiceHeight() {
    const hidden = choice.hidden;
    choice.hidden = false;
    const height = choice.offsetHeight;
    choice.hidden = hidden;
    return height;
  }

  // Beside the form, level with the surface, where the window has room for the least picture
  // there; else below the form.
  function Place() {
    const width = document.documentElement.clientWidth || window.innerWidth;
    const room = width - Facts.formWidth - 2 * kGap;
    const beside = room >= facts.leastSize.width;
    let w, h;
    if (beside) {
      w = Math.min(facts.size.width, room);
      h = facts.size.height;
      panel.style.left = `${Facts.formWidth + kGap}px`;
      panel.style.top = `${$("form").offsetTop + $("surface").offsetTop}px`;
    } else {
      // Below the form, within the page's column (beside a phone's surface in landscape).
      const body = getComputedStyle(document.body);
      const column = Math.min(width, document.body.clientWidth - parseFloat(body.paddingLeft) - parseFloat(body.paddingRight) + 2 * kGap);
      w = Math.max(facts.leastSize.width, Math.min(facts.size.width, column - 2 * kGap));
      h = Math.max(facts.leastSize.height, Math.min(facts.size.height, Math.round(w * facts.size.height / facts.size.width)));
      panel.style.left = panel.style.top = "";
    }
    panel.classList.toggle("beside", beside);
    canvas.style.width = `${w}px`;
    canvas.style.height = `${h}px`;
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.round(w * ratio);
    canvas.height = Math.round(h * ratio);
    picture = { width: w, height: h, ratio };
    // The steps' buttons go under the choice where the picture is too narrow for one row, as on
    // the desktop.
    choice.style.maxWidth = `${w - 2 * facts.choiceAt.x}px`;
    proof.setSize(w, h);
    proof.setChoiceHeight(ChoiceHeight());
  }

  function ShowState(state) {
    choice.hidden = !state.choiceShown;
    kind.options[0].disabled = !state.choices.touchingPlanes;
    kind.options[1].disabled = !state.choices.topsPlane;
    if (state.choiceShown)
      kind.value = NameOf(core.ProofKind, state.shown);
    steps.setAttribute("aria-pressed", String(state.stepByStep));
    previous.disabled = !state.canStepBack;
    next.disabled = !state.canStepOn;
    // A step is heard as it changes, as the construction's are.
    if (state.stepLine !== heardStep) {
      heardStep = state.stepLine;
      if (heardStep)
        $("announce").textContent = heardStep;
    }
    const label = `${state.name}. ${state.description}`;
    if (label !== shownLabel) {
      canvas.setAttribute("aria-label", label);
      shownLabel = label;
    }
  }

  function Draw() {
    drawPending = false;
    if (!proof || !IsOpen())
      return;
    const { width, height, ratio } = picture;
    const shapes = ReadShapes(layout, proof.frame(page, ratio));
    const texts = Render.ReadShapes(core, proof.textShapes(ratio), proof.textShapeBytes());
    shownTexts = texts;
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    const sky = context.createLinearGradient(0, 0, 0, height);
    sky.addColorStop(0, Render.Color(facts.skyTop));
    sky.addColorStop(1, Render.Color(facts.skyBottom));
    context.fillStyle = sky;
    context.fillRect(0, 0, width, height);
    PaintShapes(context, shapes, facts, core);
    Render.Draw(context, texts, ratio, core);
    ShowState(proof.state());
  }
  function RequestDraw() {
    if (!drawPending) {
      drawPending = true;
      requestAnimationFrame(Draw);
    }
  }

  // After every drawing of the surface: the figure may have changed.
  function Follow() {
    if (proof && IsOpen() && proof.follow(page))
      RequestDraw();
  }

  function LanguageChanged() {
    $("proof-choice-label").textContent = tr("ProofWords.choice");
    kind.options[0].textContent = tr("ProofWords.choiceTouchingPlanes");
    kind.options[1].textContent = tr("ProofWords.choiceTopsPlane");
    steps.textContent = tr("ProofStepByStep");
    previous.title = `${tr("ProofPreviousStep")} (Shift+F3)`;
    next.title = `${tr("ProofNextStep")} (F3)`;
    previous.setAttribute("aria-label", tr("ProofPreviousStep"));
    next.setAttribute("aria-label", tr("ProofNextStep"));
    if (!proof)
      return;
    proof.setWords(words.ProofWords(), words.Decimal());
    proof.setChoiceHeight(ChoiceHeight());
    RequestDraw();
  }

  function Open() {
    if (!proof) {
      proof = new core.Proof();
      facts = core.Proof.facts();
      proof.setWords(words.ProofWords(), words.Decimal());
      choice.style.left = `${facts.choiceAt.x}px`;
      choice.style.top = `${facts.choiceAt.y}px`;
    }
    panel.hidden = false;
    button.setAttribute("aria-pressed", "true");
    Place();
    proof.follow(page);
    Draw();
    // The arrows turn the view from the start.
    canvas.focus();
  }
  function Close() {
    const within = panel.contains(document.activeElement);
    panel.hidden = true;
    button.setAttribute("aria-pressed", "false");
    if (within)
      button.focus();
  }

  function PointOf(event) {
    const rect = canvas.getBoundingClientRect();
    return { x: event.clientX - rect.left, y: event.clientY - rect.top };
  }
  function TurnTo(event) {
    const to = PointOf(event);
    proof.turnBall(turning.x, turning.y, to.x, to.y);
    turning.x = to.x;
    turning.y = to.y;
  }

  // The proof step by step as the desktop's proof window goes through it; the arrows turn the
  // view again after a button.
  function StepByStep(on) {
    proof.setStepByStep(on);
    RequestDraw();
  }
  function StepBy(direction) {
    if (proof.stepBy(direction))
      RequestDraw();
  }
  const Pressed = (act) => () => {
    act();
    canvas.focus();
  };
  steps.addEventListener("click", Pressed(() => StepByStep(!proof.state().stepByStep)));
  previous.addEventListener("click", Pressed(() => StepBy(-1)));
  next.addEventListener("click", Pressed(() => StepBy(1)));

  button.addEventListener("click", () => (IsOpen() ? Close() : Open()));
  kind.addEventListener("change", () => {
    proof.setPreferred(core.ProofKind[kind.value]);
    RequestDraw();
    // The arrows turn the view again.
    canvas.focus();
  });

  // One pointer at a time turns the view, as a ball under it would turn.
  canvas.addEventListener("pointerdown", (event) => {
    if (turning !== null || event.button !== kMainButton)
      return;
    event.preventDefault();
    canvas.focus({ preventScroll: true });
    try {
      canvas.setPointerCapture(event.pointerId);
    } catch { /* the pointer is gone already; its up follows */ }
    turning = { id: event.pointerId, ...PointOf(event) };
  });
  canvas.addEventListener("pointermove", (event) => {
    if (turning === null || event.pointerId !== turning.id)
      return;
    const events = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    for (const e of events.length ? events : [event])
      TurnTo(e);
    RequestDraw();
  });
  const PointerUp = (event) => {
    if (turning === null || event.pointerId !== turning.id)
      return;
    if (event.type === "pointerup")
      TurnTo(event);
    turning = null;
    RequestDraw();
  };
  for (const type of ["pointerup", "pointercancel", "lostpointercapture"])
    canvas.addEventListener(type, PointerUp);
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  canvas.addEventListener("wheel", (event) => {
    const notches = -event.deltaY / (event.deltaMode === WheelEvent.DOM_DELTA_LINE ? kLinesPerNotch : kPixelsPerNotch);
    if (notches === 0)
      return;
    event.preventDefault();
    proof.zoom(notches);
    RequestDraw();
  }, { passive: false });

  // The desktop's keys of the proof: the arrows turn it (by more with Shift), + and - zoom,
  // Home brings back the view from in front; F2 takes it step by step or whole, F3 and Shift+F3
  // (and Page Down and Page Up while it goes step by step) step it. The page's own F2 and F3,
  // the construction's, are not heard here.
  canvas.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey)
      return;
    const { Left, Right, Up, Down } = core.ProofTurn;
    const turn = new Map([["ArrowLeft", Left], ["ArrowRight", Right], ["ArrowUp", Up], ["ArrowDown", Down]]).get(event.key);
    const paging = proof.state().stepByStep && (event.key === "PageDown" || event.key === "PageUp");
    if (event.key === "F2" || event.key === "F3" || paging) {
      event.preventDefault();
      event.stopPropagation();
      if (event.key === "F2")
        StepByStep(!proof.state().stepByStep);
      else
        StepBy(event.key === "PageUp" || (event.key === "F3" && event.shiftKey) ? -1 : 1);
      return;
    }
    if (turn)
      proof.turn(turn, event.shiftKey);
    else if (event.key === "Home")
      proof.resetView();
    else if (event.key === "+" || event.key === "=")
      proof.zoom(1);
    else if (event.key === "-")
      proof.zoom(-1);
    else
      return;
    event.preventDefault();
    RequestDraw();
  });
  window.addEventListener("resize", () => {
    if (proof && IsOpen()) {
      Place();
      Draw();
    }
  });

  LanguageChanged();
  return {
    Follow, LanguageChanged, Open, Close, Draw, IsOpen, ChoiceHeight,
    // The module's proof, once opened, and the words drawn last, for the page's tests and
    // benchmark.
    proof: () => proof,
    texts: () => shownTexts,
  };
}

module.exports = { ProofPanel };
