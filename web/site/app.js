// The page: the designed form and its bar, wired to the figure in the WebAssembly module. The
// module owns the figure and decides every edit; the page maps pointer and key events to it,
// keeps the history of finished edits, writes the figure into the address, and draws the scene.
"use strict";
(function () {
  const S = MongeStrings;
  const kHistoryLimit = 1000;
  const kSurface = MongeRender.kSurface;
  const Redraw = 1, Finished = 2;
  const $ = (id) => document.getElementById(id);
  const surface = $("surface");
  const context = surface.getContext("2d", { alpha: false });

  // Languages: the browser's first of the four, else English; the bar changes it.
  const kLanguages = ["en", "de", "fr", "es"];
  let language = "en";

  function Translated(entry) {
    const [ctx, source] = Array.isArray(entry) ? entry : S[entry];
    const table = MongeTranslations[language];
    return (table && table[ctx + "\u0004" + source]) || source;
  }
  // The entry's words with %1, %2, ... replaced by the arguments, as Qt's arg() does.
  function tr(entry, ...args) {
    return Translated(entry).replace(/%(\d)/g, (whole, n) => (n >= 1 && n <= args.length ? String(args[n - 1]) : whole));
  }
  // A menu's words without the mnemonic's ampersand.
  function Plain(text) {
    return text.replace(/&(.)/g, "$1");
  }

  function ChooseLanguage() {
    let stored = null;
    try {
      stored = window.localStorage.getItem("monge-circles.language");
    } catch (e) { /* a page from disk may have no storage */ }
    if (kLanguages.includes(stored))
      return stored;
    for (const wanted of navigator.languages || [navigator.language || "en"]) {
      const code = String(wanted).slice(0, 2).toLowerCase();
      if (kLanguages.includes(code))
        return code;
    }
    return "en";
  }

  // The templates of the figure's words, in the module's order.
  const kFigureWordEntries = ["SurfaceNone", "SurfaceOne", "SurfaceTwo", "SurfaceRedLine", "SurfaceNoRedLine",
    "CountNone", "CountOne", "CountTwo", "CountThree", "Magenta", "Lime", "SkyBlue",
    "CircleWords", "RedLineWords", "SameSize", "Inside", "NoMeeting", "InternalCentre"];
  // The templates of the views' texts, in the module's order.
  const kViewWordEntries = ["ViewPixels", "ViewNone", "OffTheLine", "MenelausFactor", "MenelausProduct",
    "MenelausNoProduct", "MenelausSameSize", "MenelausOneLine", "SameSize", "Inside", "NoMeeting"];

  let M = null;     // the module
  let api = null;

  function Api(module) {
    const m = module;
    const words = (address, count) => Array.from(m.HEAP32.subarray(address >> 2, (address >> 2) + count));
    const text = (value) => {
      const bytes = m.lengthBytesUTF8(value) + 1;
      const address = m._mc_scratch(bytes);
      m.stringToUTF8(value, address, bytes);
      return address;
    };
    // The texts in the scratch area, each ended by a zero byte: its address and length.
    const zeroEnded = (texts) => {
      const encoded = texts.map((t) => new TextEncoder().encode(t));
      const bytes = encoded.reduce((sum, e) => sum + e.length + 1, 0);
      const address = m._mc_scratch(bytes);
      let at = address;
      for (const e of encoded) {
        m.HEAPU8.set(e, at);
        m.HEAPU8[at + e.length] = 0;
        at += e.length + 1;
      }
      return [address, bytes];
    };
    const figureTextRefusal = () => {
      const [fault, line, column, circle, count, low, high, valueKind] = words(m._mc_figure_text_refusal(), 8);
      return { fault, line, column, circle, count, low, high, valueKind, key: m.UTF8ToString(m._mc_figure_text_key()),
               value: m.UTF8ToString(m._mc_figure_text_value()), explanation: m.UTF8ToString(m._mc_figure_text_explanation()) };
    };
    return {
      press: (button, x, y) => m._mc_press(button, x, y),
      move: (x, y) => m._mc_move(x, y),
      release: () => m._mc_release(),
      cursorRequest: () => words(m._mc_cursor_request(), 3),
      key: (key, shift) => m._mc_key(key, shift ? 1 : 0),
      endKeyRun: () => m._mc_end_key_run(),
      selected: () => m._mc_selected_circle(),
      reset: () => m._mc_reset(),
      makeRandomCircles: (seed) => m._mc_make_random_circles(seed >>> 0),
      startAnimation: (seed) => m._mc_start_animation(seed >>> 0),
      animationFrame: (ms) => m._mc_animation_frame(ms),
      stopAnimation: () => m._mc_stop_animation(),
      isAnimating: () => m._mc_is_animating() !== 0,
      lastStep: () => [m._mc_last_step(), m._mc_last_step_circle()],
      // The edits finished since the last call, oldest first, each [step, circle, circles].
      takeEdits: () => {
        const taken = [];
        for (let i = 0; i < m._mc_unrecorded_edits(); ++i) {
          const w = words(m._mc_unrecorded_edit(i), 12);
          const list = [];
          for (let c = 0; c < w[2]; ++c)
            list.push(w.slice(3 + 3 * c, 6 + 3 * c));
          taken.push([w[0], w[1], list]);
        }
        m._mc_edits_recorded();
        return taken;
      },
      circles: () => {
        const all = words(m._mc_circles(), 9);
        const list = [];
        for (let i = 0; i < m._mc_circle_count(); ++i)
          list.push(all.slice(3 * i, 3 * i + 3));
        return list;
      },
      showCircles: (list) => {
        const count = Math.min(list.length, 3);
        const address = m._mc_scratch(4 * 9);
        list.slice(0, 3).forEach((c, i) => m.HEAP32.set(c.slice(0, 3), (address >> 2) + 3 * i));
        m._mc_show_circles(address, count);
      },
      readLink: (fragment) => ({ ok: m._mc_read_link(text(fragment)) !== 0, problem: m._mc_link_problem(), entry: m._mc_link_entry() }),
      writeLink: () => m.UTF8ToString(m._mc_write_link()),
      // {circles} or {refusal}: the bytes of a figure file, read by the module.
      readFigureText: (bytes) => {
        const address = m._mc_scratch(bytes.length);
        m.HEAPU8.set(bytes, address);
        if (m._mc_read_figure_text(address, bytes.length) !== 0) {
          const all = words(m._mc_figure_text_circles(), 10);
          return { circles: [1, 2, 3].slice(0, all[0]).map((i) => all.slice(3 * i - 2, 3 * i + 1)) };
        }
        return { refusal: figureTextRefusal() };
      },
      // {text} or {refusal}: the figure shown as a figure file.
      writeFigureText: () => {
        const text = m.UTF8ToString(m._mc_write_figure_text());
        return text !== "" ? { text } : { refusal: figureTextRefusal() };
      },
      sceneWords: (views, marks) => {
        const address = m._mc_scene(views, marks);
        return words(address, m._mc_scene_words());
      },
      scene: (views, marks) => {
        const address = m._mc_scene(views, marks);
        return MongeRender.ReadScene(m.HEAP32, m.HEAPU8, address, m._mc_scene_words());
      },
      figureWords: () => words(m._mc_figure_words(), 46),
      setFigureWords: (texts) => m._mc_set_figure_words(...zeroEnded(texts)) !== 0,
      setViewWords: (texts, minimumGrouping) => m._mc_set_view_words(...zeroEnded(texts), minimumGrouping) !== 0,
      figureName: () => m.UTF8ToString(m._mc_figure_name()),
      describeFigure: (views) => m.UTF8ToString(m._mc_describe_figure(views)),
      floatDigits: () => m._mc_float_digits(),
    };
  }

  // The surface's marks that belong to the page, never to an export, as the scene's bits: while
  // the surface has the focus, the selected circle's dashed ring (1), and the dotted frame (2)
  // when the focus came by the keyboard.
  let keyboardFocusShown = false;
  function Marks() {
    if (document.activeElement !== surface)
      return 0;
    return 1 | (keyboardFocusShown ? 2 : 0);
  }

  // The views switched on, as the scene's bits; each button's bit, entry and key, the desktop's
  // View menu in its order.
  let views = 0;
  const kViews = [
    { id: "view-internal", bit: 1, entry: "InternalTangents", key: "F6" },
    { id: "view-axes", bit: 2, entry: "Axes", key: "F7" },
    { id: "view-labels", bit: 4, entry: "Labels", key: "F8" },
    { id: "view-straightness", bit: 8, entry: "Straightness", key: "F9" },
    { id: "view-menelaus", bit: 16, entry: "Menelaus", key: "F4" },
    { id: "view-thick", bit: 32, entry: "ThickLines", key: "F12" },
  ];
  function ToggleView(view) {
    views ^= view.bit;
    $(view.id).setAttribute("aria-pressed", views & view.bit ? "true" : "false");
    Describe(false);
    RequestDraw();
  }

  function DeviceScale() {
    return surface.width / kSurface;
  }
  function DrawNow() {
    drawPending = false;
    MongeRender.Draw(context, api.scene(views, Marks()), DeviceScale());
  }
  let drawPending = false;
  function RequestDraw() {
    if (!drawPending) {
      drawPending = true;
      requestAnimationFrame(DrawNow);
    }
  }

  // The history of finished edits: the figures (as their circles) and the steps between them.
  const edits = { figures: [[]], steps: [""], at: 0 };
  function StepName(step, circle) {
    const names = [null, "StepNewCircle", "StepMoveCircle", "StepResizeCircle", "StepEditFigure", "StepReset",
                   "StepMakeRandomCircles", "StepAnimate"];
    return names[step] ? tr(names[step], circle) : tr("StepEditFigure");
  }
  function Record(name, circles = api.circles()) {
    edits.figures.length = edits.at + 1;
    edits.steps.length = edits.at + 1;
    edits.figures.push(circles);
    edits.steps.push(name);
    if (edits.figures.length > kHistoryLimit + 1) {
      edits.figures.shift();
      edits.steps.shift();
    }
    edits.at = edits.figures.length - 1;
    FigureChanged();
  }
  function UpdateHistoryButtons() {
    const undo = $("undo"), redo = $("redo");
    undo.disabled = edits.at === 0;
    redo.disabled = edits.at === edits.figures.length - 1;
    undo.title = undo.disabled ? "" : Plain(tr("UndoStep", edits.steps[edits.at]));
    redo.title = redo.disabled ? "" : Plain(tr("RedoStep", edits.steps[edits.at + 1]));
  }
  function Travel(delta) {
    FinishEdit();
    if (dragging !== null)
      return;
    const to = edits.at + delta;
    if (to < 0 || to >= edits.figures.length)
      return;
    edits.at = to;
    api.showCircles(edits.figures[to]);
    FigureChanged();
  }

  // What a call into the module did: a repaint, a finished edit for the edits.
  function After(bits) {
    // One call can finish two edits (a run of keys that Insert ends, then the new circle): each
    // becomes a step of its own.
    if (bits & Finished)
      for (const [step, circle, circles] of api.takeEdits())
        Record(StepName(step, circle), circles);
    if (bits & Redraw)
      RequestDraw();
    if (animationFrame !== null && !api.isAnimating())
      AnimationStopped();
  }
  function FinishEdit() {
    After(api.endKeyRun());
    if (api.isAnimating())
      After(api.stopAnimation());
  }

  let writtenLink = "";
  function WriteLink() {
    writtenLink = api.writeLink();
    const address = location.pathname + location.search + writtenLink;
    try {
      window.history.replaceState(null, "", address);
    } catch (e) { /* some hosts refuse it; the figure stays on the page */ }
  }

  // How the page's language writes numbers, for the module to write the views' numbers in:
  // the decimal sign, the group separator, and the fewest digits before a group separator.
  function NumberParts() {
    const format = new Intl.NumberFormat(language);
    const parts = format.formatToParts(12345.5);
    const part = (type, otherwise) => (parts.find((p) => p.type === type) || { value: otherwise }).value;
    const four = format.formatToParts(1234).some((p) => p.type === "group");
    return { decimal: part("decimal", "."), group: part("group", ""), minimumGrouping: four ? 1 : 2 };
  }
  // The module's words in the page's language: the figure's sentences and the views' texts. Set
  // when the module starts and whenever the language changes; every description and scene after
  // that uses them.
  function SetModuleWords() {
    api.setFigureWords(kFigureWordEntries.map((entry) => Translated(entry)));
    const numbers = NumberParts();
    api.setViewWords(kViewWordEntries.map((entry) => Translated(entry)).concat([numbers.decimal, numbers.group]),
                     numbers.minimumGrouping);
  }
  // The figure in words, for the surface's description and the announcement after each edit:
  // the module's sentences from the page's templates, in the page's language.
  function Description() {
    return { name: api.figureName(), words: api.describeFigure(views) };
  }
  function Describe(announce) {
    const d = Description();
    surface.setAttribute("aria-label", d.name + ". " + d.words);
    if (announce)
      $("announce").textContent = d.words;
  }
  function FigureChanged() {
    WriteLink();
    Describe(true);
    UpdateHistoryButtons();
    RequestDraw();
  }

  function Note(text) {
    $("note").textContent = text;
  }

  // The link's figure, or an empty surface and a note saying why not.
  function ReadLink(fragment) {
    const read = api.readLink(fragment);
    if (read.ok)
      return true;
    const why = [null, "LinkMalformed", "LinkNumbering", "LinkTooMany", "LinkCoordinate", "LinkRadius"][read.problem];
    Note(tr("BadLink", tr(why, read.entry)));
    return false;
  }

  // Pointer input: every coalesced position reaches the figure, so that a drag makes the same
  // figure as on the desktop. One pointer at a time holds the surface.
  let dragging = null;
  function Pixel(event) {
    const rect = surface.getBoundingClientRect();
    const limit = 1000000;
    const axis = (v) => Math.min(limit, Math.max(-limit, Math.floor(v)));
    return { x: axis((event.clientX - rect.left) * kSurface / rect.width),
             y: axis((event.clientY - rect.top) * kSurface / rect.height) };
  }
  function ModelButton(domButton) {
    return domButton === 0 ? 0 : domButton === 2 ? 1 : 2;
  }
  surface.addEventListener("pointerdown", (event) => {
    if (dragging !== null)
      return;
    event.preventDefault();
    surface.focus({ preventScroll: true });
    keyboardFocusShown = false;
    dragging = event.pointerId;
    try {
      surface.setPointerCapture(event.pointerId);
    } catch (e) { /* the pointer is gone already; its up follows */ }
    const p = Pixel(event);
    if (page.inputLog)
      page.inputLog.push(`p ${ModelButton(event.button)} ${p.x} ${p.y}`);
    After(api.press(ModelButton(event.button), p.x, p.y));
  });
  surface.addEventListener("pointermove", (event) => {
    if (event.pointerId !== dragging)
      return;
    const events = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    for (const e of events.length ? events : [event]) {
      const p = Pixel(e);
      if (page.inputLog)
        page.inputLog.push(`m ${p.x} ${p.y}`);
      After(api.move(p.x, p.y));
    }
  });
  const PointerUp = (event) => {
    if (event.pointerId !== dragging)
      return;
    dragging = null;
    if (page.inputLog)
      page.inputLog.push("r");
    After(api.release());
  };
  surface.addEventListener("pointerup", PointerUp);
  surface.addEventListener("pointercancel", PointerUp);
  surface.addEventListener("lostpointercapture", PointerUp);
  surface.addEventListener("contextmenu", (event) => event.preventDefault());

  // The surface's keys, as on the desktop.
  const kKeys = { "1": 1, "2": 2, "3": 3, ArrowLeft: 4, ArrowRight: 5, ArrowUp: 6, ArrowDown: 7,
                  "+": 8, "=": 8, "-": 9, PageUp: 10, PageDown: 11, Insert: 12, Escape: 13 };
  surface.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey)
      return;
    const key = kKeys[event.key];
    if (key === undefined)
      return;
    event.preventDefault();
    keyboardFocusShown = true;
    After(api.key(key, event.shiftKey) | Redraw);
  });
  surface.addEventListener("focus", () => {
    keyboardFocusShown = surface.matches(":focus-visible");
    RequestDraw();
  });
  surface.addEventListener("blur", () => {
    After(api.endKeyRun() | Redraw);
  });
  document.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey || event.shiftKey)
      return;
    const view = kViews.find((v) => v.key === event.key);
    if (!view || !api)
      return;
    event.preventDefault();
    ToggleView(view);
  });
  document.addEventListener("keydown", (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || event.key.toLowerCase() !== "z")
      return;
    event.preventDefault();
    Travel(event.shiftKey ? 1 : -1);
  });

  // The animation: each display frame drags every centre along its path; the whole run is one
  // edit, ended by the button, a press or a key on the surface.
  let animationFrame = null;
  let animationStart = 0;
  function Animate(time) {
    if (!api.isAnimating()) {
      AnimationStopped();
      return;
    }
    if (api.animationFrame(time - animationStart) & Redraw)
      DrawNow();
    animationFrame = requestAnimationFrame(Animate);
  }
  function AnimationStopped() {
    if (animationFrame !== null)
      cancelAnimationFrame(animationFrame);
    animationFrame = null;
    $("animate").setAttribute("aria-pressed", "false");
  }
  function ToggleAnimation() {
    if (api.isAnimating()) {
      After(api.stopAnimation());
      AnimationStopped();
      return;
    }
    After(api.startAnimation(RandomSeed()));
    if (!api.isAnimating())
      return;
    $("animate").setAttribute("aria-pressed", "true");
    animationStart = performance.now();
    animationFrame = requestAnimationFrame(Animate);
  }

  function RandomSeed() {
    return crypto.getRandomValues(new Uint32Array(1))[0];
  }

  function Download(name, type, data) {
    const url = URL.createObjectURL(data instanceof Blob ? data : new Blob([data], { type }));
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }
  // The surface without the page's marks, at Scale pixels per surface pixel.
  function ExportCanvas(scale) {
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = kSurface * scale;
    MongeRender.Draw(canvas.getContext("2d", { alpha: false }), api.scene(views, 0), scale);
    return canvas;
  }
  function ExportPng(scale) {
    FinishEdit();
    ExportCanvas(scale).toBlob((blob) => Download("monge-circles.png", "image/png", blob), "image/png");
  }
  function ExportSvg() {
    FinishEdit();
    const measure = (text, size) => MongeRender.MeasureText(context, text, size);
    Download("monge-circles.svg", "image/svg+xml", MongeRender.Svg(api.scene(views, 0), tr("Title"), measure));
  }

  function Save() {
    FinishEdit();
    const written = api.writeFigureText();
    if (written.refusal) {
      Note(MongeFigureFile.SaveRefused("figure.monge", written.refusal, tr));
      return;
    }
    Download("figure.monge", "application/x-monge-circles+json", written.text);
  }
  async function OpenFile(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const read = api.readFigureText(bytes);
    if (read.refusal) {
      Note(MongeFigureFile.OpenRefused(bytes, file.name, read.refusal, tr));
      return;
    }
    FinishEdit();
    api.showCircles(read.circles);
    Note(tr("Opened", file.name));
    Record(Plain(tr("Open")).replace(/…$/, ""));
  }

  async function CopyLink() {
    FinishEdit();
    try {
      await navigator.clipboard.writeText(location.href);
      Note(tr("LinkCopied"));
    } catch (e) {
      Note(tr("LinkNotCopied"));
    }
  }

  // The form at the viewport's width when that is narrower than the designed 937 pixels; the
  // canvas keeps 569 model pixels and gets as many device pixels as it covers.
  function Fit() {
    const width = document.documentElement.clientWidth || window.innerWidth;
    const scale = Math.min(1, width / 937);
    $("form").style.transform = scale < 1 ? `scale(${scale})` : "";
    $("fit").style.height = `${Math.ceil(635 * scale)}px`;
    const device = Math.max(1, Math.round(kSurface * scale * (window.devicePixelRatio || 1)));
    if (surface.width !== device) {
      surface.width = surface.height = device;
      if (api)
        DrawNow();
    }
  }

  // The designed 16-pixel font, made smaller until the text fits the control, as the desktop's
  // controls do for a language whose words are longer.
  function ShrinkToFit(element, fits) {
    for (let size = 16; size >= 6; --size) {
      element.style.fontSize = `${size}px`;
      if (size !== 16)
        element.style.lineHeight = `${Math.round(size * 19 / 16)}px`;
      else
        element.style.lineHeight = "";
      if (fits(element))
        return;
    }
  }
  function FitTexts() {
    ShrinkToFit($("memo"), (e) => e.scrollHeight <= e.clientHeight);
    for (const id of ["makerand", "reset"])
      ShrinkToFit($(id), (e) => e.scrollWidth <= e.clientWidth);
  }

  function ApplyLanguage(code) {
    language = code;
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
    for (const id of ["png1", "png2", "svg"])
      $(id).title = tr("ExportName", $(id).textContent);
    $("copylink").textContent = tr("CopyLink");
    $("undo").textContent = Plain(tr("Undo"));
    $("redo").textContent = Plain(tr("Redo"));
    for (const view of kViews) {
      $(view.id).textContent = Plain(tr(view.entry));
      $(view.id).title = view.key;
      $(view.id).setAttribute("aria-keyshortcuts", view.key);
    }
    $("animate").textContent = Plain(tr("Animate"));
    $("language-label").textContent = tr("Language");
    FitTexts();
    if (api) {
      SetModuleWords();
      Describe(false);
      UpdateHistoryButtons();
      // The views' texts are in the language too.
      RequestDraw();
    }
  }

  function Start(module) {
    M = module;
    // The module measures the views' texts in the font they are drawn in.
    module.measureText = (text, size) => MongeRender.MeasureText(context, text, size);
    api = Api(module);
    SetModuleWords();
    if (location.hash && location.hash !== "#")
      ReadLink(location.hash);
    edits.figures = [api.circles()];
    WriteLink();
    Describe(false);
    UpdateHistoryButtons();
    Fit();
    DrawNow();
    page.firstDraw = performance.now();

    $("makerand").addEventListener("click", () => After(api.makeRandomCircles(RandomSeed())));
    $("reset").addEventListener("click", () => After(api.reset()));
    $("undo").addEventListener("click", () => Travel(-1));
    $("redo").addEventListener("click", () => Travel(1));
    $("animate").addEventListener("click", ToggleAnimation);
    for (const view of kViews)
      $(view.id).addEventListener("click", () => ToggleView(view));
    $("png1").addEventListener("click", () => ExportPng(1));
    $("png2").addEventListener("click", () => ExportPng(2));
    $("svg").addEventListener("click", ExportSvg);
    $("save").addEventListener("click", Save);
    $("open").addEventListener("click", () => $("file").click());
    $("file").addEventListener("change", () => {
      const file = $("file").files[0];
      $("file").value = "";
      if (file)
        OpenFile(file);
    });
    $("copylink").addEventListener("click", CopyLink);
    window.addEventListener("hashchange", () => {
      if (location.hash === writtenLink || (location.hash === "" && writtenLink === ""))
        return;
      FinishEdit();
      Note("");
      if (ReadLink(location.hash))
        Record(tr("StepEditFigure"));
      else
        WriteLink();
    });
    page.api = api;
    page.resolveReady();
  }

  // For the page's tests and benchmark: the module's API, the drawing, the history.
  const page = {
    api: null, draw: () => DrawNow(), edits, tr, language: () => language, setLanguage: ApplyLanguage,
    description: () => Description(), firstDraw: 0, openFile: (file) => OpenFile(file),
    // An array here collects every press, move and release the surface hands the module.
    inputLog: null,
    exportCanvas: (scale) => ExportCanvas(scale), views: () => views,
  };
  page.ready = new Promise((resolve) => { page.resolveReady = resolve; });
  window.MongePage = page;

  $("language").addEventListener("change", () => {
    ApplyLanguage($("language").value);
    try {
      window.localStorage.setItem("monge-circles.language", language);
    } catch (e) { /* no storage: the choice lasts as long as the page */ }
  });
  window.addEventListener("resize", Fit);
  ApplyLanguage(ChooseLanguage());
  Fit();
  createMongeModule().then(Start);
})();
