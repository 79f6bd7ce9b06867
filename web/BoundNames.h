/*
 * Turns enumeration values into fixed texts and back. Overloads of BoundName, picked by the
 * argument's type, give a value's name, or null for a number that is no enumerator.
 * ForEachBoundName rests on that null: it counts up from 0 and stops at the first value without a
 * name, so no list or count of the values is kept beside the switches. BindEnum registers an
 * enumeration through this walk, and BoundValue searches with it for the way back from a name.
 * Renaming a text here therefore changes what the script and the callers of BoundValue have to
 * write.
 */
#pragma once

// The names the page's script knows the enumerations by: the binding registers each value under
// its name (JavaScript writes EditKey.Insert, never 11), and the browser test's native replay
// reads and prints the same names, so that the two builds are compared by name as well.
//
// One switch per enumeration: the compiler names an enumerator added without a name here.

#include "figure/EditSession.h"
#include "figure/Figure.h"
#include "scene/ProofScene.h"
#include "scene/ProofView.h"
#include "scene/Scene.h"
#include "web/FigureLink.h"
#include "web/Page.h"
#include "web/PageProof.h"
#include "web/SceneBuffer.h"

#include <optional>
#include <string_view>

// The C API counts 0 left, 1 right, 2 middle, while a browser's MouseEvent.button has 1 for the
// middle and 2 for the right. Choosing the value by name keeps the two from being swapped.
[[nodiscard]] constexpr const char* BoundName(TMouseButton Value) {
  switch (Value) {
  case TMouseButton::Left:
    return "Left";
  case TMouseButton::Right:
    return "Right";
  case TMouseButton::Middle:
    return "Middle";
  }
  // Reached only by a number that is no enumerator, and it is what ends ForEachBoundName. It
  // stands after the switch and not in a default case, since a default would quieten the
  // compiler's warning about an enumerator without a case.
  return nullptr;
}

[[nodiscard]] constexpr const char* BoundName(TPointer Value) {
  switch (Value) {
  case TPointer::Mouse:
    return "Mouse";
  case TPointer::Pen:
    return "Pen";
  case TPointer::Touch:
    return "Touch";
  }
  return nullptr;
}

// Circle1 is 0 and Insert 11, counting in the order of the cases, so Other is 13 and the walk ends
// at 14.
[[nodiscard]] constexpr const char* BoundName(TEditKey Value) {
  switch (Value) {
  case TEditKey::Circle1:
    return "Circle1";
  case TEditKey::Circle2:
    return "Circle2";
  case TEditKey::Circle3:
    return "Circle3";
  case TEditKey::Left:
    return "Left";
  case TEditKey::Right:
    return "Right";
  case TEditKey::Up:
    return "Up";
  case TEditKey::Down:
    return "Down";
  case TEditKey::Grow:
    return "Grow";
  case TEditKey::Shrink:
    return "Shrink";
  case TEditKey::GrowMore:
    return "GrowMore";
  case TEditKey::ShrinkMore:
    return "ShrinkMore";
  case TEditKey::Insert:
    return "Insert";
  case TEditKey::Escape:
    return "Escape";
  case TEditKey::Other:
    return "Other";
  }
  return nullptr;
}

// The kind decides how the request's point is read: as a distance for ShiftBy, as a position for
// MoveTo.
[[nodiscard]] constexpr const char* BoundName(TCursorRequest::TKind Value) {
  switch (Value) {
  case TCursorRequest::TKind::None:
    return "None";
  case TCursorRequest::TKind::ShiftBy:
    return "ShiftBy";
  case TCursorRequest::TKind::MoveTo:
    return "MoveTo";
  }
  return nullptr;
}

// Fine is a value like the others and has a name, so a reading without a problem also reaches the
// script as a named value.
[[nodiscard]] constexpr const char* BoundName(TLinkProblem Value) {
  switch (Value) {
  case TLinkProblem::Fine:
    return "Fine";
  case TLinkProblem::Malformed:
    return "Malformed";
  case TLinkProblem::Numbering:
    return "Numbering";
  case TLinkProblem::TooManyCircles:
    return "TooManyCircles";
  case TLinkProblem::CoordinateOutOfRange:
    return "CoordinateOutOfRange";
  case TLinkProblem::RadiusOutOfRange:
    return "RadiusOutOfRange";
  }
  return nullptr;
}

// Ellipse, Polygon and Text are names in TShapeKind too. The numbers behind them need not agree,
// so a kind must be compared with the enumeration it came from.
[[nodiscard]] constexpr const char* BoundName(TPrimitiveKind Value) {
  switch (Value) {
  case TPrimitiveKind::Rectangle:
    return "Rectangle";
  case TPrimitiveKind::Ellipse:
    return "Ellipse";
  case TPrimitiveKind::Polygon:
    return "Polygon";
  case TPrimitiveKind::Segment:
    return "Segment";
  case TPrimitiveKind::Text:
    return "Text";
  }
  return nullptr;
}

[[nodiscard]] constexpr const char* BoundName(TSceneDash Value) {
  switch (Value) {
  case TSceneDash::Solid:
    return "Solid";
  case TSceneDash::Dash:
    return "Dash";
  case TSceneDash::Dot:
    return "Dot";
  }
  return nullptr;
}

// These values are positions in the words of a scene. A word inserted among them moves the later
// ones; a reader that goes by name follows, one with the numbers written out does not.
[[nodiscard]] constexpr const char* BoundName(TSceneWord Value) {
  switch (Value) {
  case TSceneWord::Kind:
    return "Kind";
  case TSceneWord::PenColor:
    return "PenColor";
  case TSceneWord::PenWidth:
    return "PenWidth";
  case TSceneWord::PenDash:
    return "PenDash";
  case TSceneWord::BrushSolid:
    return "BrushSolid";
  case TSceneWord::BrushColor:
    return "BrushColor";
  case TSceneWord::AX:
    return "AX";
  case TSceneWord::AY:
    return "AY";
  case TSceneWord::BX:
    return "BX";
  case TSceneWord::BY:
    return "BY";
  case TSceneWord::FontSize:
    return "FontSize";
  case TSceneWord::TextColor:
    return "TextColor";
  case TSceneWord::PointCount:
    return "PointCount";
  case TSceneWord::TextBytes:
    return "TextBytes";
  case TSceneWord::Points:
    return "Points";
  }
  return nullptr;
}

[[nodiscard]] constexpr const char* BoundName(TShapeKind Value) {
  switch (Value) {
  case TShapeKind::Fill:
    return "Fill";
  case TShapeKind::Line:
    return "Line";
  case TShapeKind::Ellipse:
    return "Ellipse";
  case TShapeKind::Polyline:
    return "Polyline";
  case TShapeKind::Polygon:
    return "Polygon";
  case TShapeKind::Text:
    return "Text";
  }
  return nullptr;
}

// A shape holds no text itself: TextStart and TextBytes cut it out of the bytes that shapeTexts
// returns. TSceneWord has no such start.
[[nodiscard]] constexpr const char* BoundName(TShapeWord Value) {
  switch (Value) {
  case TShapeWord::Kind:
    return "Kind";
  case TShapeWord::Smooth:
    return "Smooth";
  case TShapeWord::StrokeColor:
    return "StrokeColor";
  case TShapeWord::StrokeWidth:
    return "StrokeWidth";
  case TShapeWord::Dashed:
    return "Dashed";
  case TShapeWord::On:
    return "On";
  case TShapeWord::Off:
    return "Off";
  case TShapeWord::Phase:
    return "Phase";
  case TShapeWord::Filled:
    return "Filled";
  case TShapeWord::FillColor:
    return "FillColor";
  case TShapeWord::AX:
    return "AX";
  case TShapeWord::AY:
    return "AY";
  case TShapeWord::BX:
    return "BX";
  case TShapeWord::BY:
    return "BY";
  case TShapeWord::FontSize:
    return "FontSize";
  case TShapeWord::BoxLeft:
    return "BoxLeft";
  case TShapeWord::BoxTop:
    return "BoxTop";
  case TShapeWord::BoxRight:
    return "BoxRight";
  case TShapeWord::BoxBottom:
    return "BoxBottom";
  case TShapeWord::PointCount:
    return "PointCount";
  case TShapeWord::TextStart:
    return "TextStart";
  case TShapeWord::TextBytes:
    return "TextBytes";
  case TShapeWord::Points:
    return "Points";
  }
  return nullptr;
}

// These are whole choices, not bits to combine. Numbered 0, 1, 2 they are all found; were the last
// one 3, for two bits set, the walk would stop at 2 and never name it.
[[nodiscard]] constexpr const char* BoundName(TPageMarks Value) {
  switch (Value) {
  case TPageMarks::None:
    return "None";
  case TPageMarks::Selection:
    return "Selection";
  case TPageMarks::SelectionAndFocusFrame:
    return "SelectionAndFocusFrame";
  }
  return nullptr;
}

// The text "None" is a name and not the null that ends the walk, so the values after it are still
// visited.
[[nodiscard]] constexpr const char* BoundName(TProofKind Value) {
  switch (Value) {
  case TProofKind::None:
    return "None";
  case TProofKind::TouchingPlanes:
    return "TouchingPlanes";
  case TProofKind::TopsPlane:
    return "TopsPlane";
  }
  return nullptr;
}

// Unlike TLinkProblem this has no value for the absence of a problem: even a zeroed one names a
// problem.
[[nodiscard]] constexpr const char* BoundName(TLinkPartProblem Value) {
  switch (Value) {
  case TLinkPartProblem::UnknownView:
    return "UnknownView";
  case TLinkPartProblem::StepNotWhole:
    return "StepNotWhole";
  case TLinkPartProblem::StepOutOfRange:
    return "StepOutOfRange";
  case TLinkPartProblem::UnknownPart:
    return "UnknownPart";
  }
  return nullptr;
}

// TEditKey has the same four names, so a name alone does not tell the type: BoundValue must be
// given the enumeration meant.
[[nodiscard]] constexpr const char* BoundName(TProofTurn Value) {
  switch (Value) {
  case TProofTurn::Left:
    return "Left";
  case TProofTurn::Right:
    return "Right";
  case TProofTurn::Up:
    return "Up";
  case TProofTurn::Down:
    return "Down";
  }
  return nullptr;
}

[[nodiscard]] constexpr const char* BoundName(TProofShapeKind Value) {
  switch (Value) {
  case TProofShapeKind::Polygon:
    return "Polygon";
  case TProofShapeKind::Polyline:
    return "Polyline";
  case TProofShapeKind::Dot:
    return "Dot";
  }
  return nullptr;
}

[[nodiscard]] constexpr const char* BoundName(TProofFill Value) {
  switch (Value) {
  case TProofFill::None:
    return "None";
  case TProofFill::Solid:
    return "Solid";
  case TProofFill::Shaded:
    return "Shaded";
  }
  return nullptr;
}

// Twenty names: with values 0 to 19 the walk ends at 20, and a word numbered 21 would stay
// unregistered and unfound.
[[nodiscard]] constexpr const char* BoundName(TProofWord Value) {
  switch (Value) {
  case TProofWord::Kind:
    return "Kind";
  case TProofWord::Fill:
    return "Fill";
  case TProofWord::FillColor:
    return "FillColor";
  case TProofWord::PenShown:
    return "PenShown";
  case TProofWord::PenColor:
    return "PenColor";
  case TProofWord::PenWidth:
    return "PenWidth";
  case TProofWord::DashOn:
    return "DashOn";
  case TProofWord::DashOff:
    return "DashOff";
  case TProofWord::Radius:
    return "Radius";
  case TProofWord::ShadeCentreX:
    return "ShadeCentreX";
  case TProofWord::ShadeCentreY:
    return "ShadeCentreY";
  case TProofWord::ShadeRadius:
    return "ShadeRadius";
  case TProofWord::ShadeFocusX:
    return "ShadeFocusX";
  case TProofWord::ShadeFocusY:
    return "ShadeFocusY";
  case TProofWord::ShadeColor1:
    return "ShadeColor1";
  case TProofWord::ShadeColor2:
    return "ShadeColor2";
  case TProofWord::ShadeColor3:
    return "ShadeColor3";
  case TProofWord::ShadeColor4:
    return "ShadeColor4";
  case TProofWord::PointCount:
    return "PointCount";
  case TProofWord::Points:
    return "Points";
  }
  return nullptr;
}

// The names are capitals, whereas the fields of the script's Circle object are x, y and r, so a
// name does not serve as a field's key unchanged.
[[nodiscard]] constexpr const char* BoundName(TCircleField Value) {
  switch (Value) {
  case TCircleField::X:
    return "X";
  case TCircleField::Y:
    return "Y";
  case TCircleField::R:
    return "R";
  }
  return nullptr;
}

// Calls Visit(Name, Value) for every value of TEnum, whose values run from 0 without a gap.
template <typename TEnum, typename TVisit> constexpr void ForEachBoundName(TVisit Visit) {
  // The loop has no bound of its own. Each overload must return null just past its last value, or
  // the count would run on.
  for (int I = 0;; ++I) {
    const auto Value = static_cast<TEnum>(I);
    const char* Name = BoundName(Value);
    // A gap looks the same as the end: values behind it are dropped without a message, and an
    // enumeration that starts at 1 gets no visit at all.
    if (Name == nullptr)
      return;
    // Name points to a string literal, so the visitor may keep the pointer. What the visitor
    // returns is ignored, so it cannot stop the walk early.
    Visit(Name, Value);
  }
}

// The value of TEnum named Name, if one is.
template <typename TEnum> [[nodiscard]] std::optional<TEnum> BoundValue(std::string_view Name) {
  // Stays empty when no name matches, which includes an empty Name, since no value is named by an
  // empty text.
  std::optional<TEnum> Found;
  ForEachBoundName<TEnum>([&](const char* Each, TEnum Value) {
    // Compares the characters, not the pointers, and minds case: "insert" does not find Insert.
    // The walk goes on after a match, which changes nothing while the names within one enumeration
    // differ; of two equal names the later value would win.
    if (Name == Each)
      Found = Value;
  });
  return Found;
}
