// The animation for slides: the module's loop of the figure (its length, rate and each frame's
// shapes, as the desktop exports it) drawn in real time on a canvas of the surface's size, which
// the browser's MediaRecorder makes into a WebM, or an MP4 where the browser offers one.
"use strict";
const Render = require("./render.js");
const Facts = require("./facts.js");

// The types offered, each with the browser's types for it, the most widely played first.
const kKinds = [
  { name: "WebM", types: ["video/webm;codecs=vp9", "video/webm"] },
  { name: "MP4", types: ["video/mp4;codecs=avc1", "video/mp4"] },
];

// The kinds this browser records, each with the first of its types it takes.
function Offered() {
  if (typeof MediaRecorder === "undefined" || !HTMLCanvasElement.prototype.captureStream)
    return [];
  return kKinds.map((kind) => ({ ...kind, type: kind.types.find((t) => MediaRecorder.isTypeSupported(t)) }))
    .filter((kind) => kind.type);
}

// Screen is what the page shows (see app.js); Saved(name, type, blob) hands the file to the user;
// Ended() is heard when a recording ends, made or not.
function Recorder(screen, Saved, Ended) {
  const { core, page, words } = screen;
  let stop = null;
  const End = (note) => {
    stop = null;
    screen.Note(note ? () => note : null);
    Ended();
  };

  // Records the loop from Seed as Kind, one of Offered()'s.
  function Record(kind, seed) {
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = Facts.surfaceSide;
    const context = canvas.getContext("2d", { alpha: false });
    const stream = canvas.captureStream(0);
    const notMade = words.tr("AnimationNotMade");
    let recorder;
    try {
      recorder = new MediaRecorder(stream, { mimeType: kind.type });
    } catch {
      End(notMade);
      return;
    }
    const loop = page.startRecording(seed);
    const chunks = [];
    let start = 0, frame = 0, shown = -1, kept = true, note = "";
    // Each display frame shows the loop's frame of its moment. At the loop's end the last one is
    // painted again, and the recording ends a display frame later: the file then lasts the whole
    // loop, however late the browser painted the frames before.
    const Step = (now) => {
      const k = Math.max(0, Math.floor((now - start) * loop.framesPerSecond / 1000));
      if (shown === loop.frames) {
        recorder.stop();
        return;
      }
      if (k !== shown) {
        shown = Math.min(k, loop.frames);
        const shapes = page.recordingShapes(Math.min(k, loop.frames - 1), 1);
        Render.Draw(context, Render.ReadShapes(core, shapes, page.shapeTexts()), 1, core);
        stream.getVideoTracks()[0].requestFrame();
      }
      frame = requestAnimationFrame(Step);
    };
    // Nothing is kept of a recording stopped before its end.
    stop = (failed) => {
      kept = false;
      note = failed ? notMade : "";
      cancelAnimationFrame(frame);
      if (recorder.state !== "inactive")
        recorder.stop();
    };
    recorder.ondataavailable = (event) => chunks.push(event.data);
    recorder.onerror = () => stop(true);
    recorder.onstop = () => {
      const file = new Blob(chunks, { type: recorder.mimeType });
      if (kept && !file.size)
        note = notMade;
      else if (kept)
        Saved(`monge-circles.${kind.name.toLowerCase()}`, file.type, file);
      End(note);
    };
    screen.Note(() => words.tr("WritingAnimation"));
    recorder.start();
    start = performance.now();
    frame = requestAnimationFrame(Step);
  }

  return {
    Record,
    // Stops the recording under way, keeping nothing.
    Cancel() {
      if (stop)
        stop(false);
    },
    Recording: () => stop !== null,
  };
}

module.exports = { Recorder, Offered };
