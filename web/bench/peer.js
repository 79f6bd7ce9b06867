// The peer's figure (see peer.html): three circles on draggable centres, the two external tangents
// of each pair from the pair's meeting point to the larger circle, the three meeting points and
// the line through them, each a JSXGraph element that follows the centres.
/* global JXG */
"use strict";
(function () {
  const kSide = 569;
  const started = performance.now();
  const board = JXG.JSXGraph.initBoard("board", {
    boundingbox: [0, kSide, kSide, 0], keepaspectratio: true, axis: false, grid: false,
    showNavigation: false, showCopyright: false, pan: { enabled: false }, zoom: { enabled: false },
  });
  // The board's y runs upwards; the figure's downwards, as on the surface.
  const user = (x, y) => [x, kSide - y];
  const colours = ["#ff00ff", "#00ff00", "#a6caf0"];
  const start = [[234, 444, 79], [401, 247, 35], [446, 347, 21]];
  const centres = start.map(([x, y], i) => board.create("point", user(x, y), {
    name: "", size: 4, fillColor: colours[i], strokeColor: colours[i], withLabel: false,
  }));
  const radii = start.map(([, , r]) => r);
  centres.forEach((c, i) => board.create("circle", [c, radii[i]], { strokeColor: colours[i], strokeWidth: 1, fillColor: "none", highlight: false }));

  // The meeting point of circles A and B's external tangents, and where the tangents touch B.
  const meeting = (a, b) => {
    const ra = radii[a], rb = radii[b];
    return [(ra * centres[b].X() - rb * centres[a].X()) / (ra - rb), (ra * centres[b].Y() - rb * centres[a].Y()) / (ra - rb)];
  };
  const touch = (a, b, side) => {
    const big = radii[a] > radii[b] ? a : b;
    const [ex, ey] = meeting(a, b);
    const cx = centres[big].X(), cy = centres[big].Y(), r = radii[big];
    const d = Math.hypot(ex - cx, ey - cy);
    const ux = (ex - cx) / d, uy = (ey - cy) / d;
    const along = r * r / d, across = side * r * Math.sqrt(Math.max(0, 1 - r * r / (d * d)));
    return [cx + along * ux - across * uy, cy + along * uy + across * ux];
  };
  const hidden = { visible: false, withLabel: false };
  const pairs = [[0, 1], [0, 2], [1, 2]];
  const meetings = pairs.map(([a, b]) => board.create("point", [() => meeting(a, b)[0], () => meeting(a, b)[1]], {
    name: "", size: 2, fillColor: "#ffffff", strokeColor: "#ff0000", strokeWidth: 2, withLabel: false, fixed: true,
  }));
  pairs.forEach(([a, b], k) => {
    for (const side of [-1, 1]) {
      const t = board.create("point", [() => touch(a, b, side)[0], () => touch(a, b, side)[1]], hidden);
      board.create("segment", [meetings[k], t], { strokeColor: "#000000", strokeWidth: 1, highlight: false, fixed: true });
    }
  });
  // The line through the outermost meeting points.
  const end = (pick) => () => meetings.reduce((best, m) => (pick(m.X(), best.X()) ? m : best));
  const lo = end((x, best) => x < best), hi = end((x, best) => x > best);
  board.create("segment", [board.create("point", [() => lo().X(), () => lo().Y()], hidden),
                           board.create("point", [() => hi().X(), () => hi().Y()], hidden)],
               { strokeColor: "#ff0000", strokeWidth: 2, highlight: false, fixed: true });

  // The drift: each centre along its own slow curve about where it started, one update a frame.
  let frame = null;
  function Animate(time) {
    board.suspendUpdate();
    centres.forEach((c, i) => {
      const [x, y] = start[i];
      const t = time / 1000;
      c.setPositionDirectly(JXG.COORDS_BY_USER, user(x + 40 * Math.sin(t * (0.7 + 0.2 * i)), y + 30 * Math.cos(t * (0.5 + 0.3 * i))));
    });
    board.unsuspendUpdate();
    frame = requestAnimationFrame(Animate);
  }
  window.Peer = {
    firstDraw: performance.now(),
    buildTime: performance.now() - started,
    animate(on) {
      if (on && frame === null)
        frame = requestAnimationFrame(Animate);
      if (!on && frame !== null) {
        cancelAnimationFrame(frame);
        frame = null;
      }
    },
    centre: (i) => { const [x, y] = user(centres[i].X(), centres[i].Y()); return { x, y }; },
  };
})();
