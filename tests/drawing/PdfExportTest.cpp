// The PDF: one page of the surface in points, its structure as a reader needs it, and the same
// bytes at any time.

#include "drawing/PdfExport.h"
#include "ExportFixture.h"
#include "drawing/Canvas.h"
#include "drawing/FigureExport.h"
#include "drawing/ReproduciblePdf.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What a reader of the file needs of its structure, found by parsing it.
struct TPdfLayout {
  bool HeaderOk = false;
  bool EndsWithEof = false;
  int PageObjects = 0;
  QList<double> MediaBox;
  // Every in-use cross-reference entry points at the start of its own object, and startxref at
  // the table.
  bool OffsetsOk = false;
  QString Problem;
};

TPdfLayout ParsePdf(const QByteArray& Pdf) {
  TPdfLayout L;
  L.HeaderOk = Pdf.startsWith("%PDF-1.");
  L.EndsWithEof = Pdf.trimmed().endsWith("%%EOF");
  const QString Text = QString::fromLatin1(Pdf);
  static const QRegularExpression Page(R"(/Type\s*/Page(?![A-Za-z]))");
  L.PageObjects = static_cast<int>(Text.count(Page));
  static const QRegularExpression Box(
      R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
  if (const auto M = Box.match(Text); M.hasMatch())
    for (int I = 1; I <= 4; ++I)
      L.MediaBox.append(M.captured(I).toDouble());

  static const QRegularExpression StartXref(R"(startxref\s+(\d+)\s+%%EOF\s*$)");
  const auto S = StartXref.match(Text);
  if (!S.hasMatch()) {
    L.Problem = "no startxref before %%EOF";
    return L;
  }
  const qsizetype XrefAt = S.captured(1).toLongLong();
  if (!Pdf.mid(XrefAt).startsWith("xref")) {
    L.Problem = QString("startxref %1 does not point at the table").arg(XrefAt);
    return L;
  }
  static const QRegularExpression Header(R"(^xref\s+(\d+)\s+(\d+)\s*\n)");
  const auto H = Header.match(Text.mid(XrefAt));
  if (!H.hasMatch()) {
    L.Problem = "no cross-reference subsection";
    return L;
  }
  const int First = H.captured(1).toInt();
  const int Count = H.captured(2).toInt();
  qsizetype At = XrefAt + H.capturedLength(0);
  for (int I = 0; I < Count; ++I, At += 20) {
    const QByteArray Entry = Pdf.mid(At, 20);
    if (Entry.size() != 20 || Entry.at(17) == 'f')
      continue;
    const qsizetype Offset = Entry.left(10).toLongLong();
    const QByteArray Expected = QByteArray::number(First + I) + " 0 obj";
    if (!Pdf.mid(Offset).startsWith(Expected)) {
      L.Problem = QString("object %1 is not at %2").arg(First + I).arg(Offset);
      return L;
    }
  }
  L.OffsetsOk = true;
  return L;
}

TEST(ExportSize, PdfIsOnePageOfTheSurfaceInPoints) {
  const TPdfLayout L = ParsePdf(FigurePdf(ThreeCircles(), DefaultFigureTitle()));
  EXPECT_TRUE(L.HeaderOk);
  EXPECT_TRUE(L.EndsWithEof);
  EXPECT_EQ(L.PageObjects, 1);
  EXPECT_EQ(L.MediaBox, (QList<double>{0, 0, 569, 569}));
  EXPECT_TRUE(L.OffsetsOk) << L.Problem.toStdString();
}

TEST(ExportRepeats, PdfCarriesTitleButNoDate) {
  const QByteArray Pdf = FigurePdf(ThreeCircles(), DefaultFigureTitle());
  EXPECT_FALSE(Pdf.contains("CreationDate"));
  EXPECT_FALSE(
      Pdf.contains("D:" + QDateTime::currentDateTimeUtc().toString("yyyyMMdd").toLatin1()));
  EXPECT_FALSE(Pdf.contains("D:" + QDateTime::currentDateTime().toString("yyyyMMdd").toLatin1()));
  EXPECT_TRUE(Pdf.contains("/Title"));
}

// The creation date dropped, and files it does not know left whole

// A PDF as Qt's writer leaves it, creation date included.
QByteArray QtPdf() {
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  QPdfWriter Writer(&Buffer);
  Writer.setTitle(QStringLiteral("A page"));
  QPainter Painter(&Writer);
  Painter.drawLine(0, 0, 100, 100);
  Painter.end();
  return Bytes;
}

TEST(ReproduciblePdf, DropsTheDateFromQtsLayoutAndKeepsTheOffsets) {
  const QByteArray Stamped = QtPdf();
  ASSERT_TRUE(Stamped.contains("/CreationDate (D:"));
  ASSERT_TRUE(ParsePdf(Stamped).OffsetsOk);
  QByteArray Pdf = Stamped;
  // Failing here means Qt lays its files out anew: the exports are no longer reproducible.
  ASSERT_TRUE(DropCreationDate(Pdf));
  EXPECT_FALSE(Pdf.contains("CreationDate"));
  EXPECT_LT(Pdf.size(), Stamped.size());
  const TPdfLayout L = ParsePdf(Pdf);
  EXPECT_TRUE(L.OffsetsOk) << L.Problem.toStdString();
  EXPECT_TRUE(L.EndsWithEof);
}

// A layout the code does not recognise must come back byte for byte: a file it cannot mend is
// better left with its date than broken.
TEST(ReproduciblePdf, LeavesAnUnknownLayoutWhole) {
  const QByteArray Stamped = QtPdf();
  const auto Replaced = [&Stamped](const QByteArray& From, const QByteArray& To) {
    QByteArray Pdf = Stamped;
    EXPECT_TRUE(Pdf.contains(From)) << From.toStdString();
    return Pdf.replace(From, To);
  };
  const qsizetype StartXref = Stamped.lastIndexOf("startxref\n") + 10;
  const QByteArray XrefOffset =
      Stamped.mid(StartXref, Stamped.indexOf('\n', StartXref) - StartXref);
  // The date's entry, and the file with it moved out of the first object into the next.
  const qsizetype DateAt = Stamped.indexOf("\n/CreationDate (D:");
  const QByteArray Date = Stamped.mid(DateAt, Stamped.indexOf(')', DateAt) + 1 - DateAt);
  QByteArray Moved = Stamped;
  Moved.remove(DateAt, Date.size());
  Moved.insert(Moved.indexOf("endobj", Moved.indexOf("endobj") + 1), Date);
  const struct {
    const char* Name;
    QByteArray Pdf;
  } Cases[] = {
      {"nothing", QByteArray()},
      {"not a PDF", QByteArray("/CreationDate (D:20240611120000Z)")},
      {"no creation date", Replaced("/CreationDate", "/ModDate")},
      {"the date in another form", Replaced("/CreationDate (D:", "/CreationDate (d:")},
      {"the date with other characters", Replaced("/CreationDate (D:2", "/CreationDate (D:x2")},
      {"the date after the first object", Moved},
      {"the date never closed", Replaced(Date, Date.chopped(1))},
      {"no cross-reference table", Replaced("\nxref\n", "\nXREF\n")},
      {"a table that does not say where it starts", Replaced("\nxref\n0 ", "\nxref\nO ")},
      {"a table longer than the file", Replaced("\nxref\n0 ", "\nxref\n0 9")},
      {"an offset of nine digits", Replaced(" 00000 n \n0", " 00000 n \n 0")},
      {"startxref elsewhere",
       QByteArray(Stamped).replace(StartXref, XrefOffset.size(),
                                   QByteArray::number(XrefOffset.toLongLong() + 1))},
      {"no startxref", Replaced("\nstartxref\n", "\nstartXref\n")},
  };
  for (const auto& C : Cases) {
    QByteArray Pdf = C.Pdf;
    EXPECT_FALSE(DropCreationDate(Pdf)) << C.Name;
    EXPECT_EQ(Pdf, C.Pdf) << C.Name;
  }
}

// The PDF, read by another program

// What one of poppler's tools says of Pdf; Missing when the tool is not installed.
struct TPopplerRun {
  bool Missing = false;
  int ExitCode = -1;
  QString Out;
  QString Errors;
};

TPopplerRun RunPoppler(const char* Tool, const QByteArray& Pdf) {
  TPopplerRun Run;
  const QString Program = QStandardPaths::findExecutable(QString::fromLatin1(Tool));
  Run.Missing = Program.isEmpty();
  QTemporaryDir Folder;
  if (Run.Missing || !Folder.isValid())
    return Run;
  const QString Path = Folder.filePath("figure.pdf");
  QFile File(Path);
  if (!File.open(QIODevice::WriteOnly) || File.write(Pdf) != Pdf.size())
    return Run;
  File.close();
  QProcess Reader;
  Reader.start(Program, {Path});
  if (!Reader.waitForFinished(30'000))
    return Run;
  Run.ExitCode = Reader.exitCode();
  Run.Out = QString::fromUtf8(Reader.readAllStandardOutput());
  Run.Errors = QString::fromUtf8(Reader.readAllStandardError());
  return Run;
}

TEST(PdfReader, PopplerReadsOnePageWithTheTitle) {
  const TPopplerRun Info =
      RunPoppler("pdfinfo", FigurePdf(ThreeCircles(), "Monge's Circle Theorem"));
  if (Info.Missing)
    GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  const std::string Out = Info.Out.toStdString();
  EXPECT_EQ(Info.ExitCode, 0);
  // Poppler complains on its error output about a broken cross-reference table, and repairs it.
  EXPECT_EQ(Info.Errors, QString());
  EXPECT_TRUE(Info.Out.contains(QRegularExpression(R"(Title:\s+Monge's Circle Theorem\n)"))) << Out;
  EXPECT_TRUE(Info.Out.contains(QRegularExpression(R"(Pages:\s+1\n)"))) << Out;
  EXPECT_TRUE(Info.Out.contains(QRegularExpression(R"(Page size:\s+569 x 569 pts)"))) << Out;
  EXPECT_FALSE(Info.Out.contains("CreationDate")) << Out;
}

// The labels' glyphs come from the font the window writes them in, whichever of Arial and its
// metric twin this system has.
TEST(PdfReader, TheLabelsFontIsTheWindows) {
  const TPopplerRun Fonts =
      RunPoppler("pdffonts", FigurePdf(ThreeCircles(), DefaultFigureTitle(), AllViews));
  if (Fonts.Missing)
    GTEST_SKIP() << "pdffonts (poppler-utils) is not installed";
  EXPECT_EQ(Fonts.ExitCode, 0);
  // A header of two lines, then one line a font, its name first.
  const QStringList Lines = Fonts.Out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(Lines.size(), 3) << Fonts.Out.toStdString();
  const QString Name = Lines[2].section(' ', 0, 0);
  const QString Family = QFontInfo(SurfaceFont()).family();
  EXPECT_EQ(Name.section('+', -1), QString(Family).remove(' ')) << Fonts.Out.toStdString();
}

} // namespace
