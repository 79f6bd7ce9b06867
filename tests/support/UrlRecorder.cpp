#include "tests/support/UrlRecorder.h"

#include <QDesktopServices>

TUrlRecorder::TUrlRecorder(QStringList Schemes) : Schemes(std::move(Schemes)) {
  for (const QString& Scheme : this->Schemes)
    QDesktopServices::setUrlHandler(Scheme, this, "Open");
}

TUrlRecorder::~TUrlRecorder() {
  for (const QString& Scheme : Schemes)
    QDesktopServices::unsetUrlHandler(Scheme);
}
