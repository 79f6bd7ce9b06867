#pragma once

// Help → Keyboard Shortcuts: every key of the program in one table, in the user's language: the
// menus' shortcuts as the actions have them (so the table cannot fall behind them), then the
// drawing surface's keys, the construction steps' and the proof window's.

#include <QDialog>
#include <QList>
#include <QString>

class QMenuBar;

struct TShortcutRow {
  // The part of the program the key acts in, the key as the desktop writes it, and what it does.
  QString Section;
  QString Keys;
  QString Does;
};

// The rows for the window whose menus are Menus: each menu item with a shortcut ("File → Open…"),
// then the keys that no menu item carries.
[[nodiscard]] QList<TShortcutRow> KeyboardShortcutRows(const QMenuBar& Menus);

class TShortcutsDialog : public QDialog {
  Q_OBJECT
public:
  TShortcutsDialog(QWidget* Parent, const QList<TShortcutRow>& Rows);
};
