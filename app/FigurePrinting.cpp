#include "app/FigurePrinting.h"

#include "document/FileAccess.h"
#include "drawing/FigureExport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cerrno>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The translation context of the printing's messages.
class TFigurePrinting {
  Q_DECLARE_TR_FUNCTIONS(TFigurePrinting)
};

// Qt's PDF writer counts the bytes it hands over, written or not, and ends the document with the
// place of its cross-reference table: a document that has the table there was written whole.
bool IsWholePdf(const QByteArray& Pdf) {
  const qsizetype At = Pdf.lastIndexOf("startxref");
  if (!Pdf.startsWith("%PDF-") || At < 0)
    return false;
  const QByteArray Tail = Pdf.mid(At + 9).trimmed();
  if (!Tail.endsWith("%%EOF"))
    return false;
  bool Number = false;
  const qlonglong Table = Tail.left(Tail.indexOf('\n')).trimmed().toLongLong(&Number);
  return Number && Table > 0 && Table < At && Pdf.mid(Table, 4) == "xref";
}

// The PDF Printer would write to its output file, made in a file in memory that Printer opens by
// its name in /proc: so every setting of the print dialog is kept, where a QPdfWriter knows no
// greyscale. False with errno set, or 0 when the document was cut short.
bool PrintPdfInMemory(QPrinter& Printer, const TFigure& Figure, const TViews& Views,
                      const QString& Title, TSurfaceBorder Border, const TPlaneView& View,
                      QByteArray& Pdf) {
  const int Memory = ::memfd_create("monge-circles-print", MFD_CLOEXEC);
  if (Memory < 0)
    return false;
  const QString Output = Printer.outputFileName();
  Printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(Memory));
  const bool Printed = PrintFigure(Printer, Figure, Views, Title, Border, View);
  Printer.setOutputFileName(Output);
  QByteArray Bytes;
  struct stat Info {};
  if (Printed && ::fstat(Memory, &Info) == 0) {
    Bytes.resize(static_cast<qsizetype>(Info.st_size));
    qsizetype Read = 0;
    while (Read < Bytes.size()) {
      const ssize_t Step =
          ::pread(Memory, Bytes.data() + Read, static_cast<size_t>(Bytes.size() - Read),
                  static_cast<off_t>(Read));
      if (Step < 0 && errno == EINTR)
        continue;
      if (Step <= 0)
        break;
      Read += Step;
    }
    Bytes.truncate(Read);
  }
  const int Code = errno;
  ::close(Memory);
  if (!Printed || !IsWholePdf(Bytes)) {
    errno = Printed ? 0 : Code;
    return false;
  }
  Pdf = std::move(Bytes);
  return true;
}

} // namespace

QTransform FigureToPage(const QRectF& Page) {
  const qreal Side = std::min(Page.width(), Page.height());
  const qreal Scale = Side / kExportSurface.width();
  const QPointF Corner = Page.center() - QPointF(Side, Side) / 2;
  return QTransform::fromTranslate(Corner.x(), Corner.y()).scale(Scale, Scale);
}

QRectF PrintArea(const QPrinter& Printer) {
  const int Dpi = Printer.resolution();
  // All three on the sheet's device pixels; the painter starts at the page's corner, which is the
  // sheet's when the printer was told to hand over the whole sheet.
  const QRectF Sheet = Printer.paperRect(QPrinter::DevicePixel);
  const QRectF Page = Printer.pageRect(QPrinter::DevicePixel);
  QPageLayout Printable = Printer.pageLayout();
  Printable.setMode(QPageLayout::StandardMode);
  Printable.setMargins(Printable.minimumMargins());
  const qreal Margin = kPrintMarginMillimetres / 25.4 * Dpi;
  const QRectF Area = Sheet.adjusted(Margin, Margin, -Margin, -Margin) & Page &
                      QRectF(Printable.paintRectPixels(Dpi));
  return Area.translated(-Page.topLeft());
}

void PaintFigureOnPage(QPainter& Painter, const QRectF& Page, const TFigure& Figure,
                       const TViews& Views, TSurfaceBorder Border, const TPlaneView& View) {
  Painter.save();
  Painter.setTransform(FigureToPage(Page), true);
  DrawExportSurface(Painter, Figure, Views, Border, View);
  Painter.restore();
}

bool PrintFigure(QPrinter& Printer, const TFigure& Figure, const TViews& Views,
                 const QString& Title, TSurfaceBorder Border, const TPlaneView& View) {
  // The print queue's name of the job, and a PDF's title.
  Printer.setDocName(Title);
  QPainter Painter;
  if (!Painter.begin(&Printer))
    return false;
  PaintFigureOnPage(Painter, PrintArea(Printer), Figure, Views, Border, View);
  return Painter.end();
}

bool PrintFigureAsChosen(QPrinter& Printer, const TFigure& Figure, const TViews& Views,
                         const QString& Title, QString& Error, TSurfaceBorder Border,
                         const TPlaneView& View) {
  const QString File = Printer.outputFileName();
  if (Printer.outputFormat() != QPrinter::PdfFormat || File.isEmpty()) {
    if (PrintFigure(Printer, Figure, Views, Title, Border, View))
      return true;
    Error =
        TFigurePrinting::tr("The figure could not be printed on %1.").arg(Printer.printerName());
    return false;
  }
  QByteArray Pdf;
  if (!PrintPdfInMemory(Printer, Figure, Views, Title, Border, View, Pdf)) {
    const QString Why =
        errno != 0 ? qt_error_string(errno) : TFigurePrinting::tr("it was cut short");
    Error = TFigurePrinting::tr("cannot save \u201c%1\u201d: the document could not be made in "
                                "memory (%2).")
                .arg(ShownName(File), Why);
    return false;
  }
  return WriteFileAtomically(File, Pdf, Error);
}
