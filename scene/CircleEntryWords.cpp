/*
 * Picks the name of the field at fault and one of two templates, then fills %1 to %3 with that
 * name and the formatted ends of the range.
 */
#include "scene/CircleEntryWords.h"

#include "figure/FigureWords.h"

std::string CircleEntryProblemWords(const TCircleEntryProblem& Problem,
                                    const TCircleEntryWords& Words, const TNumberFormat& Numbers) {
  const std::string& Field = Problem.Field == TCircleField::X   ? Words.X
                             : Problem.Field == TCircleField::Y ? Words.Y
                                                                : Words.R;
  const std::string Low = FormatInteger(Problem.Low, Numbers);
  const std::string High = FormatInteger(Problem.High, Numbers);
  switch (Problem.Fault) {
  case TCircleEntryFault::Fine:
    return {};
  // Empty has no sentence of its own: it shares the one that asks for a whole number.
  case TCircleEntryFault::Empty:
  case TCircleEntryFault::NotWhole:
    return FillIn(Words.NotWhole, {Field, Low, High});
  case TCircleEntryFault::OutOfRange:
    break;
  }
  return FillIn(Words.OutOfRange, {Field, Low, High});
}
