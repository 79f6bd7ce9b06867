#include "drawing/FigureTikz.h"

#include "drawing/ExportSurface.h"
#include "drawing/FigureDrawing.h"
#include "drawing/TikzDevice.h"
#include "drawing/Views.h"

#include <QPainter>

namespace {

// The designed colours under names a teacher can change in one place; a circle's darker shade
// under Thick Lines keeps its circle's name, as a picture holds one shade or the other.
std::vector<TTikzColorName> DesignedColorNames() {
  return {
      {CircleColors[0], QStringLiteral("circleone")},
      {CircleColors[1], QStringLiteral("circletwo")},
      {CircleColors[2], QStringLiteral("circlethree")},
      {QColorOf(kThickCircleColours[1]), QStringLiteral("circletwo")},
      {QColorOf(kThickCircleColours[2]), QStringLiteral("circlethree")},
      {QColor(255, 0, 0), QStringLiteral("redline")},
      {QColor(0, 0, 0), QStringLiteral("ink")},
      {QColor(255, 255, 255), QStringLiteral("paper")},
      {InternalTangentColor, QStringLiteral("internal")},
      {AxisColors[0], QStringLiteral("axisone")},
      {AxisColors[1], QStringLiteral("axistwo")},
      {AxisColors[2], QStringLiteral("axisthree")},
      {ViewTextColor, QStringLiteral("viewtext")},
  };
}

// A title in a LaTeX comment: one line, whatever it holds.
QByteArray CommentLine(const QString& Text) {
  QString Line = Text;
  Line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
  return "% " + Line.toUtf8() + '\n';
}

} // namespace

QByteArray FigureTikz(const TFigure& Figure, const QString& Title, const TViews& Views,
                      TSurfaceBorder Border) {
  TTikzDevice Device(kExportSurface, DesignedColorNames());
  {
    QPainter Painter(&Device);
    // Cut at the surface: a teacher who moves the picture finds nothing outside its frame.
    DrawExportSurface(Painter, Figure, Views, Border);
  }
  const QByteArray Width = QByteArray::number(kExportSurface.width());
  const QByteArray Height = QByteArray::number(kExportSurface.height());
  QByteArray Out = CommentLine(Title);
  Out += "\\documentclass{article}\n"
         "\\usepackage[T1]{fontenc}\n"
         "\\usepackage[paperwidth=" +
         Width + "bp,paperheight=" + Height +
         "bp,margin=0pt]{geometry}\n"
         "\\usepackage{tikz}\n"
         "\\pagestyle{empty}\n";
  Out += Device.ColorDefinitions();
  Out += "\\begin{document}%\n"
         "\\noindent\n"
         "% One unit is one pixel of the surface; y grows downward, as on the screen.\n"
         "\\begin{tikzpicture}[x=1bp,y=-1bp]\n"
         "\\useasboundingbox (0,0) rectangle (" +
         Width + ',' + Height +
         ");\n"
         "\\clip (0,0) rectangle (" +
         Width + ',' + Height + ");\n";
  Out += Device.Commands();
  Out += "\\end{tikzpicture}%\n"
         "\\end{document}\n";
  return Out;
}
