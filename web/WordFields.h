/*
 * Pairs each script-side name with a pointer to the string member it sets, so that one table
 * serves for writing a record's templates and for reading them. There is one table for each of
 * four record types, and ForEachEnglishWord walks them all, taking the texts from freshly made
 * records. Checks at compile time tie each table's length to its record: three compare with a list
 * of templates, the proof's with the size of the record itself. They count rows and do not compare
 * names, so whoever edits a row must see that its name and its member belong together.
 */
#pragma once

// The module's templates by the names the page's script gives them, each record's in its
// fields' order: the bindings set them by these names, and the page's build and its script take
// their English from the records' defaults through them (web/PageFacts.cpp, englishWords), so
// that the page carries no second copy of them.

#include "format/FigureTextWords.h"
#include "scene/ConstructionWords.h"
#include "scene/ProofWords.h"

#include <iterator>
#include <string>
#include <utility>

// The words about files by the names the script gives them (web/site/strings.js, a group for
// each record), every one of kFigureTextWordTemplates and kFileReadWordTemplates.
constexpr std::pair<const char*, std::string TFigureTextWords::*> kFigureTextWordFields[] = {
    {"cannotOpen", &TFigureTextWords::CannotOpen},
    {"cannotSave", &TFigureTextWords::CannotSave},
    {"tooLarge", &TFigureTextWords::TooLarge},
    {"empty", &TFigureTextWords::Empty},
    {"syntax", &TFigureTextWords::Syntax},
    {"endsEarly", &TFigureTextWords::EndsEarly},
    {"nulByte", &TFigureTextWords::NulByte},
    {"notUtf8", &TFigureTextWords::NotUtf8},
    {"controlCharacter", &TFigureTextWords::ControlCharacter},
    {"badEscape", &TFigureTextWords::BadEscape},
    {"notAValue", &TFigureTextWords::NotAValue},
    {"misplaced", &TFigureTextWords::Misplaced},
    {"afterTheEnd", &TFigureTextWords::AfterTheEnd},
    {"numberTooLarge", &TFigureTextWords::NumberTooLarge},
    {"tooDeep", &TFigureTextWords::TooDeep},
    {"notAnObject", &TFigureTextWords::NotAnObject},
    {"noFormat", &TFigureTextWords::NoFormat},
    {"otherFormat", &TFigureTextWords::OtherFormat},
    {"noVersion", &TFigureTextWords::NoVersion},
    {"versionNotWhole", &TFigureTextWords::VersionNotWhole},
    {"versionBelowOne", &TFigureTextWords::VersionBelowOne},
    {"newerVersion", &TFigureTextWords::NewerVersion},
    {"noCircles", &TFigureTextWords::NoCircles},
    {"circlesNotAList", &TFigureTextWords::CirclesNotAList},
    {"tooManyCircles", &TFigureTextWords::TooManyCircles},
    {"circleNotAnObject", &TFigureTextWords::CircleNotAnObject},
    {"noField", &TFigureTextWords::NoField},
    {"fieldNotWhole", &TFigureTextWords::FieldNotWhole},
    {"fieldOutOfRange", &TFigureTextWords::FieldOutOfRange},
    {"wrongCircleCount", &TFigureTextWords::WrongCircleCount},
    {"lessonLeftOut", &TFigureTextWords::LessonLeftOut},
    {"lessonNotAnObject", &TFigureTextWords::LessonNotAnObject},
    {"lessonViewsNotAList", &TFigureTextWords::LessonViewsNotAList},
    {"lessonUnknownView", &TFigureTextWords::LessonUnknownView},
    {"lessonStepNotWhole", &TFigureTextWords::LessonStepNotWhole},
    {"lessonStepOutOfRange", &TFigureTextWords::LessonStepOutOfRange},
    {"otherEncoding", &TFigureTextWords::OtherEncoding},
    {"notText", &TFigureTextWords::NotText},
    {"aText", &TFigureTextWords::AText},
    {"aList", &TFigureTextWords::AList},
    {"anObject", &TFigureTextWords::AnObject},
};
// The table has 41 rows, so a 42nd entry in kFigureTextWordTemplates stops the build until a row
// is added here. Taking a row away needs the same change on both sides.
static_assert(std::size(kFigureTextWordFields) == kFigureTextWordTemplates.size(),
              "a refusal's template the script cannot set");
// The names cannotOpen and tooLarge also stand in the table above without a clash, since each
// record has its own table and its own group. The pointer's type names the record, so a row copied
// from another record's table does not compile unless its member is changed too.
constexpr std::pair<const char*, std::string TFileReadWords::*> kFileReadWordFields[] = {
    {"cannotOpen", &TFileReadWords::CannotOpen},
    {"tooLarge", &TFileReadWords::TooLarge},
    {"cannotBeRead", &TFileReadWords::CannotBeRead},
};
// Both sizes are known to the compiler, so the check costs nothing when the module runs.
static_assert(std::size(kFileReadWordFields) == kFileReadWordTemplates.size(),
              "a file's refusal the script cannot set");
// The construction's templates by the names the script gives them, every one of
// kConstructionWordTemplates.
constexpr std::pair<const char*, std::string TConstructionWords::*> kConstructionWordFields[] = {
    {"point", &TConstructionWords::Point},
    {"segment", &TConstructionWords::Segment},
    {"meeting", &TConstructionWords::Meeting},
    {"noMeeting", &TConstructionWords::NoMeeting},
    {"shown", &TConstructionWords::Shown},
    {"spoken", &TConstructionWords::Spoken},
    {"noCircles", &TConstructionWords::NoCircles},
    {"oneCircle", &TConstructionWords::OneCircle},
    {"twoCircles", &TConstructionWords::TwoCircles},
    {"threeCircles", &TConstructionWords::ThreeCircles},
    {"reduce", &TConstructionWords::Reduce},
    {"reduceToCentre", &TConstructionWords::ReduceToCentre},
    {"sameCircle", &TConstructionWords::SameCircle},
    {"thales", &TConstructionWords::Thales},
    {"thalesWhole", &TConstructionWords::ThalesWhole},
    {"noThales", &TConstructionWords::NoThales},
    {"crossings", &TConstructionWords::Crossings},
    {"crossingsMissed", &TConstructionWords::CrossingsMissed},
    {"inside", &TConstructionWords::Inside},
    {"nothingToCross", &TConstructionWords::NothingToCross},
    {"tooShort", &TConstructionWords::TooShort},
    {"tangentsFromPoint", &TConstructionWords::TangentsFromPoint},
    {"touchingPoints", &TConstructionWords::TouchingPoints},
    {"centreSegment", &TConstructionWords::CentreSegment},
    {"push", &TConstructionWords::Push},
    {"pushBothWays", &TConstructionWords::PushBothWays},
    {"join", &TConstructionWords::Join},
    {"meet", &TConstructionWords::Meet},
    {"parallel", &TConstructionWords::Parallel},
    {"doNotMeet", &TConstructionWords::DoNotMeet},
    {"noTangents", &TConstructionWords::NoTangents},
    {"otherPairs", &TConstructionWords::OtherPairs},
    {"redLine", &TConstructionWords::RedLine},
    {"noRedLineUnbuilt", &TConstructionWords::NoRedLineUnbuilt},
};
// Compares 34 rows with the list of templates. When a template is added to the record, it must go
// into kConstructionWordTemplates as well, because this check sees the list and not the record's
// members.
static_assert(std::size(kConstructionWordFields) == kConstructionWordTemplates.size(),
              "a construction template the script cannot set");

// The proof's templates by the names the script gives them.
constexpr std::pair<const char*, std::string TProofWords::*> kProofWordFields[] = {
    {"name", &TProofWords::Name},
    {"noCircles", &TProofWords::NoCircles},
    {"oneSphere", &TProofWords::OneSphere},
    {"twoSpheresAndCone", &TProofWords::TwoSpheresAndCone},
    {"twoSpheres", &TProofWords::TwoSpheres},
    {"inside", &TProofWords::Inside},
    {"collinearCentres", &TProofWords::CollinearCentres},
    {"sameSize", &TProofWords::SameSize},
    {"twoPlanes", &TProofWords::TwoPlanes},
    {"twoPlanesEqualPair", &TProofWords::TwoPlanesEqualPair},
    {"uprightPlane", &TProofWords::UprightPlane},
    {"noTouchingPlane", &TProofWords::NoTouchingPlane},
    {"topsPlane", &TProofWords::TopsPlane},
    {"topsPlaneEqualPair", &TProofWords::TopsPlaneEqualPair},
    {"point", &TProofWords::Point},
    {"twoItems", &TProofWords::TwoItems},
    {"threeItems", &TProofWords::ThreeItems},
    {"keyPlaneAbove", &TProofWords::KeyPlaneAbove},
    {"keyPlaneBelow", &TProofWords::KeyPlaneBelow},
    {"keyUprightPlane", &TProofWords::KeyUprightPlane},
    {"keyTopsPlane", &TProofWords::KeyTopsPlane},
    {"keyPlaneTouch", &TProofWords::KeyPlaneTouch},
    {"keyConeTouch", &TProofWords::KeyConeTouch},
    {"keySphereTop", &TProofWords::KeySphereTop},
    {"keyTopsLine", &TProofWords::KeyTopsLine},
    {"keyApex", &TProofWords::KeyApex},
    {"keyApexAndBuilt", &TProofWords::KeyApexAndBuilt},
    {"keyMeetingPoint", &TProofWords::KeyMeetingPoint},
    {"keyMeetingPointAndBuilt", &TProofWords::KeyMeetingPointAndBuilt},
    {"keyRedLinePlanes", &TProofWords::KeyRedLinePlanes},
    {"keyRedLinePlanesAndBuilt", &TProofWords::KeyRedLinePlanesAndBuilt},
    {"keyRedLineTops", &TProofWords::KeyRedLineTops},
    {"keyRedLineTopsAndBuilt", &TProofWords::KeyRedLineTopsAndBuilt},
    {"keyRedLineExact", &TProofWords::KeyRedLineExact},
    {"keyRedLineExactAndBuilt", &TProofWords::KeyRedLineExactAndBuilt},
    {"cones", &TProofWords::Cones},
    {"conesAndBuilt", &TProofWords::ConesAndBuilt},
    {"topsLines", &TProofWords::TopsLines},
    {"controls", &TProofWords::Controls},
    {"step", &TProofWords::Step},
    {"stepSpheres", &TProofWords::StepSpheres},
    {"stepFirstCone", &TProofWords::StepFirstCone},
    {"stepFirstTopsLine", &TProofWords::StepFirstTopsLine},
    {"stepOtherCones", &TProofWords::StepOtherCones},
    {"stepOtherTopsLines", &TProofWords::StepOtherTopsLines},
    {"stepTouchingPlanes", &TProofWords::StepTouchingPlanes},
    {"stepUprightPlane", &TProofWords::StepUprightPlane},
    {"stepTopsPlane", &TProofWords::StepTopsPlane},
    {"stepRedLinePlanes", &TProofWords::StepRedLinePlanes},
    {"stepRedLineUpright", &TProofWords::StepRedLineUpright},
    {"stepRedLineTops", &TProofWords::StepRedLineTops},
    {"choice", &TProofWords::Choice},
    {"choiceTouchingPlanes", &TProofWords::ChoiceTouchingPlanes},
    {"choiceTopsPlane", &TProofWords::ChoiceTopsPlane},
};
// Every template is here: the record holds nothing else but how its numbers are written.
static_assert(sizeof(TProofWords) ==
                  std::size(kProofWordFields) * sizeof(std::string) + sizeof(TNumberFormat),
              "a template of the proof's words the script cannot set");

// Do(Group, Name, English) for each template of each group the module keeps the English of, the
// groups by the names web/site/strings.js gives them, each in its fields' order.
template <typename TDo> void ForEachEnglishWord(TDo&& Do) {
  // Both template arguments are deduced from the table: TRecord from the type of its member
  // pointers and N from its length, so a call names neither. The table is taken by reference to an
  // array because a plain pointer would lose the length that the loop needs. Do is captured by
  // reference and called as an ordinary named object, so one callable with state, such as a
  // counter or an output stream, serves all the groups.
  const auto Group = [&Do]<typename TRecord, std::size_t N>(
                         const char* Name,
                         const std::pair<const char*, std::string TRecord::*>(&Fields)[N]) {
    // A new record holds the defaults of its members, whatever templates have been set in other
    // records meanwhile. It lives only until this group is done, so Do must copy a text it wants
    // to keep; the group and field names are string literals and last as long as the program.
    const TRecord English{};
    // Each row is split into its name and its member pointer, and the pointer picks the text out
    // of the record. The row for cannotOpen in kFileReadWordFields thus calls Do with
    // FileReadWords, cannotOpen and the default of CannotOpen.
    for (const auto& [Field, Template] : Fields)
      Do(Name, Field, English.*Template);
  };
  // The group names are plain strings that the compiler cannot check against the script, so
  // renaming one means changing both sides.
  Group("FigureTextWords", kFigureTextWordFields);
  Group("FileReadWords", kFileReadWordFields);
  // Field names are unique only within a group: noCircles comes from this group, from
  // FigureTextWords and from ProofWords. A caller that stores the texts must therefore use the
  // group and the field together as its key, or a later group overwrites an earlier one.
  Group("ConstructionWords", kConstructionWordFields);
  // The record's number format has no row in the table, so Do never receives it. A further record
  // needs a table of its own above and a line here; without the line its templates would be left
  // out with no error.
  Group("ProofWords", kProofWordFields);
}
