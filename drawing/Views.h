#pragma once

// What the surface may show besides the designed figure, and the colours the views draw in.

#include <QColor>

// Each switched on from the View menu; all off by default, so that the designed drawing is
// unchanged until one is chosen. Axes shows the internal centres of similitude with the three
// axes through them: an axis means nothing without the points that make it one, so the two are
// one switch. ThickLines draws the same figure with wider pens and larger marks, for a projector.
// Menelaus comes last so that the views listed before it keep their places in a braced list.
struct TViews {
  bool InternalTangents = false;
  bool Axes = false;
  bool Labels = false;
  bool Straightness = false;
  bool ThickLines = false;
  bool Menelaus = false;
  friend bool operator==(const TViews&, const TViews&) = default;
};

// The widths the drawing's pens take and how large its marks are drawn: the designed 1-pixel
// lines and 2-pixel red line, or, with ThickLines, lines that still read from the back of a room.
// The surface's black edges keep their pixel either way.
struct TStrokes {
  // Circles, tangents and the views' lines.
  int Line = 1;
  int RedLine = 2;
  // The centre dots, the meeting-point markers and the internal centres' diamonds grow by this
  // factor, their outlines with them.
  int MarkScale = 1;
  friend bool operator==(const TStrokes&, const TStrokes&) = default;
};

[[nodiscard]] constexpr TStrokes StrokesFor(const TViews& Views) {
  return Views.ThickLines ? TStrokes{3, 4, 2} : TStrokes{};
}

// The views' colours stay clear of black, red and the circles' colours, and read on white. The
// internal tangents and the internal centres, where they cross, share an orange; the three
// further axes are a teal, a violet and an olive, muted, so that none of them shouts over the
// others or over the red line.
inline const QColor InternalTangentColor(204, 112, 0);
inline const QColor InternalCentreColor = InternalTangentColor;
// Axis K's colour is AxisColors[K - 1]; the axis runs through pair K's external centre.
inline const QColor AxisColors[] = {QColor(27, 158, 119), QColor(117, 112, 179),
                                    QColor(128, 128, 0)};
// Dark text on white at three quarters' cover: a line under a label still shows, faintly, so
// that the label does not seem to cut it.
inline const QColor ViewTextColor(34, 34, 34);
inline const QColor ViewBoxColor(255, 255, 255, 192);
// The triangle of the centres is scaffolding, grey and thin, under everything that has a colour.
inline const QColor TriangleColor(150, 150, 150);
