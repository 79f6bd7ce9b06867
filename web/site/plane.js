// The plane view on the page: Shift+wheel and a touchpad's pinch over the surface, two fingers,
// the plane's buttons and the presentation mode. The module decides every view (the edit
// session's plane, figure/PlaneView); the page only hands it surface positions and factors.
"use strict";
const Facts = require("./facts.js");

const $ = (id) => document.getElementById(id);

// Wheel pixels to a zoom step, as a mouse's notch gives them; a line of a wheel that counts in
// lines is a third of a notch.
const kWheelStepPixels = 100;
const kWheelModePixels = [1, kWheelStepPixels / 3, Facts.surfaceSide];
// A touchpad's pinch reaches the page as Ctrl+wheel whose delta is 100 times the logarithm of
// the fingers' spread, so that this factor follows them.
const kPinchPixels = 100;
// Presenting, the pointer hides after this long without a move.
const kHidePointerMs = 3000;

// The surface position of a pointer event: pixel P's centre at P, in the surface's own pixels.
function Position(canvas, event) {
  const rect = canvas.getBoundingClientRect();
  return { x: (event.clientX - rect.left) * Facts.surfaceSide / rect.width - 0.5,
           y: (event.clientY - rect.top) * Facts.surfaceSide / rect.height - 0.5 };
}

// The fingers on the surface. One edits as the mouse does; a second cancels that gesture (the
// module puts the figure back, with no step) and the two then pinch and carry the plane until
// all are lifted, a finger left behind doing nothing. Each handler is true when it took the
// event from the editing; Dropped hears that the editing lost its pointer.
function Fingers(screen, dropped) {
  const { page, surface } = screen;
  const down = new Map();
  let pinching = false;
  const Pair = () => {
    const [a, b] = down.values();
    return [a.x, a.y, b.x, b.y];
  };
  const Begin = () => screen.Follow(page.beginPinch(...Pair()));
  return {
    Down(event) {
      if (event.pointerType !== "touch")
        return false;
      down.set(event.pointerId, Position(surface.canvas, event));
      if (down.size < 2)
        return false;
      event.preventDefault();
      if (!pinching) {
        dropped();
        pinching = true;
        Begin();
      }
      return true;
    },
    Move(event) {
      if (!down.has(event.pointerId))
        return false;
      down.set(event.pointerId, Position(surface.canvas, event));
      if (!pinching)
        return false;
      if (down.size >= 2)
        screen.Follow(page.movePinch(...Pair()));
      return true;
    },
    Up(event) {
      if (!down.delete(event.pointerId))
        return false;
      if (!pinching)
        return false;
      // Another pair takes hold where it is, so that the plane does not jump.
      if (down.size >= 2)
        Begin();
      else
        page.endPinch();
      pinching = down.size > 0;
      return true;
    },
  };
}

// Shift+wheel zooms by steps about the pointer, Ctrl+wheel (a touchpad's pinch) scales about it
// continuously, in place of the browser's zoom of the page; the plain wheel scrolls the page.
function WireWheel(screen) {
  const { page, surface } = screen;
  const canvas = surface.canvas;
  let pixels = 0;
  canvas.addEventListener("wheel", (event) => {
    if (!event.ctrlKey && !event.shiftKey)
      return;
    event.preventDefault();
    const at = Position(canvas, event);
    if (event.ctrlKey) {
      screen.Follow(page.scalePlane(Math.exp(-event.deltaY / kPinchPixels), at.x, at.y));
      return;
    }
    // With Shift held a browser may turn the wheel sideways.
    pixels += (event.deltaY || event.deltaX) * kWheelModePixels[event.deltaMode];
    const steps = Math.trunc(pixels / kWheelStepPixels);
    pixels -= steps * kWheelStepPixels;
    if (steps)
      screen.Follow(page.zoomPlane(-steps, at.x, at.y));
  }, { passive: false });
}

// The presentation mode: the form in the browser's full screen with only the surface showing,
// as large as the screen allows, in thick lines while it lasts; the browser's own way out
// (Escape) ends it as the button does. SetPresenting hears each change.
function WirePresentation(screen, setPresenting) {
  const form = $("form");
  const canvas = screen.surface.canvas;
  const button = $("presentation");
  let hideTimer = null;
  const ShowPointer = () => {
    canvas.style.cursor = "";
    clearTimeout(hideTimer);
    if (document.fullscreenElement === form)
      hideTimer = setTimeout(() => { canvas.style.cursor = "none"; }, kHidePointerMs);
  };
  const Toggle = () => {
    if (document.fullscreenElement)
      document.exitFullscreen();
    else
      form.requestFullscreen().then(() => canvas.focus({ preventScroll: true }), () => {});
  };
  button.addEventListener("click", Toggle);
  // The desktop's key, which the browser would take for a reload.
  document.addEventListener("keydown", (event) => {
    if (event.key !== "F5" || !event.shiftKey || event.ctrlKey || event.altKey || event.metaKey)
      return;
    event.preventDefault();
    Toggle();
  });
  document.addEventListener("fullscreenchange", () => {
    const on = document.fullscreenElement === form;
    button.setAttribute("aria-pressed", on ? "true" : "false");
    setPresenting(on);
    ShowPointer();
  });
  canvas.addEventListener("pointermove", ShowPointer);
}

// The desktop's keys for the plane, Alt with + or =, -, 0, 9 and the arrows, wherever the focus is.
function WirePlaneKeys(screen) {
  const { page } = screen;
  const actions = new Map([
    ["+", () => page.zoomPlaneAtCentre(1)], ["=", () => page.zoomPlaneAtCentre(1)],
    ["-", () => page.zoomPlaneAtCentre(-1)], ["0", () => page.showDesignedPlane()],
    ["9", () => page.showWholeFigure()],
    ["ArrowLeft", () => page.panPlane(-1, 0)], ["ArrowRight", () => page.panPlane(1, 0)],
    ["ArrowUp", () => page.panPlane(0, -1)], ["ArrowDown", () => page.panPlane(0, 1)],
  ]);
  document.addEventListener("keydown", (event) => {
    const action = actions.get(event.key);
    if (!event.altKey || event.ctrlKey || event.metaKey || !action)
      return;
    event.preventDefault();
    screen.Follow(action());
  });
}

function WirePlane(screen, setPresenting) {
  const { page } = screen;
  WireWheel(screen);
  WirePresentation(screen, setPresenting);
  WirePlaneKeys(screen);
  $("zoom-plane-in").addEventListener("click", () => screen.Follow(page.zoomPlaneAtCentre(1)));
  $("zoom-plane-out").addEventListener("click", () => screen.Follow(page.zoomPlaneAtCentre(-1)));
  $("designed-plane").addEventListener("click", () => screen.Follow(page.showDesignedPlane()));
  $("whole-figure").addEventListener("click", () => screen.Follow(page.showWholeFigure()));
}

// The buttons' words, the desktop's menu items', and their keys.
const kPlaneButtons = [
  ["zoom-plane-in", "ZoomPlaneIn", "Alt+="], ["zoom-plane-out", "ZoomPlaneOut", "Alt+-"],
  ["designed-plane", "DesignedPlane", "Alt+0"], ["whole-figure", "WholeFigure", "Alt+9"],
  ["presentation", "PresentationMode", "Shift+F5"],
];

module.exports = { Fingers, WirePlane, kPlaneButtons };
