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

const loading = LoadCore();
const words = Words();
const controls = Controls(words);
controls.ApplyLanguage(words.Chosen());
controls.Fit();

// What the page shows of the module's figure, for the controls and the files to act on.
function Screen(core, page) {
  const surface = Surface($("surface"), core, page);
  let heardStep = "";
  let shownViews = JSON.stringify(page.views());
  const screen = {
    core, page, words, surface,
    Note(text) {
      $("note").textContent = text;
    },
    // The figure in words, for the surface's accessible name and the announcement after a step;
    // a construction step is heard whenever its words change.
    Describe(announce) {
      const told = page.describeFigure();
      const step = page.spokenStep();
      const stepChanged = step !== heardStep;
      heardStep = step;
      $("surface").setAttribute("aria-label", page.figureName() + ". " + told);
      if (announce)
        $("announce").textContent = stepChanged && step ? told + " " + step : told;
      else if (stepChanged && step)
        $("announce").textContent = step;
    },
    // After a step recorded, undone or redone, or a file or a link opened, whose lesson may
    // show other views.
    FigureChanged() {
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
    // What a call into the module changed; Page Down and Page Up may have stepped the
    // construction.
    Follow(change) {
      if (change.edited)
        screen.FigureChanged();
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

loading.then(({ core, page }) => {
  words.SetCore(core);
  const { screen, files, proof } = Screen(core, page);
  files.OpenLink();
  // A link's lesson may show views whose words the first drawing needs.
  words.SetModuleWords(page, Object.values(page.views()).some((on) => on === true));
  files.WriteLink();
  screen.Describe(false);
  controls.Wire(screen, files, Log);
  controls.UpdateHistory();
  controls.FollowViews();
  controls.Fit();
  screen.surface.Draw();
  handle.firstDraw = performance.now();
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
});
