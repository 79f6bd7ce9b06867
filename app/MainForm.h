#pragma once

#include "Figure.h"

#include <QWidget>

#include <cstdint>
#include <random>

class QPainter;
class TMemo;
class QPushButton;
class TPaintBox;
class TStaticText;

// The program's one window: instructions and two buttons on the left, the drawing surface on
// the right, and a footer link along the bottom. It owns the figure and turns its events into
// changes of it.
class TForm1 : public QWidget {
  Q_OBJECT
public:
  explicit TForm1(QWidget* Parent = nullptr);

  // The figure shown. It changes only through the window's own handlers, each of which ends by
  // repainting the surface.
  [[nodiscard]] const TFigure& Figure() const { return FigureModel; }
  // Shows Figure in place of the current one.
  void SetFigure(const TFigure& Figure);

  static const char* const InstructionText;
  static const char* const FooterText;
  static const char* const FooterAddress;

protected:
  bool event(QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

private:
  void FormActivate();
  void ResetBtnClick();
  void MakeRandBtnClick();
  void StaticText1Click();
  void PaintBox1Paint(QPainter& Painter);
  void PaintBox1MouseDown(Qt::MouseButton Button, TPoint Position);
  void PaintBox1MouseMove(TPoint Position);
  void PaintBox1MouseUp(Qt::MouseButton Button, TPoint Position);

  void MoveCursor(const TCursorRequest& Request);
  // Along the bottom edge, across the full width.
  void DockFooter();
  [[nodiscard]] int32_t Random(int32_t N);

  TPaintBox* PaintBox1;
  TMemo* Memo1;
  QPushButton* MakeRandBtn;
  QPushButton* ResetBtn;
  TStaticText* StaticText1;

  TFigure FigureModel;
  std::mt19937 Generator;
};
