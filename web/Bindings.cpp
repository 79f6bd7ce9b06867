// The module as the page's script sees it, every part by name: the enumerations with their values'
// names (web/BoundNames.h), the records as objects with named fields, and the page's figure as
// the class Page (web/Page.h). Only the scene comes as words, through typed views of the
// module's memory, laid out as SceneWord and ShapeWord name them: a drag redraws it at every
// move.

#include "web/BindEnum.h"
#include "web/Page.h"
#include "web/WordFields.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

// The page's measure, kept on the module: a scene measures each of its texts at every frame of
// a drag, and calls through val made a scene with every view on some 10 us slower than this.
// clang-format off
EM_JS(void, KeepPageMeasure, (emscripten::EM_VAL Measure), {
  Module.pageMeasure = Emval.toValue(Measure);
});
EM_JS(void, PageMeasure, (const char* Text, int32_t Bytes, int32_t FontSize, TTextMetrics* Out), {
  const metrics = Module.pageMeasure(UTF8ToString(Text, Bytes), FontSize);
  HEAPF64[Out >> 3] = metrics.advance;
  HEAPF64[(Out >> 3) + 1] = metrics.height;
  HEAPF64[(Out >> 3) + 2] = metrics.ascent;
});
// clang-format on

namespace {

using emscripten::val;

// The views' templates by the names the script gives them, every one of kViewWordTemplates.
constexpr std::pair<const char*, std::string TViewWords::*> kViewWordFields[] = {
    {"pixels", &TViewWords::Pixels},
    {"none", &TViewWords::None},
    {"offTheLine", &TViewWords::OffTheLine},
    {"menelausFactor", &TViewWords::MenelausFactor},
    {"menelausProduct", &TViewWords::MenelausProduct},
    {"menelausNoProduct", &TViewWords::MenelausNoProduct},
    {"menelausSameSize", &TViewWords::MenelausSameSize},
    {"menelausOneLine", &TViewWords::MenelausOneLine},
    {"sameSize", &TViewWords::SameSize},
    {"inside", &TViewWords::Inside},
    {"tangentsDoNotMeet", &TViewWords::TangentsDoNotMeet},
    {"pointsFarther", &TViewWords::PointsFarther},
};
static_assert(std::size(kViewWordFields) == kViewWordTemplates.size(),
              "a view's template the script cannot set");

constexpr std::pair<const char*, std::string TPageFileWords::*> kPageFileWordFields[] = {
    {"opened", &TPageFileWords::Opened},
    {"mebibytes", &TPageFileWords::Mebibytes},
};

// Words(group, name) -> the word of that name in that group. The module asks for each word it
// has, so that one the script lacks shows at once; a record of records bound as a value object
// would be copied whole on each side.
void SetFileWordsOf(TPage& Page, const val& Words) {
  const auto Ask = [&Words](const char* Group, const char* Name) {
    return Words(val(Group), val(Name)).as<std::string>();
  };
  for (const auto& [Name, Template] : kFigureTextWordFields)
    Page.SetFileWord(Template, Ask("FigureTextWords", Name));
  for (const auto& [Name, Template] : kFileReadWordFields)
    Page.SetFileWord(Template, Ask("FileReadWords", Name));
  for (const auto& [Name, Word] : kPageFileWordFields)
    Page.SetFileWord(Word, Ask("PageFileWords", Name));
}

// The module's own English of a group of its templates (web/WordFields.h), by name: the page
// shows it in English and pairs it with its translations.
val EnglishWordsOf(const std::string& Wanted) {
  val Words = val::object();
  ForEachEnglishWord([&](const char* Group, const char* Name, const std::string& English) {
    if (Wanted == Group)
      Words.set(Name, English);
  });
  return Words;
}

template <typename T> val ArrayOf(const std::vector<T>& Items) {
  val List = val::array();
  for (const T& Item : Items)
    List.call<void>("push", Item);
  return List;
}

// Valid until the next call into the module, which may move its memory.
template <typename T> val ViewOf(const std::vector<T>& Words) {
  return val(emscripten::typed_memory_view(Words.size(), Words.data()));
}

val SceneOf(TPage& Page, TPageMarks Marks) {
  return ViewOf(Page.Scene(Marks));
}

val ShapesOf(TPage& Page, TPageMarks Marks, double Scale) {
  return ViewOf(Page.Shapes(Marks, Scale));
}

// The shapes of a frame of the recording, their texts in ShapeTexts.
val RecordingShapesOf(TPage& Page, int Frame, double Scale) {
  return ViewOf(Page.RecordingShapes(Frame, Scale));
}

// The bytes of the texts of the shapes made last, as ShapeWord's TextStart and TextBytes place
// them.
val ShapeTextsOf(const TPage& Page) {
  const std::string& Bytes = Page.ShapeTexts();
  return val(
      emscripten::typed_memory_view(Bytes.size(), reinterpret_cast<const uint8_t*>(Bytes.data())));
}

val CirclesOf(const TPage& Page) {
  return ArrayOf(Page.Circles());
}

void ShowCirclesOf(TPage& Page, const val& Circles) {
  Page.ShowCircles(emscripten::vecFromJSArray<TCircle>(Circles));
}

TViews ViewsOf(const TPage& Page) {
  return Page.ShownViews();
}

val LinkNotesOf(const TPage& Page) {
  return ArrayOf(Page.LinkNotes());
}

val StepNamesOf(const TPage& Page) {
  return ArrayOf(Page.StepNames());
}

// Measure(text, fontSize) -> {advance, height, ascent}: how the page's font sets the text.
void SetMeasureOf(TPage& Page, const val& Measure) {
  KeepPageMeasure(Measure.as_handle());
  Page.SetMeasure([](const std::string& Utf8, int32_t FontSize) {
    TTextMetrics Metrics;
    PageMeasure(Utf8.data(), static_cast<int32_t>(Utf8.size()), FontSize, &Metrics);
    return Metrics;
  });
}

// The texts of N things in their order (the names by the count of circles, the circles'
// colours), as a list.
template <std::size_t... I> void BindTexts(const char* Name, std::index_sequence<I...>) {
  emscripten::value_array<std::array<std::string, sizeof...(I)>> Bound(Name);
  (Bound.element(emscripten::index<I>()), ...);
}

} // namespace

EMSCRIPTEN_BINDINGS(monge_page) {
  using emscripten::value_object;

  BindEnum<TMouseButton>("MouseButton");
  BindEnum<TPointer>("Pointer");
  BindEnum<TEditKey>("EditKey");
  BindEnum<TCursorRequest::TKind>("CursorRequestKind");
  BindEnum<TLinkProblem>("LinkProblem");
  BindEnum<TPrimitiveKind>("PrimitiveKind");
  BindEnum<TSceneDash>("SceneDash");
  BindEnum<TSceneWord>("SceneWord");
  BindEnum<TShapeKind>("ShapeKind");
  BindEnum<TShapeWord>("ShapeWord");
  BindEnum<TPageMarks>("PageMarks");
  BindEnum<TCircleField>("CircleField");
  BindEnum<TLinkPartProblem>("LinkPartProblem");

  value_object<TTextSize>("TextSize")
      .field("width", &TTextSize::Width)
      .field("height", &TTextSize::Height);
  value_object<TPoint>("Point").field("x", &TPoint::X).field("y", &TPoint::Y);
  value_object<TCircle>("Circle")
      .field("x", &TCircle::X)
      .field("y", &TCircle::Y)
      .field("r", &TCircle::R);
  value_object<TPress>("Press")
      .field("button", &TPress::Button)
      .field("x", &TPress::X)
      .field("y", &TPress::Y)
      .field("pointer", &TPress::Pointer)
      .field("screenPixel", &TPress::ScreenPixel);
  value_object<TCursorRequest>("CursorRequest")
      .field("kind", &TCursorRequest::Kind)
      .field("point", &TCursorRequest::Point);
  value_object<TPlaneView>("PlaneView")
      .field("scale", &TPlaneView::Scale)
      .field("offsetX", &TPlaneView::OffsetX)
      .field("offsetY", &TPlaneView::OffsetY);
  value_object<TPageChange>("PageChange")
      .field("redraw", &TPageChange::Redraw)
      .field("edited", &TPageChange::Edited);
  value_object<TRecording>("Recording")
      .field("seconds", &TRecording::Seconds)
      .field("framesPerSecond", &TRecording::FramesPerSecond)
      .field("frames", &TRecording::Frames);
  value_object<TViews>("Views")
      .field("internalTangents", &TViews::InternalTangents)
      .field("axes", &TViews::Axes)
      .field("labels", &TViews::Labels)
      .field("straightness", &TViews::Straightness)
      .field("thickLines", &TViews::ThickLines)
      .field("menelaus", &TViews::Menelaus)
      .field("construction", &TViews::Construction)
      .field("constructionStep", &TViews::ConstructionStep);
  value_object<TLinkNote>("LinkNote")
      .field("problem", &TLinkNote::Problem)
      .field("part", &TLinkNote::Part);
  // The notes come apart (linkNotes), as a list of objects.
  value_object<TLinkRead>("LinkRead")
      .field("read", &TLinkRead::Read)
      .field("embed", &TLinkRead::Embed)
      .field("problem", &TLinkRead::Problem)
      .field("entry", &TLinkRead::Entry);
  value_object<TFigureTextOpened>("FigureTextOpened")
      .field("opened", &TFigureTextOpened::Opened)
      .field("note", &TFigureTextOpened::Note);
  value_object<TFigureTextWritten>("FigureTextWritten")
      .field("written", &TFigureTextWritten::Written)
      .field("text", &TFigureTextWritten::Text)
      .field("note", &TFigureTextWritten::Note);

  BindTexts("ThreeTexts", std::make_index_sequence<3>());
  BindTexts("FourTexts", std::make_index_sequence<4>());
  value_object<TFigureWords>("FigureWords")
      .field("nameByCount", &TFigureWords::NameByCount)
      .field("nameWithRedLine", &TFigureWords::NameWithRedLine)
      .field("nameWithoutRedLine", &TFigureWords::NameWithoutRedLine)
      .field("count", &TFigureWords::Count)
      .field("colours", &TFigureWords::Colours)
      .field("circle", &TFigureWords::Circle)
      .field("redLine", &TFigureWords::RedLine)
      .field("sameSize", &TFigureWords::SameSize)
      .field("inside", &TFigureWords::Inside)
      .field("tangentsDoNotMeet", &TFigureWords::TangentsDoNotMeet)
      .field("internalCentre", &TFigureWords::InternalCentre)
      .field("selected", &TFigureWords::Selected);
  value_object<TNumberFormat>("NumberFormat")
      .field("decimal", &TNumberFormat::Decimal)
      .field("group", &TNumberFormat::Group)
      .field("minimumGrouping", &TNumberFormat::MinimumGrouping);
  value_object<TConstructionWords> ConstructionWords("ConstructionWords");
  for (const auto& [Name, Template] : kConstructionWordFields)
    ConstructionWords.field(Name, Template);
  value_object<TViewWords> ViewWords("ViewWords");
  for (const auto& [Name, Template] : kViewWordFields)
    ViewWords.field(Name, Template);
  ViewWords.field("construction", &TViewWords::Construction);
  ViewWords.field("numbers", &TViewWords::Numbers);
  value_object<TCircleEntryWords>("CircleEntryWords")
      .field("x", &TCircleEntryWords::X)
      .field("y", &TCircleEntryWords::Y)
      .field("r", &TCircleEntryWords::R)
      .field("notWhole", &TCircleEntryWords::NotWhole)
      .field("outOfRange", &TCircleEntryWords::OutOfRange);
  value_object<TCircleEntered>("CircleEntered")
      .field("set", &TCircleEntered::Set)
      .field("change", &TCircleEntered::Change)
      .field("field", &TCircleEntered::Field)
      .field("problem", &TCircleEntered::Problem);
  value_object<TStepWords>("StepWords")
      .field("newCircle", &TStepWords::NewCircle)
      .field("moveCircle", &TStepWords::MoveCircle)
      .field("resizeCircle", &TStepWords::ResizeCircle)
      .field("setCircle", &TStepWords::SetCircle)
      .field("editFigure", &TStepWords::EditFigure)
      .field("reset", &TStepWords::Reset)
      .field("makeRandomCircles", &TStepWords::MakeRandomCircles)
      .field("animate", &TStepWords::Animate)
      .field("open", &TStepWords::Open);
  emscripten::function("englishWords", &EnglishWordsOf);

  emscripten::class_<TPage>("Page")
      .constructor<>()
      .function("circles", &CirclesOf)
      .function("selectedCircle", &TPage::SelectedCircle)
      .function("circleEnterTypesIn", &TPage::CircleEnterTypesIn)
      .function("press", &TPage::Press)
      .function("pointerPress", &TPage::PointerPress)
      .function("cancelGesture", &TPage::CancelGesture)
      .function("cursorRequest", &TPage::CursorRequest)
      .function("move", &TPage::Move)
      .function("release", &TPage::Release)
      .function("planeView", &TPage::PlaneView)
      .function("zoomPlane", &TPage::ZoomPlane)
      .function("zoomPlaneAtCentre", &TPage::ZoomPlaneAtCentre)
      .function("panPlane", &TPage::PanPlane)
      .function("scalePlane", &TPage::ScalePlane)
      .function("beginPinch", &TPage::BeginPinch)
      .function("movePinch", &TPage::MovePinch)
      .function("endPinch", &TPage::EndPinch)
      .function("showDesignedPlane", &TPage::ShowDesignedPlane)
      .function("showWholeFigure", &TPage::ShowWholeFigure)
      .function("key", &TPage::Key)
      .function("endKeyRun", &TPage::EndKeyRun)
      .function("finishEdit", &TPage::FinishEdit)
      .function("reset", &TPage::Reset)
      .function("makeRandomCircles", &TPage::MakeRandomCircles)
      .function("setCircle", &TPage::SetCircle)
      .function("startAnimation", &TPage::StartAnimation)
      .function("animationFrame", &TPage::AnimationFrame)
      .function("stopAnimation", &TPage::StopAnimation)
      .function("isAnimating", &TPage::IsAnimating)
      .function("startRecording", &TPage::StartRecording)
      .function("recordingShapes", &RecordingShapesOf)
      .function("undo", &TPage::Undo)
      .function("redo", &TPage::Redo)
      .function("canUndo", &TPage::CanUndo)
      .function("canRedo", &TPage::CanRedo)
      .function("undoName", &TPage::UndoName)
      .function("redoName", &TPage::RedoName)
      .function("stepNames", &StepNamesOf)
      .function("showCircles", &ShowCirclesOf)
      .function("openLink", &TPage::OpenLink)
      .function("followLink", &TPage::FollowLink)
      .function("writeLink", &TPage::WriteLink)
      .function("tooLargeToRead", &TPage::TooLargeToRead)
      .function("cannotReadFile", &TPage::CannotReadFile)
      .function("linkNotes", &LinkNotesOf)
      .function("openFigureText", &TPage::OpenFigureText)
      .function("writeFigureText", &TPage::WriteFigureText)
      .function("setViews", &TPage::SetViews)
      .function("views", &ViewsOf)
      .function("stepConstruction", &TPage::StepConstruction)
      .function("spokenStep", &TPage::SpokenStep)
      .function("setFigureWords", &TPage::SetFigureWords)
      .function("setViewWords", &TPage::SetViewWords)
      .function("setStepWords", &TPage::SetStepWords)
      .function("setFileWords", &SetFileWordsOf)
      .function("setCircleEntryWords", &TPage::SetCircleEntryWords)
      .function("setMeasure", &SetMeasureOf)
      .function("textBox", &TPage::TextBox)
      .function("scene", &SceneOf)
      .function("shapes", &ShapesOf)
      .function("shapeTexts", &ShapeTextsOf)
      .function("svg", &TPage::Svg)
      .function("tikzPicture", &TPage::TikzPicture)
      .function("figureName", &TPage::FigureName)
      .function("describeFigure", &TPage::DescribeFigure)
      .function("describeSelected", &TPage::DescribeSelected)
      .function("settledCount", &TPage::SettledCount)
      .function("figureState", &TPage::FigureState)
      .class_function("floatDigits", &TPage::FloatDigits);
}
