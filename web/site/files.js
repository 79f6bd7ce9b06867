// Files and links: Open and Save of figure files through the module, the PNG, SVG and TikZ
// exports as downloads, the figure in the address's fragment, and Copy Link.
"use strict";
const Render = require("./render.js");
const Facts = require("./facts.js");

const kFigureFileName = "figure.monge";
const kFigureFileType = "application/x-monge-circles+json";

// Screen is what the page shows (see app.js): the module, its figure, the page's words, the
// canvas and what follows a change of the figure.
function Files(screen) {
  const { core, page, words } = screen;
  const tr = words.tr;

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
    canvas.width = canvas.height = Facts.surfaceSide * scale;
    Render.Draw(canvas.getContext("2d", { alpha: false }), screen.surface.Shapes(core.PageMarks.None, scale), scale, core);
    return canvas;
  }
  function ExportPng(scale) {
    screen.Follow(page.finishEdit());
    ExportCanvas(scale).toBlob((blob) => Download("monge-circles.png", "image/png", blob), "image/png");
  }
  // The files the desktop exports, written by the module as the desktop writes them.
  function ExportSvg() {
    screen.Follow(page.finishEdit());
    Download("monge-circles.svg", "image/svg+xml", page.svg(tr("FigureTitle"), tr("FigureDescription")));
  }
  function ExportTikz() {
    screen.Follow(page.finishEdit());
    Download("monge-circles.tikz", "application/x-tex", page.tikzPicture(tr("FigureTitle")));
  }

  // The module words what the page says of a file, as the desktop does.
  function Save() {
    screen.Follow(page.finishEdit());
    const written = page.writeFigureText(kFigureFileName);
    if (!written.written) {
      screen.Note(written.note);
      return;
    }
    Download(kFigureFileName, kFigureFileType, written.text);
  }
  async function Open(file) {
    const unread = page.tooLargeToRead(file.name, file.size);
    if (unread) {
      screen.Note(unread);
      return;
    }
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      screen.Note(page.cannotReadFile(file.name, String(error.message || error)));
      return;
    }
    const read = page.openFigureText(file.name, bytes);
    screen.Note(read.note);
    if (read.opened)
      screen.FigureChanged();
  }

  // The address follows the figure: its fragment is the figure's link after every step.
  let writtenLink = "";
  function WriteLink() {
    writtenLink = page.writeLink();
    const address = location.pathname + location.search + writtenLink;
    try {
      window.history.replaceState(null, "", address);
    } catch { /* some hosts refuse it; the figure stays on the page */ }
  }
  // A link that does not read leaves a note saying why; the figure stays as it was. One that
  // reads says which of its parts beside the circles it left out.
  function NoteLink(read) {
    if (read.read) {
      const P = core.LinkPartProblem;
      const why = new Map([[P.UnknownView, "LinkUnknownView"], [P.StepNotWhole, "LinkStepNotWhole"],
                           [P.StepOutOfRange, "LinkStepOutOfRange"], [P.UnknownPart, "LinkUnknownPart"]]);
      const notes = page.linkNotes().map((note) => tr("LinkPartLeftOut", note.part, tr(why.get(note.problem))));
      if (notes.length)
        screen.Note(notes.join(" "));
      return;
    }
    const P = core.LinkProblem;
    const why = new Map([[P.Malformed, "LinkMalformed"], [P.Numbering, "LinkNumbering"], [P.TooManyCircles, "LinkTooMany"],
                         [P.CoordinateOutOfRange, "LinkCoordinate"], [P.RadiusOutOfRange, "LinkRadius"]]);
    screen.Note(tr("BadLink", tr(why.get(read.problem), read.entry)));
  }
  // The figure the page opens on, from its address; a step whenever the address changes after.
  function OpenLink() {
    if (location.hash && location.hash !== "#")
      NoteLink(page.openLink(location.hash));
  }
  function FollowLink() {
    if (location.hash === writtenLink || (location.hash === "" && writtenLink === ""))
      return;
    screen.Note("");
    NoteLink(page.followLink(location.hash));
    screen.FigureChanged();
  }
  async function CopyLink() {
    screen.Follow(page.finishEdit());
    try {
      await navigator.clipboard.writeText(location.href);
      screen.Note(tr("LinkCopied"));
    } catch {
      screen.Note(tr("LinkNotCopied"));
    }
  }

  return { Download, ExportCanvas, ExportPng, ExportSvg, ExportTikz, Save, Open, WriteLink, OpenLink, FollowLink, CopyLink };
}

module.exports = { Files };
