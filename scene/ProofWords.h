#pragma once

// The words of the proof in space, from templates in the front end's language: the line over the
// picture that says which proof it shows or why there is none, the rows of its key, and what a
// screen reader hears of it. Left to itself, the scene writes them from the English templates.

#include "figure/SphereProof.h"
#include "scene/ProofScene.h"
#include "scene/ViewWords.h"

#include <string>

struct TProofWords {
  // The picture's name, for a screen reader.
  std::string Name = "Proof in space: the circles as equators of spheres, the cones that touch "
                     "them in pairs, and the planes that touch all three";

  // Fewer than three circles.
  std::string NoCircles = "No circles yet: make three in the main window, and each becomes the "
                          "equator of a sphere.";
  std::string OneSphere =
      "One sphere: two more circles are needed for the planes that touch all three.";
  std::string TwoSpheresAndCone = "Two spheres and the cone that touches both: one more circle "
                                  "is needed for the planes.";
  std::string TwoSpheres = "Two spheres: one more circle is needed for the planes.";

  // Why there is no proof: %1 the inner circle, %2 the outer one.
  std::string Inside = "No proof in space: circle %1 lies inside circle %2, so the two have no "
                       "external tangents, no cone and no meeting point, and the figure no red "
                       "line.";
  std::string CollinearCentres = "No proof in space: the three centres lie on one line, so the "
                                 "spheres fix no plane; the meeting points lie on that line, "
                                 "which is the red line.";
  std::string SameSize = "No proof in space: the three circles are the same size, so each "
                         "pair's tangents are parallel and meet at infinity; the planes that "
                         "touch the spheres are parallel too, and the red line lies at infinity.";

  // The proofs: %1 the exact meeting points; with an EqualPair template, %2 and %3 the circles
  // of one size.
  std::string TwoPlanes = "Two planes touch all three spheres; they meet in the red line through "
                          "%1.";
  std::string TwoPlanesEqualPair = "Two planes touch all three spheres; they meet in the red line "
                                   "through %1, parallel to the tangents of circles %2 and %3, "
                                   "which are the same size and meet at infinity.";
  std::string UprightPlane = "One upright plane touches all three spheres: it stands on the red "
                             "line, which touches the circles.";
  std::string NoTouchingPlane = "No plane touches all three spheres from one side, since the red "
                                "line carried on cuts every circle.";
  std::string TopsPlane = "The plane through the tops of the three spheres meets the surface in "
                          "the red line through %1: the line through two tops meets the surface "
                          "where the pair's tangents meet.";
  std::string TopsPlaneEqualPair =
      "The plane through the tops of the three spheres meets the surface in the red line through "
      "%1: the line through two tops meets the surface where the pair's tangents meet. Circles "
      "%2 and %3 are the same size: the line through their tops, like their tangents, runs "
      "parallel to the red line and meets it at infinity.";

  // A point of the surface: its x and y, each with one decimal; then lists of two and three.
  std::string Point = "(%1, %2)";
  std::string TwoItems = "%1 and %2";
  std::string ThreeItems = "%1, %2 and %3";

  // The key.
  std::string KeyPlaneAbove = "plane touching the spheres from above";
  std::string KeyPlaneBelow = "plane touching the spheres from below";
  std::string KeyUprightPlane = "upright plane touching all three spheres";
  std::string KeyTopsPlane = "plane through the tops of the three spheres";
  std::string KeyPlaneTouch = "where a plane touches a sphere";
  std::string KeyConeTouch = "circle along which a cone touches a sphere";
  std::string KeySphereTop = "top of a sphere";
  std::string KeyTopsLine = "line through two tops, down to the surface";
  std::string KeyApex = "apex of a cone: the exact meeting point";
  std::string KeyApexAndBuilt = "apex of a cone: the exact meeting point, and the point as built";
  std::string KeyMeetingPoint = "the exact meeting point";
  std::string KeyMeetingPointAndBuilt = "the exact meeting point, and the point as built";
  std::string KeyRedLinePlanes = "the red line where the planes meet";
  std::string KeyRedLinePlanesAndBuilt = "the red line where the planes meet, and as built";
  std::string KeyRedLineTops = "the red line, where the plane through the tops meets the surface";
  std::string KeyRedLineTopsAndBuilt =
      "the red line, where the plane through the tops meets the surface, and as built";
  std::string KeyRedLineExact = "the red line through the exact points";
  std::string KeyRedLineExactAndBuilt = "the red line through the exact points, and as built";

  // What a screen reader hears after the line over the picture.
  std::string Cones = "Each cone has its apex at a meeting point of tangents, marked in red.";
  std::string ConesAndBuilt = "Each cone has its apex at a meeting point of tangents, marked in "
                              "red beside the point the figure builds.";
  std::string TopsLines = "Each line through two tops meets the surface at a meeting point of "
                          "tangents, marked in red.";
  std::string Controls = "Drag or use the arrow keys to turn the view, the wheel to zoom, Home to "
                         "go back.";

  // The proof step by step (see kProofSteps): %1 the step, %2 the last step, %3 what it shows.
  std::string Step = "Step %1 of %2: %3";
  std::string StepSpheres = "Each circle is the equator of a sphere that stands on the surface.";
  // %1 and %2 the circles, %3 their meeting point's name (S12).
  std::string StepFirstCone = "The cone that touches spheres %1 and %2 has its apex at %3, where "
                              "the tangents of circles %1 and %2 meet: seen from there, one sphere "
                              "is the other scaled.";
  std::string StepFirstTopsLine =
      "The line through the tops of spheres %1 and %2 comes down to the surface at %3, where the "
      "tangents of circles %1 and %2 meet: seen from there, one sphere is the other scaled.";
  // %1 the other meeting points' names ("S13 and S23").
  std::string StepOtherCones = "The same for the other pairs: their cones have their apexes at %1.";
  std::string StepOtherTopsLines =
      "The same for the other pairs: the lines through their tops come down at %1.";
  std::string StepTouchingPlanes = "A plane touches all three spheres from above, and its mirror "
                                   "image from below: each touches the three cones as well, so "
                                   "it holds their apexes.";
  std::string StepUprightPlane = "One upright plane touches all three spheres: it touches the "
                                 "three cones as well, so it holds their apexes.";
  std::string StepTopsPlane = "The plane through the three tops holds the three lines through two "
                              "tops, and so the points where they come down.";
  // %1 the exact meeting points, as "(x, y), (x, y) and (x, y)".
  std::string StepRedLinePlanes = "The two planes meet in a straight line that lies in the "
                                  "surface: the red line through %1.";
  std::string StepRedLineUpright = "The upright plane stands on the surface along a straight "
                                   "line: the red line through %1.";
  std::string StepRedLineTops = "The plane through the tops meets the surface in a straight line: "
                                "the red line through %1.";

  // The choice between the proofs.
  std::string Choice = "Proof:";
  std::string ChoiceTouchingPlanes = "Two touching planes";
  std::string ChoiceTopsPlane = "Plane through the tops";

  // Without thousands separators, which in English would read as the comma between x and y.
  TNumberFormat Numbers{".", "", 1};
};

// The line over the picture: which proof Shown is and what it shows, or why there is none.
[[nodiscard]] std::string ProofStatusWords(const TSphereProof& Proof, TProofKind Shown,
                                           const TProofWords& Words);
// What a screen reader hears: the line over the picture, what marks the meeting points, and how
// to turn the view; at a step (1 to kProofSteps), the step's line and how to turn the view.
[[nodiscard]] std::string ProofDescriptionWords(const TSphereProof& Proof, TProofKind Shown,
                                                const TProofWords& Words, int Step = 0);
// The line over the picture at step Step of kProofSteps, "Step 2 of 5: ...": what the step
// shows of the proof Shown; the line of the whole proof at step 0 and where no proof is shown.
[[nodiscard]] std::string ProofStepWords(const TSphereProof& Proof, TProofKind Shown, int Step,
                                         const TProofWords& Words);
