#pragma once

// Qt's PDF writer stamps the document information with the moment it ran, as
// "/CreationDate (D:YYYYMMDDHHmmSS" and "Z)" or "+HH'mm')", whose length follows the time zone. It
// is the one thing that differs between two runs, and Qt has no setting to leave it out: a file
// made twice from one figure should be the same file, for a build, a diff or a check sum.

#include <QByteArray>

// Removes the creation date from Pdf, as Qt writes it, and moves the byte offsets after it (the
// cross-reference table and startxref) back by its length; the entry is optional, so the file
// stays valid. False, and Pdf untouched, when the file is not laid out as expected: it stays a
// valid PDF, only not a reproducible one.
bool DropCreationDate(QByteArray& Pdf);
