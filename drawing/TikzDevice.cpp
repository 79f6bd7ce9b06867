/*
 * Records what a QPainter draws as lines of TikZ. The painter reports pen, brush, font, transform
 * and opacity changes to the engine, which keeps them; each drawing call then maps its points to
 * device coordinates and appends commands in that state. A colour gets its name on first use, so
 * the definitions are complete only once drawing is over. The device owns the engine and tells Qt
 * its size and density.
 */
#include "drawing/TikzDevice.h"

#include <QLineF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <cmath>

namespace {

// A coordinate or length to a thousandth of a unit, without trailing zeros: short, and exact
// for the half-pixel positions the canvas draws at.
QByteArray Number(double Value) {
  // Smaller values would round to zero, and a negative one would come out as "-0.000"; -0.0004
  // gives "0" here.
  if (std::abs(Value) < 0.0005)
    return "0";
  QByteArray Text = QByteArray::number(Value, 'f', 3);
  // The zeros stop at the decimal point, so 12.500 becomes "12.5" and 100.000 becomes "100." and
  // then "100", never "1".
  while (Text.endsWith('0'))
    Text.chop(1);
  if (Text.endsWith('.'))
    Text.chop(1);
  return Text;
}

QByteArray Point(QPointF P) {
  return '(' + Number(P.x()) + ',' + Number(P.y()) + ')';
}

// Text for LaTeX: its special characters escaped, and the few typographic characters the
// figure's texts use spelt as LaTeX spells them; Latin-1 letters go through as UTF-8, which
// pdflatex reads with T1 fonts.
QByteArray LatexText(const QString& Text) {
  // Each character is translated once and appended, so the backslashes, braces and dollars added
  // here are not escaped in their turn.
  QByteArray Out;
  for (const QChar C : Text) {
    switch (C.unicode()) {
    case '\\':
      // The empty braces end the command's name; without them LaTeX would swallow a space that
      // follows, or read a following letter as part of the name.
      Out += "\\textbackslash{}";
      break;
    case '{':
      Out += "\\{";
      break;
    case '}':
      Out += "\\}";
      break;
    case '$':
      Out += "\\$";
      break;
    case '&':
      Out += "\\&";
      break;
    case '#':
      Out += "\\#";
      break;
    case '%':
      Out += "\\%";
      break;
    case '_':
      Out += "\\_";
      break;
    case '^':
      Out += "\\^{}";
      break;
    case '~':
      Out += "\\~{}";
      break;
    case '<':
      Out += "\\textless{}";
      break;
    case '>':
      Out += "\\textgreater{}";
      break;
    case 0x00A0:
      // An unescaped tilde is LaTeX's own no-break space, which is why a literal tilde is spelt
      // out above.
      Out += "~";
      break;
    case 0x2009:
    case 0x202F:
      Out += "\\,";
      break;
    case 0x2212:
      Out += "\\textminus{}";
      break;
    case 0x2013:
      Out += "--";
      break;
    case 0x2014:
      Out += "---";
      break;
    case 0x2018:
      Out += "`";
      break;
    case 0x2019:
      Out += "'";
      break;
    case 0x201C:
      Out += "``";
      break;
    case 0x201D:
      Out += "''";
      break;
    case 0x201E:
      Out += "\\quotedblbase{}";
      break;
    case 0x2026:
      Out += "\\ldots{}";
      break;
    case 0x00B7:
      Out += "\\textperiodcentered{}";
      break;
    case 0x00D7:
      Out += "\\texttimes{}";
      break;
    case 0x2248:
      // Node text is set outside maths mode, so a symbol that exists only there brings its own
      // dollars.
      Out += "$\\approx$";
      break;
    case 0x2264:
      Out += "$\\le$";
      break;
    case 0x2265:
      Out += "$\\ge$";
      break;
    case 0x2192:
      Out += "$\\to$";
      break;
    default:
      // Tabs and line breaks become spaces, which keeps a node on one line of the output.
      if (C.unicode() < 0x20)
        Out += ' ';
      else if (C.unicode() <= 0xFF)
        Out += QString(C).toUtf8();
      else
        // A character pdflatex's standard fonts do not have would stop the compilation.
        Out += "?";
    }
  }
  return Out;
}

} // namespace

// Writes every point in final device coordinates, so the picture needs no transforms of its own
// and its numbers can be read directly.
class TTikzEngine : public QPaintEngine {
public:
  // AllFeatures tells the painter that the engine deals with transforms, dashes and opacity
  // itself, so shapes arrive as they were drawn and not broken up by Qt's emulation.
  explicit TTikzEngine(std::vector<TTikzColorName> Named)
      : QPaintEngine(QPaintEngine::AllFeatures), Names(std::move(Named)) {}

  // The overloads in whole-number coordinates stay the base class's, which hand on to these.
  using QPaintEngine::drawEllipse;
  using QPaintEngine::drawLines;
  using QPaintEngine::drawPolygon;
  using QPaintEngine::drawRects;

  // There is nothing to open or close, as the output lives in memory. Neither call clears it, so a
  // second painter on the same device adds to what the first one drew.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  [[nodiscard]] Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& State) override {
    // Only the parts flagged as changed are taken over; the others keep their values from earlier
    // calls.
    const DirtyFlags Flags = State.state();
    if (Flags & DirtyPen)
      Pen = State.pen();
    if (Flags & DirtyBrush)
      Brush = State.brush();
    if (Flags & DirtyTransform)
      Transform = State.transform();
    if (Flags & DirtyFont)
      Font = State.font();
    if (Flags & DirtyOpacity)
      Opacity = State.opacity();
  }

  void drawLines(const QLineF* Lines, int Count) override {
    const QByteArray Options = StrokeOptions();
    if (Options.isEmpty())
      return;
    for (int I = 0; I < Count; ++I)
      Emit("\\draw[" + Options + "] " + Point(Transform.map(Lines[I].p1())) + " -- " +
           Point(Transform.map(Lines[I].p2())) + ";");
  }

  void drawRects(const QRectF* Rects, int Count) override {
    for (int I = 0; I < Count; ++I) {
      // Moving and scaling leave a rectangle's sides parallel to the axes, so two corners describe
      // it. Any other transform can tilt it, and then all its corners are written.
      if (Transform.type() <= QTransform::TxScale) {
        const QRectF Box = Transform.mapRect(Rects[I]);
        FillAndStroke(Point(Box.topLeft()) + " rectangle " + Point(Box.bottomRight()));
      } else {
        // The polygon of a rectangle repeats its first corner as a fifth point; four are passed
        // because EmitPolygon closes the shape with "cycle".
        EmitPolygon(Transform.map(QPolygonF(Rects[I])).constData(), 4, OddEvenMode);
      }
    }
  }

  void drawEllipse(const QRectF& Box) override {
    // TikZ's radii here run along the axes, so an ellipse that may be tilted goes out as curves
    // instead.
    if (Transform.type() > QTransform::TxScale) {
      QPainterPath Path;
      Path.addEllipse(Box);
      drawPath(Path);
      return;
    }
    // TikZ wants a centre and radii where Qt gives a box: with no transform, a box at (10,20) of
    // 40 by 30 gives "(30,35) ellipse[x radius=20,y radius=15]".
    const QRectF Mapped = Transform.mapRect(Box);
    const QByteArray Shape = Point(Mapped.center()) +
                             " ellipse[x radius=" + Number(Mapped.width() / 2) +
                             ",y radius=" + Number(Mapped.height() / 2) + "]";
    FillAndStroke(Shape);
  }

  void drawPolygon(const QPointF* Points, int Count, PolygonDrawMode Mode) override {
    QPolygonF Mapped;
    for (int I = 0; I < Count; ++I)
      Mapped << Transform.map(Points[I]);
    EmitPolygon(Mapped.constData(), Count, Mode);
  }

  void drawPath(const QPainterPath& Source) override {
    // The whole path is mapped once here, so its elements must not be mapped again below.
    const QPainterPath Path = Transform.map(Source);
    QByteArray Shape;
    for (int I = 0; I < Path.elementCount(); ++I) {
      const QPainterPath::Element E = Path.elementAt(I);
      if (E.isMoveTo()) {
        // A point with no "--" before it lifts the pen, so one command can hold several subpaths,
        // as the fill rule needs to cut holes.
        Shape += (Shape.isEmpty() ? "" : " ") + Point(E);
      } else if (E.isLineTo()) {
        Shape += " -- " + Point(E);
      } else if (E.isCurveTo() && I + 2 < Path.elementCount()) {
        // Qt stores a curve as three elements: first control point, second control point, end. The
        // loop reads all three here and skips the last two; the bound keeps it within the path.
        Shape += " .. controls " + Point(E) + " and " + Point(Path.elementAt(I + 1)) + " .. " +
                 Point(Path.elementAt(I + 2));
        I += 2;
      }
    }
    if (!Shape.isEmpty())
      FillAndStroke(Shape, Path.fillRule() == Qt::WindingFill ? "nonzero rule" : "even odd rule");
  }

  void drawTextItem(const QPointF& Position, const QTextItem& Item) override {
    if (Item.text().isEmpty())
      return;
    const QFont ItemFont = Item.font();
    // The font's size in the device's units: pixels where it was set in pixels, else points at
    // the device's 72 units an inch, which are the same.
    const double Size = ItemFont.pixelSize() > 0 ? ItemFont.pixelSize() : ItemFont.pointSizeF();
    // The square root of the area scale gives one factor for both directions: a scale of 2 by 2
    // has determinant 4 and gives 2, and 2 by 8 gives 4. The absolute value lets a mirrored
    // transform through.
    const double Scale = std::sqrt(std::abs(Transform.determinant()));
    const double Em = Size * Scale;
    // Qt places text by the left end of its baseline, which is the node's "base west" once the
    // inner separation is zero, and paints it in the pen's colour. The second font size is the
    // line spacing: 12 gives 14.4.
    QByteArray Options = "anchor=base west,inner sep=0pt,text=" + ColorName(Pen.color()) +
                         ",font=\\fontsize{" + Number(Em) + "bp}{" + Number(Em * 1.2) +
                         "bp}\\selectfont\\sffamily";
    // This has to come before the opacity, whose comma ends the value of the font key.
    if (ItemFont.bold())
      Options += "\\bfseries";
    Options += Opacities(Pen.color(), "text opacity");
    Emit("\\node[" + Options + "] at " + Point(Transform.map(Position)) + " {" +
         LatexText(Item.text()) + "};");
  }

  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {
    // The figure is drawn in vectors only; no picture is ever placed on it.
  }

  [[nodiscard]] QByteArray ColorDefinitions() const {
    QByteArray Definitions;
    // Colours stand in the order of first use, and designed ones that were never drawn are left
    // out. Transparency is not part of a definition; it goes into each command's options.
    for (const TTikzColorName& Used : UsedColors)
      Definitions += "\\definecolor{" + Used.Name.toLatin1() + "}{RGB}{" +
                     QByteArray::number(Used.Color.red()) + ',' +
                     QByteArray::number(Used.Color.green()) + ',' +
                     QByteArray::number(Used.Color.blue()) + "}\n";
    return Definitions;
  }
  [[nodiscard]] const QByteArray& Commands() const { return Out; }

private:
  void Emit(const QByteArray& Line) { Out += Line + '\n'; }

  // Points are in the device's coordinates already.
  void EmitPolygon(const QPointF* Points, int Count, PolygonDrawMode Mode) {
    // A single point has no line to draw and no area to fill.
    if (Count < 2)
      return;
    QByteArray Shape = Point(Points[0]);
    for (int I = 1; I < Count; ++I)
      Shape += " -- " + Point(Points[I]);
    // A polyline is open: it is stroked and never filled, even when a brush is set.
    if (Mode == PolylineMode) {
      const QByteArray Options = StrokeOptions();
      if (!Options.isEmpty())
        Emit("\\draw[" + Options + "] " + Shape + ";");
      return;
    }
    // Odd-even and convex polygons both take the even-odd rule; for a convex one the two rules
    // fill the same area.
    FillAndStroke(Shape + " -- cycle", Mode == WindingMode ? "nonzero rule" : "even odd rule");
  }

  // Rule is the fill rule of a shape that may cross itself; a rectangle's or an ellipse's needs
  // none.
  void FillAndStroke(const QByteArray& Shape, const QByteArray& Rule = {}) {
    const bool Fill = Brush.style() != Qt::NoBrush && Brush.color().alpha() > 0;
    // Making the options also registers the colour, so a stroke's colour is named before the
    // fill's, and this order decides the numbers of colours without a designed name.
    const QByteArray Stroke = StrokeOptions();
    if (!Fill && Stroke.isEmpty())
      return;
    if (Fill && Stroke.isEmpty()) {
      Emit("\\fill[" + FillOptions(Rule) + "] " + Shape + ";");
    } else if (!Fill) {
      Emit("\\draw[" + Stroke + "] " + Shape + ";");
    } else {
      // One command does both, painting the fill first and the stroke over it, as Qt does.
      Emit("\\filldraw[" + FillOptions(Rule) + ',' + Stroke + "] " + Shape + ";");
    }
  }

  [[nodiscard]] QByteArray FillOptions(const QByteArray& Rule) {
    return "fill=" + ColorName(Brush.color()) + (Rule.isEmpty() ? "" : "," + Rule) +
           Opacities(Brush.color(), "fill opacity");
  }

  // The pen as TikZ options, or empty when the pen draws nothing.
  [[nodiscard]] QByteArray StrokeOptions() {
    // Leaving before ColorName is called keeps the colour of an invisible pen out of the
    // definitions.
    if (Pen.style() == Qt::NoPen || Pen.color().alpha() == 0)
      return {};
    // A cosmetic pen keeps its width under any transform. Qt counts a pen of width 0 as cosmetic,
    // so it comes out one unit wide at every scale.
    const double Scale = Pen.isCosmetic() ? 1 : std::sqrt(std::abs(Transform.determinant()));
    const double Width = (Pen.widthF() > 0 ? Pen.widthF() : 1) * Scale;
    QByteArray Options = "draw=" + ColorName(Pen.color()) + ",line width=" + Number(Width) + "bp";
    switch (Pen.capStyle()) {
    case Qt::FlatCap:
      Options += ",line cap=butt";
      break;
    case Qt::RoundCap:
      Options += ",line cap=round";
      break;
    // What remains is Qt's square cap, which TikZ calls "rect".
    default:
      Options += ",line cap=rect";
      break;
    }
    switch (Pen.joinStyle()) {
    case Qt::RoundJoin:
      Options += ",line join=round";
      break;
    case Qt::BevelJoin:
      Options += ",line join=bevel";
      break;
    default:
      Options += ",line join=miter";
      break;
    }
    if (Pen.style() != Qt::SolidLine) {
      // Qt's dashes are in pen widths; TikZ's in lengths.
      const QList<qreal> Pattern = Pen.dashPattern();
      // Width already includes the transform's scale, so the dashes grow with the line: a width of
      // 2 and a pattern of 4, 2 give "on 8bp off 4bp".
      const double Unit = Pen.widthF() > 0 ? Width : 1;
      QByteArray Dashes;
      // The entries come in pairs, a dash and then a gap, and the bound keeps the second of a pair
      // within the list.
      for (qsizetype I = 0; I + 1 < Pattern.size(); I += 2)
        Dashes += (Dashes.isEmpty() ? "" : " ") + QByteArray("on ") + Number(Pattern[I] * Unit) +
                  "bp off " + Number(Pattern[I + 1] * Unit) + "bp";
      if (!Dashes.isEmpty()) {
        Options += ",dash pattern=" + Dashes;
        if (Pen.dashOffset() != 0)
          Options += ",dash phase=" + Number(Pen.dashOffset() * Unit) + "bp";
      }
    }
    return Options + Opacities(Pen.color(), "draw opacity");
  }

  [[nodiscard]] QByteArray Opacities(QColor Color, const char* Key) const {
    // The painter's opacity multiplies the colour's own: a half-transparent colour under an
    // opacity of 0.5 is written as about 0.25. Full opacity writes nothing, which is TikZ's
    // default.
    const double Alpha = Color.alphaF() * Opacity;
    return Alpha < 1 ? ',' + QByteArray(Key) + '=' + Number(Alpha) : QByteArray();
  }

  [[nodiscard]] QByteArray ColorName(QColor Color) {
    // The alpha is dropped, so a colour and its transparent shades share one name and differ only
    // in their opacity options.
    const QRgb Rgb = Color.rgb();
    // Colours already in use are searched first, so each is defined once and keeps its name
    // throughout the picture.
    for (const TTikzColorName& Used : UsedColors)
      if (Used.Color.rgb() == Rgb)
        return Used.Name.toLatin1();
    QString Name;
    // The search runs to the end, so the last name given for a colour wins.
    for (const TTikzColorName& Known : Names)
      if (Known.Color.rgb() == Rgb)
        Name = Known.Name;
    if (Name.isEmpty())
      Name = QStringLiteral("colour%1").arg(++Unnamed);
    UsedColors.push_back({QColor(Rgb), Name});
    return Name.toLatin1();
  }

  std::vector<TTikzColorName> Names;
  // One entry for each colour met so far, in order of first use; ColorName adds to it and
  // ColorDefinitions writes it out.
  std::vector<TTikzColorName> UsedColors;
  int Unnamed = 0;
  QPen Pen;
  QBrush Brush;
  QFont Font;
  QTransform Transform;
  double Opacity = 1;
  QByteArray Out;
};

TTikzDevice::TTikzDevice(QSize Surface, std::vector<TTikzColorName> Names)
    : Size(Surface), Engine(std::make_unique<TTikzEngine>(std::move(Names))) {}

// Defined here because the engine's class must be complete where the unique_ptr deletes it.
TTikzDevice::~TTikzDevice() = default;

QPaintEngine* TTikzDevice::paintEngine() const {
  // The painter only borrows the engine; the device keeps ownership and must outlive the painting.
  return Engine.get();
}

QByteArray TTikzDevice::ColorDefinitions() const {
  return Engine->ColorDefinitions();
}

QByteArray TTikzDevice::Commands() const {
  return Engine->Commands();
}

int TTikzDevice::metric(PaintDeviceMetric Metric) const {
  switch (Metric) {
  case PdmWidth:
    return Size.width();
  case PdmHeight:
    return Size.height();
  // One unit a big point: 72 to the inch, as a PDF's.
  case PdmWidthMM:
    // Whole millimetres are all this metric can carry: 569 units come to 200.7 mm and are reported
    // as 201.
    return qRound(Size.width() * 25.4 / 72);
  case PdmHeightMM:
    return qRound(Size.height() * 25.4 / 72);
  case PdmDpiX:
  case PdmDpiY:
  case PdmPhysicalDpiX:
  case PdmPhysicalDpiY:
    // With logical and physical density both 72, a font of 12 points is also 12 units high, which
    // the text size in drawTextItem relies on.
    return 72;
  case PdmNumColors:
    return 0x7FFFFFFF;
  case PdmDepth:
    return 32;
  case PdmDevicePixelRatio:
    return 1;
  case PdmDevicePixelRatioScaled:
    // Qt divides this metric by the same factor to get a fractional ratio, so it again means 1,
    // and the painter adds no scale of its own.
    return static_cast<int>(devicePixelRatioFScale());
  default:
    return QPaintDevice::metric(Metric);
  }
}
