/*
 * Routes openings of the handled schemes through QDesktopServices to Open for as long as the
 * object lives.
 */
#include "tests/support/UrlRecorder.h"

#include <QDesktopServices>

TUrlRecorder::TUrlRecorder(QStringList Handled) : Schemes(std::move(Handled)) {
  for (const QString& Scheme : Schemes)
    QDesktopServices::setUrlHandler(Scheme, this, "Open");
}

TUrlRecorder::~TUrlRecorder() {
  for (const QString& Scheme : Schemes)
    QDesktopServices::unsetUrlHandler(Scheme);
}
