// The desktop's frame of the proof in space, as a PNG, for the page's browser test to compare its
// canvas with: the proof window's painting of a figure seen through a view, at a size, with the
// words measured and the choice of proof as tall as the page gave them, so that the two frames
// differ only in what each front end rasterises its own way.
//
//   proof_frame OUT.png < commands
//
// One command a line:
//   size W H                    the picture's size in pixels
//   circles X1 Y1 R1 ...        the figure's circles, at most three
//   view ZOOM M00 M01 ... M22   the view: its zoom and its rotation, row by row
//   proof KIND                  the proof asked for: TouchingPlanes or TopsPlane
//   choice H                    the choice of proof's height
//   measure SIZE W H TEXT       a text's box at font size SIZE (TEXT runs to the line's end)
// A text not measured here takes the window's own measure.

#include "app/ProofWindow.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: proof_frame OUT.png < commands\n";
    return 2;
  }
  TProofWindow Window;
  TProofSize Size = {600, 540};
  TProofView View = TProofWindow::StartingView();
  int Choice = 0;
  QHash<QString, TTextMetrics> Measured;
  std::string Line;
  while (std::getline(std::cin, Line)) {
    std::istringstream In(Line);
    std::string Command;
    In >> Command;
    bool Read = true;
    if (Command == "size") {
      Read = static_cast<bool>(In >> Size.Width >> Size.Height);
    } else if (Command == "circles") {
      std::vector<TCircle> Circles;
      for (TCircle C; In >> C.X >> C.Y >> C.R;)
        Circles.push_back(C);
      TFigure Figure;
      Figure.PlaceCircles(Circles);
      Figure.RebuildFigure();
      Window.SetFigure(Figure);
    } else if (Command == "view") {
      In >> View.Zoom;
      for (auto& Row : View.Rotation)
        for (TFloat& Entry : Row)
          In >> Entry;
      Read = static_cast<bool>(In);
    } else if (Command == "proof") {
      std::string Kind;
      In >> Kind;
      Read = Kind == "TouchingPlanes" || Kind == "TopsPlane";
      Window.SetPreferredProof(Kind == "TopsPlane" ? TProofKind::TopsPlane
                                                   : TProofKind::TouchingPlanes);
    } else if (Command == "choice") {
      Read = static_cast<bool>(In >> Choice);
    } else if (Command == "measure") {
      int32_t FontSize = 0;
      TTextMetrics Metrics;
      Read =
          static_cast<bool>(In >> FontSize >> Metrics.Advance >> Metrics.Height >> Metrics.Ascent);
      std::string Text;
      std::getline(In >> std::ws, Text);
      Measured.insert(QString::number(FontSize) + ' ' + QString::fromStdString(Text), Metrics);
    } else {
      Read = Command.empty();
    }
    if (!Read) {
      std::cerr << "proof_frame: cannot read: " << Line << '\n';
      return 1;
    }
  }
  Window.SetView(View);
  const TMeasureText Own = Window.Measure();
  const TMeasureText Measure = [&](const std::string& Text, int32_t FontSize) {
    const auto It =
        Measured.constFind(QString::number(FontSize) + ' ' + QString::fromStdString(Text));
    return It != Measured.constEnd() ? *It : Own(Text, FontSize);
  };
  QImage Image(Size.Width, Size.Height, QImage::Format_RGB32);
  {
    QPainter Painter(&Image);
    Window.PaintView(Painter, {Size.Width, Size.Height}, Measure, Choice);
  }
  if (!Image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::cerr << "proof_frame: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
