// The page: the designed form and its bar, wired to the figure in the WebAssembly module. The
// module owns the figure, decides every edit and keeps the history of them; the page maps
// pointer and key events to it, writes the figure into the address, tells it in words and
// paints its scene.
"use strict";
const { LoadCore } = require("./core.js");
const { Controls } = require("./controls.js");
const { Files } = require("./files.js");
const { ProofPanel } = require("./proof.js");
const { Surface } = require("./surface.js");
const { Words } = require("./words.js");

const $ = (id) => document.getElementById(id);
// The document is written only where it changes: each write makes the browser redo the style,
// the layout and the accessibility tree of what it touched.
function Write(element, name, value) {
  if (name === "textContent" ? element.textContent !== value : element.getAttribute(name) !== value) {
    if (name === "textContent")
      element.textContent = value;
    else
      element.setAttribute(name, value);
  }
}

// For the page's tests and benchmark, the one name the page gives the window: the module and
// its figure once ready, the drawing and the exports, the views shown, the words.
const handle = {
  core: null, page: null, firstDraw: 0,
  // An array here collects every press, move and release the surface hands the module.
  inputLog: null,
};
handle.ready = new Promise((resolve) => { handle.resolveReady = resolve; });
// eslint-disable-next-line no-restricted-syntax -- the tests' and the benchmark's way in
window.MongePage = handle;

// Served over https (or from the loopback), the page keeps itself for offline use through its
// service worker; opened from disk it stays alone, as it always was.
if (location.protocol !== "file:" && navigator.serviceWorker)
  navigator.serviceWorker.register("monge-circles-sw.js").catch(() => { /* the page works without it */ });

// The module compiles while the rest of the document is read; the page starts once it is.
const loading = LoadCore();
let words = null, controls = null;

// What the page shows of the module's figure, for the controls and the files to act on.
function Screen(core, page) {
  const surface = Surface($("surface"), core, page);
  // The note under the bar, kept as the words that make it, so that it follows the language;
  // it says its thing until the figure next changes.
  let note = null;
  // What the words last told: how often the figure had settled, and which circle was selected.
  let settled = -1, selected = -1;
  // The construction's step last heard, and the views last shown (the address keeps them).
  let heardStep = "";
  let shownViews = JSON.stringify(page.views());
  const screen = {
    core, page, words, surface,
    // Words() gives the note's text in the language of the moment; null clears it.
    Note(Words) {
      note = Words;
      $("note").textContent = note ? note() : "";
    },
    // The figure in words: the surface's accessible name (with the selected circle, and the
    // construction's step while the steps show) and its description, and, when told, the
    // announcement: What, or else the whole description; a step is heard whenever its words
    // change.
    Describe(announce, what = "") {
      const told = page.describeFigure();
      const step = page.spokenStep();
      const stepChanged = step !== heardStep;
      heardStep = step;
      Write($("surface"), "aria-label", page.figureName());
      Write($("surface-description"), "textContent", told);
      settled = page.settledCount();
      selected = page.selectedCircle();
      if (announce)
        $("announce").textContent = (what || told) + (stepChanged && step ? " " + step : "");
      else if (stepChanged && step)
        $("announce").textContent = step;
    },
    // After a step recorded, undone or redone, or a file or a link opened, whose lesson may
    // show other views.
    FigureChanged() {
      screen.Note(null);
      files.WriteLink();
      controls.FollowViews();
      screen.Describe(true);
      controls.UpdateHistory();
      surface.RequestDraw();
    },
    // After the views or the construction's step changed: the address keeps them too.
    ViewsChanged() {
      files.WriteLink();
      controls.FollowViews();
      screen.Describe(false);
      surface.RequestDraw();
    },
    // What a call into the module changed. A key that changed the figure or the selection is
    // told at once, by the selected circle's words, as the desktop tells each such key; Page
    // Down and Page Up may have stepped the construction.
    Follow(change) {
      if (change.edited)
        screen.FigureChanged();
      else if (page.settledCount() !== settled || page.selectedCircle() !== selected)
        screen.Describe(true, page.describeSelected());
      if (change.redraw)
        surface.RequestDraw();
      controls.FollowAnimation();
      const views = JSON.stringify(page.views());
      if (views !== shownViews) {
        shownViews = views;
        screen.ViewsChanged();
      } else if (!change.edited) {
        // A key that chose another circle may change the step's words.
        screen.Describe(false);
      }
    },
    LanguageChanged() {
      words.SetModuleWords(page);
      screen.Describe(false);
      controls.UpdateHistory();
      if (note)
        $("note").textContent = note();
      // The views' texts are in the language too, and so are the proof's.
      surface.RequestDraw();
      proof.LanguageChanged();
    },
  };
  const files = Files(screen);
  // The proof in space follows every drawing of the surface.
  const proof = ProofPanel(screen);
  surface.OnDrawn(proof.Follow);
  return { screen, files, proof };
}

function Log(what, ...numbers) {
  if (handle.inputLog)
    handle.inputLog.push([what, ...numbers]);
}

// The figure is drawn as soon as the module can; the words, the address and the controls follow.
function Start() {
  words = Words();
  controls = Controls(words);
  controls.ApplyLanguage(words.Chosen());
  controls.Fit();
  loading.then(Ready);
}

function Ready({ core, page }) {
  words.SetCore(core);
  const { screen, files, proof } = Screen(core, page);
  if (files.OpenLink().embed)
    controls.Embed();
  screen.surface.Draw();
  handle.firstDraw = performance.now();
  controls.WordsMayFit();
  // A link's lesson may show views whose words the first drawing needs.
  words.SetModuleWords(page, Object.values(page.views()).some((on) => on === true));
  files.WriteLink();
  screen.Describe(false);
  controls.Wire(screen, files, Log);
  controls.UpdateHistory();
  controls.FollowViews();
  Object.assign(handle, {
    core, page, draw: screen.surface.Draw, shapes: screen.surface.Shapes,
    measureText: screen.surface.MeasureText, exportCanvas: files.ExportCanvas, views: controls.views,
    strings: words.strings, proof,
  });
  // The views' words once the surface shows the figure (see Words' SetModuleWords).
  setTimeout(() => {
    screen.LanguageChanged();
    handle.resolveReady();
  });
}

if (document.readyState === "loading")
  document.addEventListener("DOMContentLoaded", Start);
else
  Start();
