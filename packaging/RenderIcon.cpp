// Renders the scalable icon to a PNG of one size, at build time: the window then shows its large
// icons without loading the SVG plugin when it starts.
//   render_icon <icon.svg> <size> <out.png>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon <icon.svg> <size> <out.png>\n");
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication Application(argc, argv);
  QSvgRenderer Renderer(QString::fromLocal8Bit(argv[1]));
  const int Size = QByteArray(argv[2]).toInt();
  if (!Renderer.isValid() || Size <= 0) {
    std::fprintf(stderr, "render_icon: cannot render %s at %s pixels\n", argv[1], argv[2]);
    return 1;
  }
  QImage Image(Size, Size, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::transparent);
  QPainter Painter(&Image);
  Renderer.render(&Painter);
  Painter.end();
  return Image.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
