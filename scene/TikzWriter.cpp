/*
 * Turns a scene into TikZ code, either a picture to input into a document or a whole LaTeX page
 * round it. ResolveScene gives the shapes; each is appended as a command to one string, and each
 * colour it uses is noted at its first use. The picture is put together only after the last shape,
 * since the colour definitions must stand ahead of the commands that name them. Positions and
 * lengths stay in surface pixels, and TeX scales them by a unit derived from the figure's width.
 */
#include "scene/TikzWriter.h"

#include "scene/Colours.h"
#include "scene/Shapes.h"

#include <cstdint>
#include <vector>

namespace {

// The drawing's colours under names a teacher can change in one place. A circle's darker shade
// under Thick Lines keeps its circle's name, as a picture holds one shade or the other; the
// views' boxes are the paper's white, seen through.
struct TColourName {
  TSceneColor Colour;
  const char* Name;
};
// Searched from the top, the first match winning. Two entries may share a name only where no
// picture holds both colours: Picture writes a definition for each colour used, and the later one
// would recolour every shape of that name.
constexpr TColourName kColourNames[] = {
    {kCircleColours[0], "circleone"},
    {kCircleColours[1], "circletwo"},
    {kCircleColours[2], "circlethree"},
    {kThickCircleColours[1], "circletwo"},
    {kThickCircleColours[2], "circlethree"},
    {kRedLineColour, "redline"},
    {kEdgeColour, "ink"},
    {kBackgroundColour, "paper"},
    {kInternalTangentColour, "internal"},
    {kAxisColours[0], "axisone"},
    {kAxisColours[1], "axistwo"},
    {kAxisColours[2], "axisthree"},
    {kViewTextColour, "viewtext"},
    {kTriangleColour, "triangle"},
    {kSelectionColour, "selection"},
    {kFocusColour, "focus"},
};

// Alpha is left out on purpose: a see-through colour shares the definition of its solid one, and
// Opacity writes the difference as an option of its own.
bool SameHue(TSceneColor A, TSceneColor B) {
  return A.R == B.R && A.G == B.G && A.B == B.B;
}

// The next code point of UTF-8 text from At, moving At past it; U+FFFD for a broken sequence.
char32_t NextCodePoint(const std::string& Text, std::size_t& At) {
  const auto Byte = [&Text](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
  // At must lie inside the text here; LatexText's loop condition sees to that.
  const unsigned char Lead = Byte(At++);
  if (Lead < 0x80)
    return Lead;
  // The number of continuation bytes the lead byte announces; -1 for a byte 0x80 to 0xBF, which
  // cannot begin a sequence.
  const int Length = Lead >= 0xF0 ? 3 : Lead >= 0xE0 ? 2 : Lead >= 0xC0 ? 1 : -1;
  if (Length < 0)
    return 0xFFFD;
  // Keeps the lead byte's payload: five, four or three bits for one, two or three bytes to follow.
  // E2 88 92 starts as 2, becomes 0x88, then 0x2212, the minus sign.
  char32_t Point = Lead & (0x3F >> Length);
  for (int I = 0; I < Length; ++I) {
    // The byte that breaks the sequence is not consumed, so the next call reads it afresh: C3
    // followed by A gives U+FFFD and then A.
    if (At >= Text.size() || (Byte(At) & 0xC0) != 0x80)
      return 0xFFFD;
    Point = (Point << 6) | (Byte(At++) & 0x3F);
  }
  return Point;
}

// Writes three bytes at most, so Point must be below 0x10000. LatexText passes nothing above 0xFF:
// 0xE9 becomes C3 A9.
void AppendUtf8(std::string& Out, char32_t Point) {
  if (Point < 0x80) {
    Out += static_cast<char>(Point);
  } else if (Point < 0x800) {
    Out += static_cast<char>(0xC0 | (Point >> 6));
    Out += static_cast<char>(0x80 | (Point & 0x3F));
  } else {
    Out += static_cast<char>(0xE0 | (Point >> 12));
    Out += static_cast<char>(0x80 | ((Point >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Point & 0x3F));
  }
}

// A comment of one line, whatever the text holds.
std::string CommentLine(const std::string& Text) {
  std::string Line = "% ";
  for (const char C : Text)
    Line += C == '\n' || C == '\r' ? ' ' : C;
  return Line + '\n';
}

// Write must have been called for every shape before Picture is: Write fills both Commands and,
// through ColourName, Used, and Picture only reads them.
class TTikzWriter {
public:
  explicit TTikzWriter(TSurfaceSize Size) : Surface(Size) {}

  void Write(const TShape& S) {
    // A shape that would show neither fill nor stroke returns before Open, so that it leaves no
    // half-written command and no unused colour definition.
    const bool Stroked = S.Stroke.Width > 0;
    switch (S.Kind) {
    case TShapeKind::Fill:
      // Filled is not consulted: this kind is a fill by definition and has no stroke.
      Open(S, true, false);
      Point(S.A);
      Commands += " rectangle ";
      Point(S.B);
      break;
    case TShapeKind::Line:
      if (!Stroked)
        return;
      Open(S, false, true);
      Point(S.A);
      Commands += " -- ";
      Point(S.B);
      break;
    case TShapeKind::Ellipse: {
      if (!S.Filled && !Stroked)
        return;
      const TPaintFloat Rx = (S.B.X - S.A.X) / 2, Ry = (S.B.Y - S.A.Y) / 2;
      Open(S, S.Filled, Stroked);
      Point({(S.A.X + S.B.X) / 2, (S.A.Y + S.B.Y) / 2});
      // A box from (10, 10) to (20, 20) gives radius 5 about 14.5 in both coordinates, as Point
      // takes off the half pixel. The radii carry no shift, being lengths.
      if (Rx == Ry) {
        Commands += " circle[radius=";
        Commands += ShapeNumber(Rx);
      } else {
        Commands += " ellipse[x radius=";
        Commands += ShapeNumber(Rx);
        Commands += ",y radius=";
        Commands += ShapeNumber(Ry);
      }
      Commands += ']';
      break;
    }
    case TShapeKind::Polyline:
      if (!Stroked || S.Points.size() < 2)
        return;
      Open(S, false, true);
      Path(S.Points);
      break;
    case TShapeKind::Polygon:
      if (S.Points.size() < 2 || (!S.Filled && !Stroked))
        return;
      Open(S, S.Filled, Stroked);
      Path(S.Points);
      // Closing with cycle joins the last corner like the others; drawing back to the first point
      // would leave two flat ends there.
      Commands += " -- cycle";
      break;
    case TShapeKind::Text: {
      // Centred in its box, which the scene laid out for the screen's font: the picture sets it
      // in the document's, as large as the box lets it be.
      Commands += "\\mongetext{";
      Commands += Coordinate((S.Box1.X + S.Box2.X) / 2);
      Commands += "}{";
      Commands += Coordinate((S.Box1.Y + S.Box2.Y) / 2);
      Commands += "}{";
      // The width left for the letters: the box less its margin on both sides. The height is
      // passed whole.
      Commands += ShapeNumber(S.Box2.X - S.Box1.X - 2 * kTextMarginX);
      Commands += "}{";
      Commands += ShapeNumber(S.Box2.Y - S.Box1.Y);
      Commands += "}{";
      Commands += std::to_string(S.FontSize);
      Commands += "}{";
      // Colour and opacity go into one argument, which the macro places after "text=", so the
      // comma Opacity writes begins a further option of the node.
      ColourName(S.Fill);
      Opacity(S.Fill, "text opacity");
      Commands += "}{";
      Commands += LatexText(S.Text);
      Commands += "}%\n";
      // Returns past the closing semicolon, which the macro's own node already has.
      return;
    }
    }
    Commands += ";\n";
  }

  // The picture, after a comment with Title and how to use it unless Title is empty.
  [[nodiscard]] std::string Picture(const std::string& Title) const {
    const std::string W = std::to_string(Surface.Width);
    // Edge 0 of the surface is -0.5 once Coordinate has shifted it. The size is given as lengths,
    // which the picture's x and y units do not touch, so the minus sign is what takes the box down
    // the page.
    const std::string Box = "(-0.5,-0.5) rectangle ++(\\mongefigurewidth,-\\mongefigurewidth)";
    std::string Out;
    if (!Title.empty())
      Out +=
          CommentLine(Title) +
          "% A TikZ picture of the figure, to \\input into a document that loads TikZ\n"
          "% (\\usepackage{tikz}). It is \\mongefigurewidth wide where the document defines that\n"
          "% before the \\input (\\newcommand\\mongefigurewidth{8cm}, then \\renewcommand for a\n"
          "% further picture), else " +
          std::string(kTikzDefaultWidth) +
          ". One unit is one pixel of the surface, y down as on the\n"
          "% screen; the colours are named below.\n";
    // The group keeps the macros from leaking into the document, but newdimen allocates globally,
    // hence the guard for a second picture. The percent signs at line ends stop stray spaces from
    // being typeset. The unit is the figure's width over the surface's, so the latter must not be
    // 0: 8cm over 800 pixels is about 0.28pt, and lines then take 0.4pt. Text is measured at 10pt
    // and scaled: one 40pt wide in 30 pixels of 1pt shrinks to 0.75 at most. The 1pt floor on the
    // measured width keeps an empty text from dividing by zero.
    Out +=
        std::string("\\begingroup%\n"
                    "\\ifdefined\\mongefigurewidth\\else\\def\\mongefigurewidth{") +
        kTikzDefaultWidth +
        "}\\fi%\n"
        "\\ifdefined\\mongeunit\\else\\newdimen\\mongeunit\\newdimen\\mongeline\\fi%\n"
        "\\mongeunit=\\dimexpr\\mongefigurewidth/" +
        W +
        "\\relax%\n"
        "% A line of one pixel is never thinner than 0.4pt.\n"
        "\\mongeline=\\ifdim\\mongeunit<0.4pt 0.4pt\\else\\mongeunit\\fi%\n"
        "% A text (#7) in a box #3 wide and #4 high about (#1, #2), in colour #6: as large as the\n"
        "% picture makes the screen's #5 pixels, not below " +
        kTikzSmallestText +
        ", and smaller where that\n"
        "% leaves the box.\n"
        "\\def\\mongefont{\\fontsize{10pt}{12pt}\\selectfont\\sffamily\\frenchspacing}%\n"
        // Measured inside the node: outside one a picture sets text in no font.
        "\\def\\mongefit#1#2#3#4{%\n"
        "\\setbox0\\hbox{\\mongefont#4}%\n"
        "\\pgfmathsetmacro\\mongescale{min(max(#3*\\mongeunit," +
        std::string(kTikzSmallestText) +
        ")/10pt,#1*\\mongeunit/max(\\wd0,1pt),#2*\\mongeunit/10pt)}%\n"
        "\\pgfmathsetlengthmacro\\mongedrop{-2.5pt*\\mongescale}%\n"
        "\\raisebox{\\mongedrop}{\\scalebox{\\mongescale}{\\box0}}}%\n"
        "\\def\\mongetext#1#2#3#4#5#6#7{%\n"
        "\\node[anchor=base,inner sep=0pt,text=#6] at (#1,#2) {\\mongefit{#3}{#4}{#5}{#7}};}%\n"
        "\\begin{tikzpicture}[x=\\mongeunit,y=-\\mongeunit,line cap=butt,line join=miter,"
        "miter limit=2]%\n";
    for (const TUsedColour& Each : Used)
      Out += "\\definecolor{" + Each.Name + "}{RGB}{" + std::to_string(Each.Colour.R) + ',' +
             std::to_string(Each.Colour.G) + ',' + std::to_string(Each.Colour.B) + "}%\n";
    // Fixes the picture's size before anything is drawn, so that circles and texts reaching past
    // the edges cannot enlarge it; the clip then cuts them there.
    Out += "\\useasboundingbox " + Box + ";\n";
    Out += "\\clip " + Box + ";\n";
    Out += Commands;
    Out += "\\end{tikzpicture}%\n"
           "\\endgroup%\n";
    return Out;
  }

private:
  // The command that fills the shape, strokes it or both, up to its path.
  void Open(const TShape& S, bool Fill, bool Stroke) {
    Commands += Fill && Stroke ? "\\filldraw[" : Fill ? "\\fill[" : "\\draw[";
    if (Fill) {
      Commands += "fill=";
      ColourName(S.Fill);
      Opacity(S.Fill, "fill opacity");
    }
    if (Stroke) {
      if (Fill)
        Commands += ',';
      Commands += "draw=";
      ColourName(S.Stroke.Color);
      Commands += ",line width=";
      // The width counts in the line unit, which has a lower limit, while dashes count in the
      // plain unit and so keep their length in proportion to the figure.
      Length(S.Stroke.Width, "\\mongeline");
      Opacity(S.Stroke.Color, "draw opacity");
      if (S.Stroke.Dashed) {
        Commands += ",dash pattern=on ";
        Length(S.Stroke.On, "\\mongeunit");
        Commands += " off ";
        Length(S.Stroke.Off, "\\mongeunit");
        if (S.Stroke.Phase != 0) {
          Commands += ",dash phase=";
          Length(S.Stroke.Phase, "\\mongeunit");
        }
      }
    }
    Commands += "] ";
  }

  // The surface's whole pixels, as the screen counts them: a shape's point lies on the centre of
  // its pixel, half a unit on.
  static std::string Coordinate(TPaintFloat V) { return ShapeNumber(V - 0.5); }
  void Point(TPaintPoint P) {
    Commands += '(';
    Commands += Coordinate(P.X);
    Commands += ',';
    Commands += Coordinate(P.Y);
    Commands += ')';
  }
  void Path(const std::vector<TPaintPoint>& Points) {
    for (std::size_t I = 0; I < Points.size(); ++I) {
      if (I > 0)
        Commands += " -- ";
      Point(Points[I]);
    }
  }

  // A number before a TeX dimension multiplies it, so 2 gives twice the unit; a factor of 1 is
  // left out.
  void Length(TPaintFloat Pixels, const char* Unit) {
    if (Pixels != 1)
      Commands += ShapeNumber(Pixels);
    Commands += Unit;
  }

  // Begins with a comma, so it must follow another option. An alpha of 128 is written as 0.502.
  void Opacity(TSceneColor C, const char* Key) {
    if (C.A == 255)
      return;
    Commands += ',';
    Commands += Key;
    Commands += '=';
    Commands += ShapeNumber(C.A / 255.0);
  }

  // Appends the colour's name to the commands and, at its first use, records it for Picture to
  // define.
  void ColourName(TSceneColor C) {
    for (const TUsedColour& Each : Used)
      if (SameHue(Each.Colour, C)) {
        Commands += Each.Name;
        return;
      }
    std::string Name;
    for (const TColourName& Known : kColourNames)
      if (Name.empty() && SameHue(Known.Colour, C))
        Name = Known.Name;
    // Numbered from colour1 in order of first use, so the same scene gives the same names.
    if (Name.empty())
      Name = "colour" + std::to_string(++Unnamed);
    Commands += Name;
    // The name is moved away here, so it has to be appended to Commands first.
    Used.push_back({{C.R, C.G, C.B}, std::move(Name)});
  }

  struct TUsedColour {
    TSceneColor Colour;
    std::string Name;
  };

  TSurfaceSize Surface;
  // The colours drawn so far, each defined once before the picture's commands.
  std::vector<TUsedColour> Used;
  // Colours of no name of their own; the drawing has none.
  int Unnamed = 0;
  // The picture's commands, one a line.
  std::string Commands;
};

// The default device map leaves shapes at one unit a pixel; the scaling is TeX's work.
std::string PictureOf(const TScene& Scene, TSurfaceSize Surface, const std::string& Title) {
  TTikzWriter Writer(Surface);
  for (const TShape& S : ResolveScene(Scene, {Surface, {}, TOutside::Cut}))
    Writer.Write(S);
  return Writer.Picture(Title);
}

} // namespace

// Each code point is replaced by something LaTeX can set as text, with braces and percent signs
// escaped so that the result can stand inside a macro's argument. NextCodePoint moves At on, so
// the loop has no step of its own.
std::string LatexText(const std::string& Utf8) {
  std::string Out;
  for (std::size_t At = 0; At < Utf8.size();) {
    const char32_t C = NextCodePoint(Utf8, At);
    switch (C) {
    case '\\':
      // The empty braces end the command's name; without them TeX would swallow a space that
      // follows.
      Out += "\\textbackslash{}";
      break;
    case '{':
    case '}':
    case '$':
    case '&':
    case '#':
    case '%':
    case '_':
      Out += '\\';
      Out += static_cast<char>(C);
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
    case '-':
      // Never a ligature with a following hyphen.
      Out += "-{}";
      break;
    case 0x00A0:
      Out += '~';
      break;
    case 0x2009:
    case 0x202F:
      Out += "\\,";
      break;
    case 0x2212:
      Out += "$-$";
      break;
    case 0x00D7:
      Out += "$\\times$";
      break;
    case 0x2013:
      Out += "--";
      break;
    case 0x2014:
      Out += "---";
      break;
    case 0x2018:
      Out += '`';
      break;
    case 0x2019:
      Out += '\'';
      break;
    case 0x201C:
      Out += "``";
      break;
    case 0x201D:
      Out += "''";
      break;
    case 0x2026:
      Out += "\\ldots{}";
      break;
    case 0x00B7:
      Out += "\\textperiodcentered{}";
      break;
    case 0x2248:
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
      // Line breaks and tabs become spaces too, so no blank line can end a paragraph inside the
      // argument. U+FFFD from a broken sequence falls through to the question mark, as do 0x7F to
      // 0x9F.
      if (C < 0x20)
        Out += ' ';
      else if (C < 0x7F || (C >= 0xA0 && C <= 0xFF))
        // Latin-1 letters go through as UTF-8, which LaTeX reads in every font encoding.
        AppendUtf8(Out, C);
      else
        // A character LaTeX's standard fonts do not have would stop the compilation.
        Out += '?';
    }
  }
  return Out;
}

std::string SceneTikzPicture(const TScene& Scene, TSurfaceSize Surface, const std::string& Title) {
  return PictureOf(Scene, Surface, Title);
}

// The figure's width is defined before the picture, whose own default then gives way: W bp over W
// pixels makes the unit 1bp, matching the paper size.
std::string SceneTikzPage(const TScene& Scene, TSurfaceSize Surface, const std::string& Title) {
  const std::string W = std::to_string(Surface.Width), H = std::to_string(Surface.Height);
  std::string Out = CommentLine(Title);
  Out += "\\documentclass{article}\n"
         "\\usepackage[T1]{fontenc}\n"
         "\\usepackage{lmodern}\n"
         "\\usepackage[paperwidth=" +
         W + "bp,paperheight=" + H +
         "bp,margin=0pt]{geometry}\n"
         "\\usepackage{tikz}\n"
         "\\pagestyle{empty}\n"
         "% One point a pixel: the page is the surface.\n"
         "\\newcommand\\mongefigurewidth{" +
         W +
         "bp}\n"
         "\\begin{document}%\n"
         "\\noindent\n";
  // An empty title leaves out the picture's comment on how to input it, as this page already has
  // its title line.
  Out += PictureOf(Scene, Surface, {});
  Out += "\\end{document}\n";
  return Out;
}
