/*
 * Turns a proof in space into sentences by choosing templates from a TProofWords and filling in
 * circle numbers, coordinates and point names. ProofDescriptionWords builds on ProofStepWords when
 * given a valid step and on ProofStatusWords otherwise, and ProofStepWords itself falls back to
 * the status line. Nothing is kept between calls, so the text depends on the arguments alone.
 */
#include "scene/ProofWords.h"

#include "figure/ConstructionSteps.h"
#include "figure/FigureWords.h"

#include <vector>

namespace {

std::string ExactPoint(TFloatPoint P, const TProofWords& W) {
  std::string Text = FillIn(W.Point, {FormatFixed(static_cast<double>(P.X), 1, W.Numbers),
                                      FormatFixed(static_cast<double>(P.Y), 1, W.Numbers)});
  // Kept on one line where the text wraps.
  std::string Kept;
  // Going byte by byte works in UTF-8, where no multibyte character contains the byte of a plain
  // space.
  for (const char C : Text)
    Kept += C == ' ' ? std::string("\u00a0") : std::string(1, C);
  return Kept;
}

// "A", "A and B", "A, B and C".
std::string Listed(const std::vector<std::string>& Items, const TProofWords& W) {
  // Callers collect at most one item for each of the three pairs, so the default case means
  // exactly three; a fourth would be dropped.
  switch (Items.size()) {
  case 0:
    return {};
  case 1:
    return Items[0];
  case 2:
    return FillIn(W.TwoItems, {Items[0], Items[1]});
  default:
    return FillIn(W.ThreeItems, {Items[0], Items[1], Items[2]});
  }
}

std::string Apexes(const TSphereProof& P, const TProofWords& W) {
  std::vector<std::string> Points;
  for (int K = 1; K <= 3; ++K)
    if (P.Cones[K].HasApex)
      Points.push_back(ExactPoint(P.Cones[K].Apex, W));
  return Listed(Points, W);
}

// The meeting points' names of the pairs with an apex, From's alone or all but From's.
std::string ApexNames(const TSphereProof& P, int From, bool Alone, const TProofWords& W) {
  std::vector<std::string> Names;
  // With From 1 and Alone false, this keeps pairs 2 and 3; with Alone true, pair 1 only. A pair
  // without an apex is skipped either way.
  for (int K = 1; K <= 3; ++K)
    if (P.Cones[K].HasApex && (K == From) == Alone) {
      int A = 0, B = 0;
      PairCircles(K, A, B);
      Names.push_back(MeetingPointName(A, B));
    }
  return Listed(Names, W);
}

// A proof's sentence, the template for an equal pair where the figure has one.
std::string WithPoints(const TSphereProof& P, const std::string& Template,
                       const std::string& EqualPairTemplate, const TProofWords& W) {
  // A and B are used only once EqualPair has returned true.
  int A = 0, B = 0;
  if (EqualPair(P, A, B))
    return FillIn(EqualPairTemplate, {Apexes(P, W), std::to_string(A), std::to_string(B)});
  return FillIn(Template, {Apexes(P, W)});
}

} // namespace

std::string ProofStatusWords(const TSphereProof& P, TProofKind Shown, const TProofWords& W) {
  // With fewer than three spheres the count alone decides the line, and Shown is ignored.
  switch (P.SphereCount) {
  case 0:
    return W.NoCircles;
  case 1:
    return W.OneSphere;
  case 2:
    return P.Cones[1].HasCone ? W.TwoSpheresAndCone : W.TwoSpheres;
  default:
    break;
  }
  switch (Shown) {
  case TProofKind::TouchingPlanes:
    if (P.Planes == TTangentPlanes::Upright)
      return W.UprightPlane;
    return WithPoints(P, W.TwoPlanes, W.TwoPlanesEqualPair, W);
  case TProofKind::TopsPlane: {
    const std::string Tops = WithPoints(P, W.TopsPlane, W.TopsPlaneEqualPair, W);
    return P.Planes == TTangentPlanes::None ? W.NoTouchingPlane + " " + Tops : Tops;
  }
  case TProofKind::None:
    break;
  }
  // Nesting is tested before collinear centres, so a figure with both reports the nesting.
  // SameSize has no test of its own: it is what remains when neither holds.
  if (int Inner = 0, Outer = 0; NestedPair(P, Inner, Outer))
    return FillIn(W.Inside, {std::to_string(Inner), std::to_string(Outer)});
  if (P.Planes == TTangentPlanes::CollinearCentres)
    return W.CollinearCentres;
  return W.SameSize;
}

std::string ProofDescriptionWords(const TSphereProof& P, TProofKind Shown, const TProofWords& W,
                                  int Step) {
  if (Step >= 1 && Step <= kProofSteps && Shown != TProofKind::None)
    return ProofStepWords(P, Shown, Step, W) + " " + W.Controls;
  std::string Words = ProofStatusWords(P, Shown, W);
  bool HasCone = false, HasBuilt = false;
  for (int K = 1; K <= 3; ++K) {
    HasCone = HasCone || P.Cones[K].HasCone;
    // One pair with both a cone and a built point is enough to choose the wording that mentions
    // built points.
    HasBuilt = HasBuilt || (P.Cones[K].HasCone && P.Cones[K].HasBuilt);
  }
  if (Shown == TProofKind::TopsPlane)
    Words += " " + W.TopsLines;
  else if (HasCone)
    Words += " " + (HasBuilt ? W.ConesAndBuilt : W.Cones);
  return Words + " " + W.Controls;
}

std::string ProofStepWords(const TSphereProof& P, TProofKind Shown, int Step,
                           const TProofWords& W) {
  // The fallback line carries no "Step %1 of %2" prefix. ProofDescriptionWords makes the same test
  // before calling, so the two conditions must change together.
  if (Step < 1 || Step > kProofSteps || Shown == TProofKind::None)
    return ProofStatusWords(P, Shown, W);
  const bool Tops = Shown == TProofKind::TopsPlane;
  const bool Upright = P.Planes == TTangentPlanes::Upright;
  std::string Text;
  switch (Step) {
  case 1:
    Text = W.StepSpheres;
    break;
  case 2: {
    const int K = FirstProofPair(P, Shown);
    int A = 0, B = 0;
    PairCircles(K, A, B);
    Text = FillIn(Tops ? W.StepFirstTopsLine : W.StepFirstCone,
                  {std::to_string(A), std::to_string(B), MeetingPointName(A, B)});
    break;
  }
  case 3:
    // Leaves out the pair that step 2 introduced, so both steps must ask FirstProofPair with the
    // same arguments.
    Text = FillIn(Tops ? W.StepOtherTopsLines : W.StepOtherCones,
                  {ApexNames(P, FirstProofPair(P, Shown), false, W)});
    break;
  case 4:
    Text = Tops ? W.StepTopsPlane : Upright ? W.StepUprightPlane : W.StepTouchingPlanes;
    break;
  // The range check above lets only steps from 5 to kProofSteps get here.
  default:
    Text = FillIn(Tops      ? W.StepRedLineTops
                  : Upright ? W.StepRedLineUpright
                            : W.StepRedLinePlanes,
                  {Apexes(P, W)});
    break;
  }
  return FillIn(W.Step,
                {FormatInteger(Step, W.Numbers), FormatInteger(kProofSteps, W.Numbers), Text});
}
