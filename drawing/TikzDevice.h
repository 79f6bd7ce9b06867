#pragma once

// A paint device whose painter writes TikZ: every line, polygon, ellipse, rectangle, path and
// text that a QPainter draws on it becomes one TikZ command, in the device's own coordinates
// (one unit a big point, y down as on the screen; the picture flips it with y=-1bp). So the
// drawing code that paints the surface writes the picture too, views and all, with no second
// drawing to keep in step.
//
// Colours are written by name: the names given to the device for the designed colours, and
// colourN for any other, each defined once before the picture.

#include <QByteArray>
#include <QColor>
#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QPaintEngine;
class TTikzEngine;

struct TTikzColorName {
  QColor Color;
  // Letters only, as xcolor's names are safest.
  QString Name;
};

class TTikzDevice : public QPaintDevice {
public:
  TTikzDevice(QSize Surface, std::vector<TTikzColorName> Names);
  ~TTikzDevice() override;
  TTikzDevice(const TTikzDevice&) = delete;
  TTikzDevice& operator=(const TTikzDevice&) = delete;

  [[nodiscard]] QPaintEngine* paintEngine() const override;

  // The colour definitions, one \definecolor a line, for the colours drawn so far.
  [[nodiscard]] QByteArray ColorDefinitions() const;
  // The picture's commands, one a line, as painted so far.
  [[nodiscard]] QByteArray Commands() const;

protected:
  [[nodiscard]] int metric(PaintDeviceMetric Metric) const override;

private:
  QSize Size;
  std::unique_ptr<TTikzEngine> Engine;
};
