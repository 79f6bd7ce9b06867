// The controls: the form's and the bar's buttons, the views and the animation, the language, and
// the surface's pointer and keys, each mapped onto the module's edit session. Their words are
// set as soon as the page loads; they act once the module is made.
"use strict";
const Facts = require("./facts.js");
const { FitCanvas } = require("./surface.js");
const { Fingers, WirePlane, kPlaneButtons } = require("./plane.js");
const { Recorder, Offered } = require("./recorder.js");

const $ = (id) => document.getElementById(id);

// The views' buttons, each with its field of the module's Views, its words and the desktop's
// key, in the order of the desktop's View menu.
const kViews = [
  { id: "view-internal", field: "internalTangents", entry: "InternalTangents", key: "F6" },
  { id: "view-axes", field: "axes", entry: "Axes", key: "F7" },
  { id: "view-labels", field: "labels", entry: "Labels", key: "F8" },
  { id: "view-straightness", field: "straightness", entry: "Straightness", key: "F9" },
  { id: "view-menelaus", field: "menelaus", entry: "Menelaus", key: "F4" },
  { id: "view-thick", field: "thickLines", entry: "ThickLines", key: "F12" },
  { id: "view-construction", field: "construction", entry: "ConstructionSteps", key: "F2" },
];
// The construction's steps, with the desktop's keys of their own; Page Down and Page Up on the
// surface step too, while no circle is selected (the module decides).
const kSteps = [
  { id: "step-next", entry: "NextStep", key: "F3", shift: false, shortcut: "F3", direction: 1 },
  { id: "step-previous", entry: "PreviousStep", key: "F3", shift: true, shortcut: "Shift+F3", direction: -1 },
];

// The page's one map of its input onto the edit session's: the surface's keys as the desktop
// reads them (+ and = alike), and the pointer's buttons by the DOM's numbers for them.
function InputMap({ EditKey: Key, MouseButton: Button }) {
  const keys = new Map([
    ["1", Key.Circle1], ["2", Key.Circle2], ["3", Key.Circle3],
    ["ArrowLeft", Key.Left], ["ArrowRight", Key.Right], ["ArrowUp", Key.Up], ["ArrowDown", Key.Down],
    ["+", Key.Grow], ["=", Key.Grow], ["-", Key.Shrink], ["PageUp", Key.GrowMore], ["PageDown", Key.ShrinkMore],
    ["Insert", Key.Insert], ["Escape", Key.Escape],
  ]);
  const kMain = 0, kAuxiliary = 1, kSecondary = 2;
  const buttons = new Map([[kMain, Button.Left], [kAuxiliary, Button.Middle], [kSecondary, Button.Right]]);
  return {
    // The edit key of a DOM key event's key, or undefined for one the surface does not know.
    key: (key) => keys.get(key),
    button: (domButton) => buttons.get(domButton) || Button.Middle,
  };
}

// The designed 16-pixel font, made smaller until the text fits the control, as the desktop's
// controls do for a language whose words are longer.
function ShrinkToFit(element, fits) {
  for (let size = 16; size >= 6; --size) {
    element.style.fontSize = `${size}px`;
    element.style.lineHeight = size !== 16 ? `${Math.round(size * 19 / 16)}px` : "";
    if (fits(element))
      return;
  }
}

function Controls(words) {
  const { tr, Plain } = words;
  let screen = null;
  // Thick Lines as the user left it, while presenting shows thick lines.
  let thickKept = false;
  // The presentation mode shows the surface alone in full screen, in thick lines.
  let presenting = false;

  function ApplyLanguage(code) {
    words.SetLanguage(code);
    document.documentElement.lang = code;
    $("language").value = code;
    document.title = tr("Title");
    $("bar").setAttribute("aria-label", tr("Title"));
    $("memo").value = tr("Instructions");
    $("memo").setAttribute("aria-label", tr("InstructionsName"));
    $("makerand").textContent = tr("MakeRandomCircles");
    $("reset").textContent = tr("Reset");
    const footer = $("footer");
    footer.textContent = tr("Footer");
    footer.setAttribute("aria-label", tr("FooterName", footer.href.replace(/%27/g, "'")));
    $("open").textContent = Plain(tr("Open"));
    $("save").textContent = Plain(tr("Save"));
    $("png1").textContent = tr("ExportPng1");
    $("png2").textContent = tr("ExportPng2");
    $("svg").textContent = tr("ExportSvg");
    $("tikz").textContent = tr("ExportTikz");
    for (const id of ["png1", "png2", "svg"])
      $(id).title = tr("ExportName", $(id).textContent);
    // The desktop's words for the picture a worksheet takes.
    $("tikz").title = tr("TikzPicture");
    $("record").textContent = Plain(tr("ExportAnimation"));
    $("record-type").setAttribute("aria-label", Plain(tr("ExportType")).replace(/\s*:$/, ""));
    $("copylink").textContent = tr("CopyLink");
    $("undo").textContent = Plain(tr("Undo"));
    $("redo").textContent = Plain(tr("Redo"));
    for (const view of kViews) {
      $(view.id).textContent = Plain(tr(view.entry));
      $(view.id).title = view.key;
      $(view.id).setAttribute("aria-keyshortcuts", view.key);
    }
    $("animate").textContent = Plain(tr("Animate"));
    for (const [id, entry, key] of kPlaneButtons) {
      $(id).textContent = Plain(tr(entry));
      $(id).title = key;
      $(id).setAttribute("aria-keyshortcuts", key);
    }
    $("proof-open").textContent = Plain(tr("ProofInSpace"));
    for (const step of kSteps) {
      $(step.id).textContent = Plain(tr(step.entry));
      $(step.id).title = step.shortcut;
      $(step.id).setAttribute("aria-keyshortcuts", step.shortcut);
    }
    $("circle").textContent = Plain(tr("CircleItem"));
    $("circle-title").textContent = tr("CircleTitle");
    for (const [id, entry] of [["circle-which-label", "CircleChooser"], ["circle-x-label", "CircleX"],
      ["circle-y-label", "CircleY"], ["circle-r-label", "CircleR"]])
      $(id).textContent = Plain(tr(entry));
    $("circle-set").textContent = tr("CircleSet");
    $("circle-cancel").textContent = tr("CircleCancel");
    $("language-label").textContent = tr("Language");
    FitWords();
    if (screen)
      screen.LanguageChanged();
  }

  // The layout the screen has room for: the designed form where it is wide enough, else one for
  // a phone held upright or on its side; in a course page's frame the surface alone. The canvas
  // gets as many device pixels as the surface covers.
  let embedded = false;
  function Layout(width, height) {
    if (embedded)
      return "embed";
    if (width >= Facts.formWidth)
      return "designed";
    return width > height ? "landscape" : "phone";
  }
  // What the surface's side is in CSS pixels in each layout; the designed one is the form's.
  function Side(layout, width, height) {
    const kept = Array.from(document.querySelectorAll(".embed-keep")).reduce((sum, e) => sum + e.offsetHeight, 0);
    switch (layout) {
    case "phone": return width;
    case "landscape": return Math.min(height, Math.floor(width * 0.6));
    case "embed": return Math.max(1, Math.min(width, height - kept));
    default: return Facts.surfaceSide;
    }
  }
  function Fit() {
    const root = document.documentElement;
    // The window's size needs no layout of the page, which would come before the figure; a
    // phone's layout takes the width inside any scroll bar.
    const height = window.innerHeight || root.clientHeight;
    const layout = Layout(window.innerWidth || root.clientWidth, height);
    const width = layout === "designed" ? window.innerWidth : root.clientWidth || window.innerWidth;
    for (const name of ["phone", "landscape", "embed"])
      root.classList.toggle(name, layout === name);
    const side = Side(layout, width, height);
    root.style.setProperty("--side", `${side}px`);
    $("fit").style.height = layout === "designed" ? `${Facts.formHeight}px` : "";
    FitWords();
    // Presenting, the surface is the largest square the screen holds (see style.css).
    const shown = presenting ? Math.min(window.innerWidth, window.innerHeight) / Facts.surfaceSide : side / Facts.surfaceSide;
    if (FitCanvas($("surface"), shown) && screen)
      screen.surface.Draw();
  }
  function SetPresenting(on) {
    const views = screen.page.views();
    if (on !== presenting) {
      if (on)
        thickKept = views.thickLines;
      views.thickLines = on || thickKept;
    }
    presenting = on;
    screen.page.setViews(views);
    screen.Follow({ redraw: true, edited: false });
    FollowViews();
    Fit();
    screen.surface.RequestDraw();
  }
  // In the designed form the words shrink until they fit its boxes, as the desktop's controls do
  // for a longer language; laid out for a phone, the instructions take the room their words need.
  // Each try lays the page out again, so it is done once for each language, layout and width,
  // and not before the figure is drawn (see WordsMayFit).
  let fitted = "";
  let fitting = false;
  function FitWords() {
    if (!fitting)
      return;
    const memo = $("memo");
    const layout = Layout(window.innerWidth, window.innerHeight);
    const fit = [layout, document.documentElement.lang, window.innerWidth].join(" ");
    if (fit === fitted)
      return;
    fitted = fit;
    if (layout === "designed") {
      memo.style.height = "";
      ShrinkToFit(memo, (e) => e.scrollHeight <= e.clientHeight);
      for (const id of ["makerand", "reset"])
        ShrinkToFit($(id), (e) => e.scrollWidth <= e.clientWidth);
      return;
    }
    for (const e of [memo, $("makerand"), $("reset")])
      e.style.fontSize = e.style.lineHeight = "";
    memo.style.height = "auto";
    memo.style.height = `${memo.scrollHeight + 2}px`;
  }
  // From the first draw on, the words are fitted to the layout: the first layout of the page
  // would otherwise come before the figure.
  function WordsMayFit() {
    fitting = true;
    FitWords();
  }
  // The page shows the surface alone (a link's embed part).
  function Embed() {
    embedded = true;
    Fit();
  }

  // While the animation runs, Undo stops it and undoes it, and says so.
  function UpdateHistory() {
    const { page } = screen;
    $("circle").disabled = page.circles().length === 0;
    const undo = $("undo"), redo = $("redo");
    const animating = page.isAnimating();
    undo.disabled = !animating && !page.canUndo();
    redo.disabled = animating || !page.canRedo();
    const titles = [[undo, undo.disabled ? "" : Plain(tr("UndoStep", animating ? tr("StepAnimate") : page.undoName()))],
                    [redo, redo.disabled ? "" : Plain(tr("RedoStep", page.redoName()))]];
    for (const [button, title] of titles)
      if (button.title !== title)
        button.title = title;
  }

  // The animation: each display frame drags every centre along its path; the whole run is one
  // step, ended by the button, a press or a key on the surface.
  let animationFrame = null;
  let animationStart = 0;
  function Animate(time) {
    if (!screen.page.isAnimating()) {
      AnimationStopped();
      return;
    }
    if (screen.page.animationFrame(time - animationStart))
      screen.surface.Draw();
    animationFrame = requestAnimationFrame(Animate);
  }
  function AnimationStopped() {
    if (animationFrame !== null)
      cancelAnimationFrame(animationFrame);
    animationFrame = null;
    $("animate").setAttribute("aria-pressed", "false");
    UpdateHistory();
  }
  function FollowAnimation() {
    if (animationFrame !== null && !screen.page.isAnimating())
      AnimationStopped();
  }
  function ToggleAnimation() {
    const { page } = screen;
    if (page.isAnimating()) {
      screen.Follow(page.stopAnimation());
      AnimationStopped();
      return;
    }
    screen.Follow(page.startAnimation(RandomSeed()));
    if (!page.isAnimating()) {
      if (page.circles().length === 0)
        screen.Note(() => tr("NothingToAnimate"));
      return;
    }
    $("animate").setAttribute("aria-pressed", "true");
    UpdateHistory();
    animationStart = performance.now();
    animationFrame = requestAnimationFrame(Animate);
  }
  function RandomSeed() {
    return crypto.getRandomValues(new Uint32Array(1))[0];
  }

  // The views the page keeps: while presenting, the module shows thick lines, which are not
  // among them.
  function KeptViews() {
    const views = screen.page.views();
    if (presenting)
      views.thickLines = thickKept;
    return views;
  }
  // The bar shows the kept views: each view's button pressed while it is on, the steps'
  // buttons while the construction is shown.
  function FollowViews() {
    const views = KeptViews();
    for (const view of kViews)
      $(view.id).setAttribute("aria-pressed", views[view.field] ? "true" : "false");
    for (const step of kSteps)
      $(step.id).disabled = !views.construction;
  }
  function ToggleView(view) {
    const views = screen.page.views();
    views[view.field] = !views[view.field];
    if (presenting && view.field === "thickLines") {
      thickKept = !thickKept;
      views.thickLines = true;
    }
    screen.page.setViews(views);
    screen.Follow({ redraw: true, edited: false });
    FollowViews();
  }
  function Step(direction) {
    screen.Follow(screen.page.stepConstruction(direction));
  }

  // The form that types a circle in: the circle Circle of the figure first; a refusal keeps it
  // open with the words of why on the field at fault.
  function OpenCircleForm(circle) {
    const circles = screen.page.circles();
    if (circles.length === 0)
      return;
    screen.Follow(screen.page.finishEdit());
    const which = $("circle-which");
    which.replaceChildren(...circles.map((_, i) => new Option(tr("CircleNumbered", i + 1), String(i + 1))));
    which.value = String(Math.min(Math.max(circle, 1), circles.length));
    FillCircleForm();
    $("circle-form").hidden = false;
    $("circle-x").focus();
    $("circle-x").select();
  }
  function FillCircleForm() {
    const c = screen.page.circles()[Number($("circle-which").value) - 1];
    if (!c)
      return;
    $("circle-x").value = String(c.x);
    $("circle-y").value = String(c.y);
    $("circle-r").value = String(c.r);
    $("circle-problem").textContent = "";
  }
  function CloseCircleForm() {
    $("circle-form").hidden = true;
    screen.surface.canvas.focus({ preventScroll: true });
  }
  function SetCircle() {
    const entered = screen.page.setCircle(Number($("circle-which").value), $("circle-x").value, $("circle-y").value, $("circle-r").value);
    if (!entered.set) {
      const F = screen.core.CircleField;
      const field = new Map([[F.X, "circle-x"], [F.Y, "circle-y"], [F.R, "circle-r"]]).get(entered.field);
      $("circle-problem").textContent = entered.problem;
      $(field).focus();
      $(field).select();
      return;
    }
    CloseCircleForm();
    screen.Follow(entered.change);
  }

  // Pointer input: every coalesced position reaches the figure, so that a drag makes the same
  // figure as on the desktop. One pointer at a time holds the surface; a pen and a finger reach
  // farther than the mouse, measured in CSS pixels. A second finger gives up the first finger's
  // gesture, and no finger edits again until all have left: two fingers never edit.
  function WirePointer(input, log) {
    const { core, page, surface } = screen;
    const canvas = surface.canvas;
    const pointers = new Map([["mouse", core.Pointer.Mouse], ["pen", core.Pointer.Pen], ["touch", core.Pointer.Touch]]);
    let dragging = null;
    const fingers = Fingers(screen, () => {
      dragging = null;
      log("cancel");
    });
    // The surface pixel under the pointer, as far outside the surface as the pointer goes
    // (within the figure's coordinates).
    const Pixel = (event, rect) => {
      const axis = (v) => Math.min(Facts.coordinateLimit, Math.max(-Facts.coordinateLimit, Math.floor(v)));
      return { x: axis((event.clientX - rect.left) * Facts.surfaceSide / rect.width),
               y: axis((event.clientY - rect.top) * Facts.surfaceSide / rect.height) };
    };
    canvas.addEventListener("pointerdown", (event) => {
      if (fingers.Down(event) || dragging !== null)
        return;
      event.preventDefault();
      canvas.focus({ preventScroll: true });
      surface.ShowFocusFrame(false);
      dragging = event.pointerId;
      try {
        canvas.setPointerCapture(event.pointerId);
      } catch { /* the pointer is gone already; its up follows */ }
      const rect = canvas.getBoundingClientRect();
      const p = Pixel(event, rect);
      const button = input.button(event.button);
      const pointer = pointers.get(event.pointerType) || core.Pointer.Mouse;
      log("press", button, p.x, p.y);
      screen.Follow(page.pointerPress({ button, x: p.x, y: p.y, pointer, screenPixel: Facts.surfaceSide / rect.width }));
    });
    canvas.addEventListener("pointermove", (event) => {
      if (fingers.Move(event) || event.pointerId !== dragging)
        return;
      const rect = canvas.getBoundingClientRect();
      const events = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
      for (const e of events.length ? events : [event]) {
        const p = Pixel(e, rect);
        log("move", p.x, p.y);
        page.move(p.x, p.y);
      }
      surface.RequestDraw();
    });
    const PointerUp = (event) => {
      if (fingers.Up(event) || event.pointerId !== dragging)
        return;
      dragging = null;
      log("release");
      screen.Follow(page.release());
    };
    canvas.addEventListener("pointerup", PointerUp);
    canvas.addEventListener("lostpointercapture", PointerUp);
    // The browser took the pointer over: what it was doing never happened.
    canvas.addEventListener("pointercancel", (event) => {
      if (fingers.Up(event) || event.pointerId !== dragging)
        return;
      dragging = null;
      log("cancel");
      screen.Follow(page.cancelGesture());
    });
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  }

  // The surface's keys, as on the desktop; the views' keys and undo and redo wherever the focus is.
  function WireKeys(input) {
    const { page, surface } = screen;
    const canvas = surface.canvas;
    canvas.addEventListener("keydown", (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey)
        return;
      // Enter types the selected circle in, as on the desktop.
      const typed = event.key === "Enter" ? page.circleEnterTypesIn() : 0;
      if (typed) {
        event.preventDefault();
        OpenCircleForm(typed);
        return;
      }
      const key = input.key(event.key);
      if (key === undefined)
        return;
      event.preventDefault();
      surface.ShowFocusFrame(true);
      screen.Follow(page.key(key, event.shiftKey));
      surface.RequestDraw();
    });
    canvas.addEventListener("focus", () => {
      surface.ShowFocusFrame(canvas.matches(":focus-visible"));
      surface.RequestDraw();
    });
    canvas.addEventListener("blur", () => {
      screen.Follow(page.endKeyRun());
      surface.RequestDraw();
    });
    document.addEventListener("keydown", (event) => {
      if (event.ctrlKey || event.metaKey || event.altKey || event.shiftKey)
        return;
      const view = kViews.find((v) => v.key === event.key);
      if (!view)
        return;
      event.preventDefault();
      ToggleView(view);
    });
    document.addEventListener("keydown", (event) => {
      if (event.ctrlKey || event.metaKey || event.altKey)
        return;
      const step = kSteps.find((s) => s.key === event.key && s.shift === event.shiftKey);
      if (!step)
        return;
      event.preventDefault();
      Step(step.direction);
    });
    document.addEventListener("keydown", (event) => {
      if (!(event.ctrlKey || event.metaKey) || event.altKey || event.key.toLowerCase() !== "z")
        return;
      event.preventDefault();
      screen.Follow(event.shiftKey ? page.redo() : page.undo());
    });
  }

  // Export Animation records the loop in the type chosen beside it, among those the browser
  // records; pressed again, it stops and keeps nothing.
  function WireRecorder(files) {
    const offered = Offered();
    const button = $("record"), type = $("record-type");
    for (const kind of offered)
      type.add(new Option(kind.name));
    button.hidden = offered.length === 0;
    type.hidden = offered.length < 2;
    const recorder = Recorder(screen, files.Download, () => button.setAttribute("aria-pressed", "false"));
    button.addEventListener("click", () => {
      if (recorder.Recording()) {
        recorder.Cancel();
        return;
      }
      screen.Follow(screen.page.finishEdit());
      button.setAttribute("aria-pressed", "true");
      recorder.Record(offered[type.selectedIndex], RandomSeed());
    });
  }

  // The controls act on Screen, the page's figure as it is shown (see app.js), through Files;
  // Log(what, ...numbers) hears every press, move and release the surface hands the module.
  function Wire(shown, files, log) {
    screen = shown;
    const { core, page } = screen;
    const input = InputMap(core);
    WirePointer(input, log);
    WireKeys(input);
    WirePlane(screen, SetPresenting);
    $("makerand").addEventListener("click", () => screen.Follow(page.makeRandomCircles(RandomSeed())));
    $("reset").addEventListener("click", () => screen.Follow(page.reset()));
    $("undo").addEventListener("click", () => screen.Follow(page.undo()));
    $("redo").addEventListener("click", () => screen.Follow(page.redo()));
    $("animate").addEventListener("click", ToggleAnimation);
    for (const view of kViews)
      $(view.id).addEventListener("click", () => ToggleView(view));
    for (const step of kSteps)
      $(step.id).addEventListener("click", () => Step(step.direction));
    $("circle").addEventListener("click", () => OpenCircleForm(page.selectedCircle() || 1));
    $("circle-which").addEventListener("change", FillCircleForm);
    $("circle-form").addEventListener("submit", (event) => {
      event.preventDefault();
      SetCircle();
    });
    $("circle-cancel").addEventListener("click", CloseCircleForm);
    $("circle-form").addEventListener("keydown", (event) => {
      if (event.key === "Escape") {
        event.preventDefault();
        event.stopPropagation();
        CloseCircleForm();
      }
    });
    $("png1").addEventListener("click", () => files.ExportPng(1));
    $("png2").addEventListener("click", () => files.ExportPng(2));
    $("svg").addEventListener("click", files.ExportSvg);
    $("tikz").addEventListener("click", files.ExportTikz);
    $("save").addEventListener("click", files.Save);
    $("open").addEventListener("click", () => $("file").click());
    $("file").addEventListener("change", () => {
      const file = $("file").files[0];
      $("file").value = "";
      if (file)
        files.Open(file);
    });
    $("copylink").addEventListener("click", files.CopyLink);
    WireRecorder(files);
    window.addEventListener("hashchange", files.FollowLink);
  }

  $("language").addEventListener("change", () => {
    ApplyLanguage($("language").value);
    words.Remember();
  });
  window.addEventListener("resize", Fit);

  return { ApplyLanguage, Fit, WordsMayFit, Embed, Wire, UpdateHistory, FollowAnimation, FollowViews, views: KeptViews };
}

module.exports = { Controls };
