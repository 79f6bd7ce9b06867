#pragma once

// Answers the modal dialogs of a real window as they come up, one step per dialog, for the tests
// on X11: a step runs once its dialog is on screen and has the keyboard.

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Runs each step on the next modal dialog, within the life of Scope; what is left when Scope goes
// is dropped. A step that opens the next dialog does so once it is over (QTimer::singleShot),
// so that the script sees that dialog.
inline void ScriptModalDialogs(QObject& Scope, std::vector<std::function<void(QWidget*)>> Steps) {
  auto* Poll = new QTimer(&Scope);
  auto Done = std::make_shared<QPointer<QWidget>>();
  Poll->callOnTimeout([Poll, Done, Steps = std::move(Steps), Next = size_t(0)]() mutable {
    QWidget* Dialog = QApplication::activeModalWidget();
    // Each dialog once it is on screen and has the keyboard, and once only.
    if (!Dialog || Dialog == *Done || !Dialog->isActiveWindow())
      return;
    *Done = Dialog;
    Steps[Next++](Dialog);
    if (Next == Steps.size()) {
      Poll->stop();
      Poll->deleteLater();
    }
  });
  Poll->start(50);
}
