// The proof in space as the page's script sees it (web/PageProof.h), by name as the rest of the
// module is (web/Bindings.cpp): the class Proof, its view, state and words as objects with named
// fields, and its frame as a typed view of the module's memory laid out as ProofWord names it,
// its words as the surface's text primitives (SceneWord).

#include "web/BindEnum.h"
#include "web/Page.h"
#include "web/PageProof.h"
#include "web/WordFields.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <iterator>
#include <string>
#include <utility>

namespace {

using emscripten::val;

// Embind passes the bound object as the first parameter, so this free function becomes a method
// the script calls with the page alone, and the figure goes from one to the other inside the
// module.
bool FollowPage(TPageProof& Proof, const TPage& Page) {
  return Proof.Follow(Page.Figure());
}

// Valid until the next call into the module, which may move its memory; so is Texts.
val FrameOf(TPageProof& Proof, const TPage& Page, double Ratio) {
  // Held by reference on purpose: the view below keeps an address and a length, not the numbers,
  // so a local copy would be freed at the return and leave the view on dead memory.
  const std::vector<double>& Words = Proof.Frame(Page.TextMeasure(), Ratio);
  // The length counts elements, not bytes: 10 doubles give a view of length 10 over 80 bytes.
  return val(emscripten::typed_memory_view(Words.size(), Words.data()));
}

// The view's element type follows TPaintFloat, so changing that type changes the kind of typed
// array the script receives.
val TextShapesOf(TPageProof& Proof, double Scale) {
  const std::vector<TPaintFloat>& Words = Proof.TextShapes(Scale);
  return val(emscripten::typed_memory_view(Words.size(), Words.data()));
}

val TextShapeBytesOf(const TPageProof& Proof) {
  const std::string& Bytes = Proof.TextShapeBytes();
  // Plain char is signed here and would give the script negative numbers: the byte 0xC3 would read
  // as -61, where through uint8_t it reads as 195.
  return val(
      emscripten::typed_memory_view(Bytes.size(), reinterpret_cast<const uint8_t*>(Bytes.data())));
}

} // namespace

// Runs while the module starts. Embind looks types up at run time, so a type left unregistered
// compiles and fails only once the script uses it.
EMSCRIPTEN_BINDINGS(monge_proof) {
  using emscripten::value_array;
  using emscripten::value_object;

  BindEnum<TProofKind>("ProofKind");
  BindEnum<TProofTurn>("ProofTurn");
  BindEnum<TProofShapeKind>("ProofShapeKind");
  BindEnum<TProofFill>("ProofFill");
  BindEnum<TProofWord>("ProofWord");

  // The row needs a registration of its own, since embind converts each element of the rotation by
  // that element's type. The script passes three arrays of three numbers; an array of another
  // length is refused with a TypeError.
  value_array<std::array<TFloat, 3>>("ProofRotationRow")
      .element(emscripten::index<0>())
      .element(emscripten::index<1>())
      .element(emscripten::index<2>());
  value_array<TRotation>("ProofRotation")
      .element(emscripten::index<0>())
      .element(emscripten::index<1>())
      .element(emscripten::index<2>());
  // Value objects cross as copies: changing a field of what view returned does nothing to the
  // proof until the object goes back through setView.
  value_object<TProofView>("ProofView")
      .field("rotation", &TProofView::Rotation)
      .field("zoom", &TProofView::Zoom);
  value_object<TProofChoices>("ProofChoices")
      .field("touchingPlanes", &TProofChoices::TouchingPlanes)
      .field("topsPlane", &TProofChoices::TopsPlane);
  value_object<TPageProofState>("ProofState")
      .field("shown", &TPageProofState::Shown)
      .field("choices", &TPageProofState::Choices)
      .field("choiceShown", &TPageProofState::ChoiceShown)
      .field("step", &TPageProofState::Step)
      .field("stepByStep", &TPageProofState::StepByStep)
      .field("canStepBack", &TPageProofState::CanStepBack)
      .field("canStepOn", &TPageProofState::CanStepOn)
      .field("name", &TPageProofState::Name)
      .field("description", &TPageProofState::Description)
      .field("stepLine", &TPageProofState::StepLine);
  // The type takes its length from kShadeStops but the elements are written out, so their number
  // must be kept equal to it by hand.
  value_array<std::array<double, kShadeStops.size()>>("ProofShadeStops")
      .element(emscripten::index<0>())
      .element(emscripten::index<1>())
      .element(emscripten::index<2>())
      .element(emscripten::index<3>());
  value_object<TProofSize>("ProofSize")
      .field("width", &TProofSize::Width)
      .field("height", &TProofSize::Height);
  value_object<TPageProofFacts>("ProofFacts")
      .field("size", &TPageProofFacts::Size)
      .field("leastSize", &TPageProofFacts::LeastSize)
      .field("choiceAt", &TPageProofFacts::ChoiceAt)
      .field("shadeStops", &TPageProofFacts::ShadeStops)
      .field("skyTop", &TPageProofFacts::SkyTop)
      .field("skyBottom", &TPageProofFacts::SkyBottom);
  // Named, unlike the registrations above, because the loop adds its fields; it is completed when
  // it goes out of scope at the block's end.
  value_object<TProofWords> Words("ProofWords");
  // A row added to kProofWordFields is bound with no change here, and an object from the script
  // must then have that field too.
  for (const auto& [Name, Template] : kProofWordFields)
    Words.field(Name, Template);

  // An object the script constructs lives in the module's memory until the script calls its delete
  // method. The class_function at the end needs no object and is called on the class itself.
  emscripten::class_<TPageProof>("Proof")
      .constructor<>()
      .function("follow", &FollowPage)
      .function("setSize", &TPageProof::SetSize)
      .function("setChoiceHeight", &TPageProof::SetChoiceHeight)
      .function("setWords", &TPageProof::SetWords)
      .function("turnBall", &TPageProof::TurnBall)
      .function("turn", &TPageProof::Turn)
      .function("zoom", &TPageProof::Zoom)
      .function("resetView", &TPageProof::ResetView)
      .function("view", &TPageProof::View)
      .function("setView", &TPageProof::SetView)
      .function("setPreferred", &TPageProof::SetPreferred)
      .function("preferred", &TPageProof::PreferredProof)
      .function("setStepByStep", &TPageProof::SetStepByStep)
      .function("stepBy", &TPageProof::StepBy)
      .function("state", &TPageProof::State)
      .function("frame", &FrameOf)
      .function("textShapes", &TextShapesOf)
      .function("textShapeBytes", &TextShapeBytesOf)
      .class_function("facts", &TPageProof::Facts);
}
