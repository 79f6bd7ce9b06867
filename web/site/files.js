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
  // The exports, Save and Copy Link take the figure as it is shown, an animation keeping on.
  function ExportPng(scale) {
    screen.Follow(page.endKeyRun());
    ExportCanvas(scale).toBlob((blob) => Download("monge-circles.png", "image/png", blob), "image/png");
  }
  // The files the desktop exports, written by the module as the desktop writes them.
  function ExportSvg() {
    screen.Follow(page.endKeyRun());
    Download("monge-circles.svg", "image/svg+xml", page.svg(tr("FigureTitle"), tr("FigureDescription")));
  }
  function ExportTikz() {
    screen.Follow(page.endKeyRun());
    Download("monge-circles.tikz", "application/x-tex", page.tikzPicture(tr("FigureTitle")));
  }

  // The module words what the page says of a file, as the desktop does. Save offers the name of
  // the file opened last.
  let fileName = kFigureFileName;
  function Save() {
    screen.Follow(page.endKeyRun());
    const written = page.writeFigureText(fileName);
    if (!written.written) {
      screen.Note(() => written.note);
      return;
    }
    Download(fileName, kFigureFileType, written.text);
  }
  // A file larger than a figure file may be is refused unread, as the desktop refuses it.
  async function Open(file) {
    const name = file.name;
    if (page.tooLargeToRead(name, file.size)) {
      screen.Note(() => page.tooLargeToRead(name, file.size));
      return;
    }
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      screen.Note(() => page.cannotReadFile(name, String(error.message || error)));
      return;
    }
    const read = page.openFigureText(name, bytes);
    if (read.opened) {
      fileName = name;
      screen.FigureChanged();
    }
    screen.Note(() => read.note);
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
  // A link that does not read leaves a note saying why; the figure stays as it was, which is no
  // figure when the page opens on the link. One that reads says which of its parts beside the
  // circles it left out.
  function NoteLink(read, opening) {
    if (read.read) {
      const P = core.LinkPartProblem;
      const why = new Map([[P.UnknownView, "LinkUnknownView"], [P.StepNotWhole, "LinkStepNotWhole"],
                           [P.StepOutOfRange, "LinkStepOutOfRange"], [P.UnknownPart, "LinkUnknownPart"]]);
      const notes = page.linkNotes();
      if (notes.length)
        screen.Note(() => notes.map((note) => tr("LinkPartLeftOut", note.part, tr(why.get(note.problem)))).join(" "));
      return;
    }
    const P = core.LinkProblem;
    const why = new Map([[P.Malformed, "LinkMalformed"], [P.Numbering, "LinkNumbering"], [P.TooManyCircles, "LinkTooMany"],
                         [P.CoordinateOutOfRange, "LinkCoordinate"], [P.RadiusOutOfRange, "LinkRadius"]]);
    screen.Note(() => tr(opening ? "BadLink" : "BadLinkKept", tr(why.get(read.problem), read.entry)));
  }
  // The figure the page opens on, from its address; a step whenever the address changes after.
  function OpenLink() {
    const read = page.openLink(location.hash);
    NoteLink(read, true);
    return read;
  }
  function FollowLink() {
    if (location.hash === writtenLink || (location.hash === "" && writtenLink === ""))
      return;
    const read = page.followLink(location.hash);
    screen.FigureChanged();
    NoteLink(read, false);
  }
  // The address of the figure as it is shown, which an animation under way does not write.
  async function CopyLink() {
    screen.Follow(page.endKeyRun());
    const address = location.href.replace(/#.*$/, "") + page.writeLink();
    const local = location.protocol === "file:";
    try {
      await navigator.clipboard.writeText(address);
      screen.Note(() => tr(local ? "LinkCopiedFromFile" : "LinkCopied"));
    } catch {
      screen.Note(() => tr("LinkNotCopied"));
    }
  }

  return { Download, ExportCanvas, ExportPng, ExportSvg, ExportTikz, Save, Open, WriteLink, OpenLink, FollowLink, CopyLink };
}

module.exports = { Files };
