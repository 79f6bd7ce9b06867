/*
 * Builds the Export dialog, keeps its fields in step with the chosen type and reads them back as
 * one choice. The constructor fills the fields from the starting choice, connects them and then
 * runs KindChanged, which refills the scale and rate lists for the type. ChosenScale and
 * ChosenRate remember the user's wishes apart from the boxes, so that a type with a narrower list
 * does not lose them. Changes of name, type or rate end in UpdateExport, which decides whether
 * Export can be pressed.
 */
#include "app/ExportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

// The order of the type list. KindChanged also recognises extensions by it, so a type left out is
// neither offered nor has its extension replaced.
constexpr TExportKind kKinds[] = {TExportKind::Png,         TExportKind::Svg,      TExportKind::Pdf,
                                  TExportKind::TikzPicture, TExportKind::TikzPage, TExportKind::Gif,
                                  TExportKind::WebP};

// The rates a WebP is offered at; any other from 1 to 60 can be typed.
constexpr int kWebPRates[] = {10, 12, 15, 20, 24, 25, 30, 50, 60};

// A type with no choice of scale gets the minimum, which leaves KindChanged a list of one entry to
// show switched off.
int MostScale(TExportKind Kind) {
  if (Kind == TExportKind::Png)
    return kMaxExportScale;
  return IsAnimation(Kind) ? kMaxAnimationScale : kMinExportScale;
}

} // namespace

QString TExportDialog::KindText(TExportKind Kind) {
  switch (Kind) {
  case TExportKind::Png:
    return tr("PNG image (.png)");
  case TExportKind::Svg:
    return tr("SVG drawing (.svg)");
  case TExportKind::Pdf:
    return tr("PDF document (.pdf)");
  case TExportKind::TikzPicture:
    return tr("TikZ picture for a worksheet (.tikz)");
  case TExportKind::TikzPage:
    return tr("LaTeX page with the TikZ picture (.tex)");
  case TExportKind::Gif:
    return tr("Animated GIF (.gif)");
  case TExportKind::WebP:
    return tr("Animated WebP (.webp)");
  // Neither is in kKinds, so the type list has no entry that needs their text.
  case TExportKind::None:
  case TExportKind::Figure:
    break;
  }
  return {};
}

// Still types get the WebP rates too, which gives their switched-off box something to show.
QList<int> TExportDialog::Rates(TExportKind Kind) {
  if (Kind == TExportKind::Gif)
    return {std::begin(kGifAnimationRates), std::end(kGifAnimationRates)};
  return {std::begin(kWebPRates), std::end(kWebPRates)};
}

void TExportDialog::OfferPlanes(QComboBox& Box, bool AsShown) {
  Box.addItem(tr("The designed surface"), false);
  Box.addItem(tr("As shown"), true);
  Box.setCurrentIndex(AsShown ? 1 : 0);
}

void TExportDialog::OfferBorders(QComboBox& Box, TSurfaceBorder Chosen) {
  Box.addItem(tr("Top and left, as designed"), static_cast<int>(TSurfaceBorder::Designed));
  Box.addItem(tr("All four sides"), static_cast<int>(TSurfaceBorder::Full));
  Box.addItem(tr("None"), static_cast<int>(TSurfaceBorder::None));
  // findData gives -1 for a value not in the list; the first entry is then shown instead of a
  // blank box.
  Box.setCurrentIndex(std::max(0, Box.findData(static_cast<int>(Chosen))));
}

TExportDialog::TExportDialog(QWidget* Parent, const TDialogs::TExportChoice& Start,
                             TChooseFile ChooseFile)
    : QDialog(Parent), Choose(std::move(ChooseFile)), FileName(new QLineEdit(this)),
      BrowseButton(new QPushButton(tr("&Browse…"), this)), Kind(new QComboBox(this)),
      Scale(new QComboBox(this)), Border(new QComboBox(this)), Plane(new QComboBox(this)),
      Seconds(new QSpinBox(this)), Rate(new QComboBox(this)), ExportButton(nullptr),
      ChosenRate(Start.FramesPerSecond), ChosenScale(Start.Scale) {
  setWindowTitle(tr("Export Figure"));
  setObjectName(QStringLiteral("ExportDialog"));
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  ExportButton = Buttons->addButton(tr("&Export"), QDialogButtonBox::AcceptRole);
  Buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));

  FileName->setObjectName(QStringLiteral("ExportFileName"));
  // A folder is offered as one, ready for a name; a name typed without a folder goes there.
  const QFileInfo Started(Start.Path);
  Folder = Started.isDir() ? Start.Path : Started.path();
  // The closing slash keeps the folder's last part from counting as a file name: "/tmp/figs" would
  // leave Export enabled, while "/tmp/figs/" has an empty file name and disables it.
  FileName->setText(Started.isDir() && !Start.Path.endsWith(QLatin1Char('/'))
                        ? Start.Path + QLatin1Char('/')
                        : Start.Path);
  FileName->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
  Kind->setObjectName(QStringLiteral("ExportType"));
  for (const TExportKind K : kKinds)
    Kind->addItem(KindText(K), static_cast<int>(K));
  Kind->setCurrentIndex(std::max(0, Kind->findData(static_cast<int>(Start.Kind))));
  Scale->setObjectName(QStringLiteral("ExportScale"));
  Border->setObjectName(QStringLiteral("ExportBorder"));
  OfferBorders(*Border, Start.Border);
  Plane->setObjectName(QStringLiteral("ExportPlane"));
  OfferPlanes(*Plane, Start.AsShown);
  Seconds->setObjectName(QStringLiteral("ExportSeconds"));
  Seconds->setRange(kMinAnimationSeconds, kMaxAnimationSeconds);
  Seconds->setSuffix(tr(" s"));
  Seconds->setValue(Start.Seconds);
  Rate->setObjectName(QStringLiteral("ExportRate"));

  auto* FileRow = new QHBoxLayout;
  FileRow->addWidget(FileName, 1);
  FileRow->addWidget(BrowseButton);
  auto* Form = new QFormLayout;
  // A row of a layout gets no buddy of its own: the label is given the name's box.
  auto* FileLabel = new QLabel(tr("&File:"), this);
  FileLabel->setBuddy(FileName);
  Form->addRow(FileLabel, FileRow);
  Form->addRow(tr("&Type:"), Kind);
  Form->addRow(tr("&Scale:"), Scale);
  Form->addRow(tr("B&order:"), Border);
  Form->addRow(tr("&Plane:"), Plane);
  Form->addRow(tr("&Length:"), Seconds);
  Form->addRow(tr("Fra&mes per second:"), Rate);
  auto* Layout = new QVBoxLayout(this);
  Layout->addLayout(Form);
  Layout->addWidget(Buttons);

  // Connected only after the fields are filled, because adding the first type already changes the
  // current index and would run KindChanged on a half-filled dialog.
  connect(Kind, &QComboBox::currentIndexChanged, this, &TExportDialog::KindChanged);
  connect(BrowseButton, &QPushButton::clicked, this, &TExportDialog::Browse);
  connect(FileName, &QLineEdit::textChanged, this, &TExportDialog::UpdateExport);
  // activated comes from the user's choice alone, so the refilling in KindChanged leaves
  // ChosenScale as it was.
  connect(Scale, &QComboBox::activated, this,
          [this] { ChosenScale = Scale->currentData().toInt(); });
  connect(Rate, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
    if (Rate->isEnabled() && Text.toInt() > 0)
      ChosenRate = Text.toInt();
    UpdateExport();
  });
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  setTabOrder(FileName, BrowseButton);
  setTabOrder(BrowseButton, Kind);
  setTabOrder(Kind, Scale);
  setTabOrder(Scale, Border);
  setTabOrder(Border, Plane);
  setTabOrder(Plane, Seconds);
  setTabOrder(Seconds, Rate);
  // The scale and rate lists are empty until this first call.
  KindChanged();
}

void TExportDialog::KindChanged() {
  const auto K = static_cast<TExportKind>(Kind->currentData().toInt());
  // A name that says another type's extension follows the type: no file's name belies it.
  const QString Name = FileName->text();
  const QString Suffix = QFileInfo(Name).suffix();
  for (const TExportKind Other : kKinds)
    if (Other != K && Suffix.compare(ExportSuffix(Other), Qt::CaseInsensitive) == 0) {
      // Only the suffix's length is cut, so the dot stays: "fig.PNG" keeps "fig." and gets the new
      // type's suffix. An extension of no listed type, as in "fig.v2", is left alone.
      FileName->setText(Name.left(Name.size() - Suffix.size()) + ExportSuffix(K));
      break;
    }

  {
    const QSignalBlocker Quiet(Scale);
    Scale->clear();
    for (int S = kMinExportScale; S <= MostScale(K); ++S)
      Scale->addItem(tr("%1×").arg(S), S);
    // With 4 remembered and a type that goes up to 2, this shows entry 1, which is 2×; ChosenScale
    // stays 4 for a return to PNG. The index is the scale less one because the list starts at 1.
    Scale->setCurrentIndex(std::clamp(ChosenScale, kMinExportScale, MostScale(K)) - 1);
    Scale->setEnabled(MostScale(K) > kMinExportScale);
  }
  const bool Animation = IsAnimation(K);
  Seconds->setEnabled(Animation);
  {
    // Clearing and refilling would otherwise send currentTextChanged, and the handler could
    // overwrite ChosenRate with a list entry before it is read below.
    const QSignalBlocker Quiet(Rate);
    const QList<int> Offered = Rates(K);
    Rate->clear();
    for (const int R : Offered)
      Rate->addItem(QString::number(R));
    // A WebP takes any rate from 1 to 60, typed; a GIF only those whose delays are whole.
    Rate->setEditable(K == TExportKind::WebP);
    // The validator belongs to the box's line edit, which exists only once the box is editable.
    if (K == TExportKind::WebP)
      Rate->setValidator(new QIntValidator(kMinAnimationFps, kMaxAnimationFps, Rate));
    int Shown = ChosenRate;
    // Takes the nearest listed rate, the earlier one on a tie: for a PNG, a remembered 22 shows as
    // 20, since 20 and 24 are equally near. ChosenRate itself is not changed.
    if (!TakesFrameRate(K, Shown) || !Animation)
      Shown = *std::min_element(Offered.cbegin(), Offered.cend(), [this](int A, int B) {
        return std::abs(A - ChosenRate) < std::abs(B - ChosenRate);
      });
    if (Rate->isEditable())
      Rate->setCurrentText(QString::number(Shown));
    else
      Rate->setCurrentIndex(std::max(0, static_cast<int>(Offered.indexOf(Shown))));
    Rate->setEnabled(Animation);
  }
  UpdateExport();
}

void TExportDialog::Browse() {
  const auto K = static_cast<TExportKind>(Kind->currentData().toInt());
  // Setting the name also runs UpdateExport, through textChanged; a cancelled choice leaves the
  // name as typed.
  if (const QString Chosen = Choose(this, FileName->text(), K); !Chosen.isEmpty())
    FileName->setText(Chosen);
}

void TExportDialog::UpdateExport() {
  const auto K = static_cast<TExportKind>(Kind->currentData().toInt());
  const bool RateOk = !IsAnimation(K) || TakesFrameRate(K, Rate->currentText().toInt());
  // Needs a last path part that is not blank and, for an animation, a rate the type takes.
  ExportButton->setEnabled(!QFileInfo(FileName->text()).fileName().trimmed().isEmpty() && RateOk);
}

TDialogs::TExportChoice TExportDialog::Choice() const {
  TDialogs::TExportChoice C;
  C.Path = FileName->text();
  // With the folder "/home/a", "fig.png" becomes "/home/a/fig.png". An empty name stays empty
  // instead of turning into the folder.
  if (!C.Path.isEmpty() && QFileInfo(C.Path).isRelative() && !Folder.isEmpty())
    C.Path = QDir(Folder).filePath(C.Path);
  C.Kind = static_cast<TExportKind>(Kind->currentData().toInt());
  C.Scale = Scale->currentData().toInt();
  C.Border = static_cast<TSurfaceBorder>(Border->currentData().toInt());
  C.AsShown = Plane->currentData().toBool();
  C.Seconds = Seconds->value();
  // For a still type the box may show only the nearest listed rate, so the remembered one is
  // handed back.
  C.FramesPerSecond = IsAnimation(C.Kind) ? Rate->currentText().toInt() : ChosenRate;
  return C;
}
