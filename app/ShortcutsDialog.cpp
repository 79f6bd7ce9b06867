/*
 * Builds the list of keyboard shortcuts and shows it as a two-column table under section headings.
 * KeyboardShortcutRows walks the menu bar for the items that have keys, then appends rows written
 * by hand for the drawing surface, the construction steps and the proof. The dialog takes finished
 * rows and knows nothing of menus; the rows' order carries the grouping, since a heading is made
 * wherever the section's text changes from one row to the next.
 */
#include "app/ShortcutsDialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

// A menu's or an item's words without the mark of their access key.
QString Plain(QString Text) {
  // Only an ampersand with no other after it goes, so a doubled one leaves a single real one:
  // "&File" becomes "File" and "Save && Quit" becomes "Save & Quit".
  Text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return Text;
}

// All the keys of one action, in the platform's own notation, joined by commas; empty for an
// action without any.
QString KeysOf(const QAction& Action) {
  QStringList Keys;
  for (const QKeySequence& Key : Action.shortcuts())
    Keys.append(Key.toString(QKeySequence::NativeText));
  return Keys.join(QStringLiteral(", "));
}

} // namespace

// The menus' rows come first, in menu order, and depend on the texts and shortcuts the actions
// have at the time of the call.
QList<TShortcutRow> KeyboardShortcutRows(const QMenuBar& Menus) {
  QList<TShortcutRow> Rows;
  const QString MenusSection = TShortcutsDialog::tr("Menus");
  // Every item with a key, in the menus and the menus within them: "View → Pan the Plane → Left".
  const std::function<void(const QMenu&, const QString&)> AddMenu = [&](const QMenu& Menu,
                                                                        const QString& Path) {
    for (const QAction* Item : Menu.actions()) {
      //: A menu item: %1 the menu, %2 the item.
      const QString Named = TShortcutsDialog::tr("%1 → %2").arg(Path, Plain(Item->text()));
      // An item that opens a menu adds no row of its own; its path so far becomes the prefix for
      // the items within.
      if (Item->menu())
        AddMenu(*Item->menu(), Named);
      else if (!Item->isSeparator() && !Item->shortcuts().isEmpty())
        Rows.append({MenusSection, KeysOf(*Item), Named});
    }
  };
  // An entry of the bar that opens no menu is passed over, even if it has a key.
  for (const QAction* Title : Menus.actions())
    if (const QMenu* Menu = Title->menu())
      AddMenu(*Menu, Plain(Menu->title()));
  const QString Surface = TShortcutsDialog::tr("Drawing surface (click it or Tab to it)");
  const QString Steps = TShortcutsDialog::tr("Construction steps");
  const QString Proof = TShortcutsDialog::tr("Proof in space");
  // Each key becomes a sequence of its own, so the list reads as alternatives; one sequence of
  // several keys would mean pressing them one after another.
  const auto Keys = [](std::initializer_list<QKeyCombination> List) {
    QStringList Named;
    for (const QKeyCombination K : List)
      Named.append(QKeySequence(K).toString(QKeySequence::NativeText));
    return Named.join(QStringLiteral(", "));
  };
  // These texts are not read from any action, so a key changed where it is handled must be changed
  // here as well.
  Rows += {
      {Surface, Keys({Qt::Key_1, Qt::Key_2, Qt::Key_3}),
       TShortcutsDialog::tr("Select that circle")},
      {Surface, TShortcutsDialog::tr("Arrow keys"),
       TShortcutsDialog::tr("Move the selected circle's centre by 1 pixel")},
      {Surface, TShortcutsDialog::tr("Shift+arrow keys"),
       TShortcutsDialog::tr("Move the selected circle's centre by 10 pixels")},
      {Surface, Keys({Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Minus}),
       TShortcutsDialog::tr("Grow or shrink the selected circle by 1 pixel")},
      {Surface, Keys({Qt::Key_PageUp, Qt::Key_PageDown}),
       TShortcutsDialog::tr("Grow or shrink the selected circle by 10 pixels")},
      {Surface, Keys({Qt::Key_Insert}), TShortcutsDialog::tr("Add the next circle")},
      {Surface, Keys({Qt::Key_Return}),
       TShortcutsDialog::tr("Type in the selected circle's centre and radius")},
      {Surface, Keys({Qt::Key_Escape}),
       TShortcutsDialog::tr("Clear the selection; with none, leave the construction steps, then "
                            "Full Screen")},
      {Steps, Keys({Qt::Key_PageDown, Qt::Key_PageUp}),
       TShortcutsDialog::tr("The next or the previous step, while no circle is selected")},
      {Proof, TShortcutsDialog::tr("Arrow keys, Shift+arrow keys"),
       TShortcutsDialog::tr("Turn the view a little, or more")},
      {Proof, Keys({Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Minus}),
       TShortcutsDialog::tr("Zoom in or out")},
      {Proof, Keys({Qt::Key_Home}), TShortcutsDialog::tr("The view from in front again")},
      {Proof, Keys({Qt::Key_F2}), TShortcutsDialog::tr("The proof step by step, or whole")},
      {Proof, Keys({Qt::Key_F3, Qt::Key_PageDown}), TShortcutsDialog::tr("The next step")},
      {Proof, Keys({Qt::SHIFT | Qt::Key_F3, Qt::Key_PageUp}),
       TShortcutsDialog::tr("The previous step")},
  };
  return Rows;
}

TShortcutsDialog::TShortcutsDialog(QWidget* Parent, const QList<TShortcutRow>& Rows)
    : QDialog(Parent) {
  auto* Table = new QTreeWidget(this);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);

  setObjectName(QStringLiteral("ShortcutsDialog"));
  setWindowTitle(tr("Keyboard Shortcuts"));
  Table->setObjectName(QStringLiteral("ShortcutsTable"));
  Table->setColumnCount(2);
  Table->setHeaderLabels({tr("Keys"), tr("What they do")});
  Table->setRootIsDecorated(false);
  Table->setAlternatingRowColors(true);
  QTreeWidgetItem* Section = nullptr;
  for (const TShortcutRow& Row : Rows) {
    // Rows of a section must be adjacent: the sections A, A, B give two headings, but A, B, A give
    // three.
    if (!Section || Section->text(0) != Row.Section) {
      Section = new QTreeWidgetItem(Table, {Row.Section});
      // Spanning works only on an item already in a tree, which the constructor with Table as
      // parent sees to.
      Section->setFirstColumnSpanned(true);
      QFont Bold = Section->font(0);
      Bold.setBold(true);
      Section->setFont(0, Bold);
      // Replaces the default flags, leaving a heading readable but not selectable.
      Section->setFlags(Qt::ItemIsEnabled);
    }
    // The heading owns the new item, and the table the heading, so neither is deleted here.
    new QTreeWidgetItem(Section, {Row.Keys, Row.Does});
  }
  // Needed because the rows are children of the headings, which start collapsed and have no arrows
  // to open them; it comes after the loop so that it reaches every heading.
  Table->expandAll();
  Table->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  Table->header()->setStretchLastSection(true);
  auto* Column = new QVBoxLayout(this);
  Column->addWidget(Table);
  Column->addWidget(Buttons);
  resize(640, 560);

  // The Close button has the reject role, so pressing it emits rejected, not accepted.
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
}
