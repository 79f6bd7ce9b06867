#pragma once

// Stands in for the desktop's URL service in tests, so that no browser starts: records every
// address handed to it for the schemes it is installed for.

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class TUrlRecorder : public QObject {
  Q_OBJECT
public:
  explicit TUrlRecorder(QStringList Handled = {QStringLiteral("https")});
  ~TUrlRecorder() override;

  QList<QUrl> Opened;

public slots:
  void Open(const QUrl& Url) { Opened.append(Url); }

private:
  QStringList Schemes;
};
