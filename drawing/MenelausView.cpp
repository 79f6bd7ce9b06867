/*
 * Puts the radii ratios and their product into translated words, with the numbers written in the
 * default locale.
 */
#include "drawing/MenelausView.h"

#include "figure/Figure.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

// Two decimals, never an exponent, as the straightness line writes its numbers.
QString Number(TFloat Value) {
  return QLocale().toString(static_cast<double>(Value), 'f', 2);
}

} // namespace

QString MenelausRatioText(const TMenelausSide& Side, const TFigure& Figure) {
  const QLocale Locale;
  // From and To serve twice, as the printed circle numbers and as indexes into Circles, so both
  // must be valid there.
  return QCoreApplication::translate("TMenelausView", "r%1 : r%2 = %3 : %4")
      .arg(Side.From)
      .arg(Side.To)
      .arg(Locale.toString(Figure.Circles[Side.From].R),
           Locale.toString(Figure.Circles[Side.To].R));
}

QString MenelausProductText(const TMenelaus& M) {
  const QString Exact = Number(M.ExactProduct);
  // This return comes before the sides are read, so the built ratios are used only when there is a
  // built product.
  if (!M.HasBuiltProduct)
    return QCoreApplication::translate("TMenelausView", "Menelaus: none as built, %1 exact")
        .arg(Exact);
  QStringList Factors;
  // The brackets keep a factor's minus sign apart from the multiplication sign before it.
  for (const TMenelausSide& S : M.Sides)
    Factors << QStringLiteral("(%1)").arg(Number(S.BuiltRatio));
  return QCoreApplication::translate("TMenelausView", "Menelaus: %1 = %2 as built, %3 exact")
      .arg(Factors.join(QStringLiteral(" \u00d7 ")), Number(M.BuiltProduct), Exact);
}
