/*
 * Builds each palette by value from fixed colours, so a caller can apply one without touching
 * shared state.
 */
#pragma once

// The desktop palettes the window is tried in besides the light default: a dark one, and high
// contrast either way round.

#include <QColor>
#include <QPalette>

inline QPalette DarkPalette() {
  QPalette P;
  const QColor Window(0x35, 0x35, 0x35), Base(0x2a, 0x2a, 0x2a), Accent(0x2a, 0x82, 0xda);
  // Without a colour group, setColor fills active, inactive and disabled alike, so disabled text
  // is as white as enabled text; roles not set here keep their defaults.
  for (const auto Role : {QPalette::Window, QPalette::Button})
    P.setColor(Role, Window);
  P.setColor(QPalette::Base, Base);
  P.setColor(QPalette::AlternateBase, Window);
  for (const auto Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                          QPalette::BrightText, QPalette::HighlightedText})
    P.setColor(Role, Qt::white);
  P.setColor(QPalette::Link, Accent);
  P.setColor(QPalette::Highlight, Accent);
  return P;
}

inline QPalette HighContrastPalette(bool WhiteOnBlack) {
  const QColor Front = WhiteOnBlack ? Qt::white : Qt::black;
  const QColor Back = WhiteOnBlack ? Qt::black : Qt::white;
  // Arguments go by position: window text, button, light, dark, mid, text, bright text, base,
  // window.
  QPalette P(Front, Back, Back, Back, Back, Front, Front, Back, Back);
  P.setColor(QPalette::ButtonText, Front);
  P.setColor(QPalette::Link, WhiteOnBlack ? QColor(Qt::yellow) : QColor(Qt::blue));
  // Selection swaps the pair: with WhiteOnBlack, black text on white.
  P.setColor(QPalette::Highlight, Front);
  P.setColor(QPalette::HighlightedText, Back);
  return P;
}
