#pragma once

// The surface as TikZ for worksheets, written from the scene in plain C++ as the SVG is.
//
// The picture (.tikz) \inputs into any LaTeX document that loads TikZ: it is as wide as
// \mongefigurewidth says where the document defines it before the \input (any TeX length), and
// 12 cm, which fits an A4 text block, where it does not. Its coordinates are the surface's own
// whole pixels, as on the screen (y down; a circle at (205, 267) is written so, the surface's
// edges at -0.5); its colours are named and defined inside it, so that nothing of it reaches
// the document around it. Its texts grow and shrink with it, but not below 7 pt; a text that does
// not fit its box at that size is set smaller, to the box; its lines are at least 0.4 pt wide.
//
// The page (.tex) is a document of one page the surface's size, one point a pixel, that holds the
// picture and compiles on its own with pdflatex, in Latin Modern (no bitmap fonts).
//
// The same scene always gives the same bytes.

#include "scene/Scene.h"
#include "scene/SceneCanvas.h"

#include <string>

// Title goes into a comment, on one line.
[[nodiscard]] std::string SceneTikzPicture(const TScene& Scene, TSurfaceSize Surface,
                                           const std::string& Title);
[[nodiscard]] std::string SceneTikzPage(const TScene& Scene, TSurfaceSize Surface,
                                        const std::string& Title);

// The picture's width where the document does not say, and the smallest size of its texts.
inline constexpr const char* kTikzDefaultWidth = "12cm";
inline constexpr const char* kTikzSmallestText = "7pt";

// UTF-8 text as LaTeX sets it in a document of any font encoding: its special characters
// escaped, the minus sign and the multiplication sign in math mode, the typographic characters
// the views' words use as LaTeX spells them; a character LaTeX's standard fonts lack becomes "?".
[[nodiscard]] std::string LatexText(const std::string& Utf8);
