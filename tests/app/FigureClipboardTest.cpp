// What Copy Figure puts on the clipboard: the pictures as the window shows them and the figure
// file's text, each read back through the clipboard.

#include "app/FigureClipboard.h"
#include "document/FigureFile.h"
#include "drawing/FigureExport.h"
#include "tests/support/FigureFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace {

// All radii differ and no circle lies inside another, so the red line exists and the pictures
// carry more than circles.
TFigure ThreeCircles() {
  return MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
}

// QImage's == also compares pixel formats, so both sides go through RGB32 first; otherwise equal
// pictures stored differently would count as unequal.
QImage DecodePng(const QByteArray& Png) {
  return QImage::fromData(Png, "PNG").convertToFormat(QImage::Format_RGB32);
}

TEST(Clipboard, CarriesEveryFormatBack) {
  const TFigure F = ThreeCircles();
  const QByteArray Json = FigureFileBytes(F);
  QClipboard* Clipboard = QGuiApplication::clipboard();
  // setMimeData takes ownership of the object, so the test does not delete it. Data below belongs
  // to the clipboard too and must not be used after clear().
  Clipboard->setMimeData(FigureMimeData(F, Json, {}));
  const QMimeData* Data = Clipboard->mimeData();
  ASSERT_NE(Data, nullptr);
  EXPECT_EQ(Data->data("image/png"), FigurePng(F, 1));
  EXPECT_EQ(Data->data("image/svg+xml"), FigureSvg(F, DefaultFigureTitle()));
  EXPECT_EQ(Data->data("application/x-monge-circles+json"), Json);
  EXPECT_EQ(Data->text(), QString::fromUtf8(Json));
  EXPECT_EQ(Clipboard->text(), QString::fromUtf8(Json));
  const QImage Image = Clipboard->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Image, DecodePng(FigurePng(F, 1))) << "the image image editors paste";
  Clipboard->clear();
}

TEST(Clipboard, ImagesFollowTheViews) {
  const TFigure F = ThreeCircles();
  const TViews Views{true, true, true, true};
  // Nothing goes to the clipboard here, so the test itself owns the object. All four views are on,
  // and both pictures must honour them.
  std::unique_ptr<QMimeData> Data(FigureMimeData(F, "{}", Views));
  EXPECT_EQ(Data->data("image/png"), FigurePng(F, 1, Views));
  EXPECT_EQ(Data->data("image/svg+xml"), FigureSvg(F, DefaultFigureTitle(), Views));
  EXPECT_EQ(Data->imageData().value<QImage>().convertToFormat(QImage::Format_RGB32),
            DecodePng(FigurePng(F, 1, Views)));
}

} // namespace
