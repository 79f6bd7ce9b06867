#include "drawing/ReproduciblePdf.h"

#include <QByteArrayView>

#include <optional>

namespace {

// A cross-reference table entry is exactly 20 bytes: a 10-digit offset, a 5-digit generation,
// n or f, and a two-byte end of line.
constexpr qsizetype kXrefEntrySize = 20;

std::optional<qsizetype> ReadNumber(const QByteArray& Bytes, qsizetype& At) {
  const qsizetype Start = At;
  qsizetype Value = 0;
  while (At < Bytes.size() && Bytes[At] >= '0' && Bytes[At] <= '9' && At - Start < 12)
    Value = Value * 10 + (Bytes[At++] - '0');
  if (At == Start)
    return std::nullopt;
  return Value;
}

} // namespace

bool DropCreationDate(QByteArray& Pdf) {
  // The information dictionary is the first object Qt writes.
  const qsizetype FirstObjectEnd = Pdf.indexOf("endobj");
  const QByteArray Key = "\n/CreationDate (D:";
  const qsizetype EntryStart = Pdf.indexOf(Key);
  if (FirstObjectEnd < 0 || EntryStart < 0 || EntryStart > FirstObjectEnd)
    return false;
  const qsizetype Close = Pdf.indexOf(')', EntryStart + Key.size());
  if (Close < 0 || Close > FirstObjectEnd)
    return false;
  for (qsizetype I = EntryStart + Key.size(); I < Close; ++I)
    if (!QByteArrayView("0123456789Z+-'").contains(Pdf[I]))
      return false;
  const qsizetype Removed = Close + 1 - EntryStart;

  QByteArray Out = Pdf;
  Out.remove(EntryStart, Removed);
  const qsizetype Xref = Out.lastIndexOf("\nxref\n");
  if (Xref < EntryStart)
    return false;
  qsizetype At = Xref + 6;
  const auto First = ReadNumber(Out, At);
  if (!First || At >= Out.size() || Out[At++] != ' ')
    return false;
  const auto Count = ReadNumber(Out, At);
  if (!Count || At >= Out.size() || Out[At++] != '\n' || At + *Count * kXrefEntrySize > Out.size())
    return false;
  for (qsizetype I = 0; I < *Count; ++I, At += kXrefEntrySize) {
    // Every entry is read, free ones too: an entry out of step would put the rest out of step.
    const char Use = Out[At + 17];
    qsizetype Digit = At;
    const auto Offset = ReadNumber(Out, Digit);
    if (!Offset || Digit != At + 10 || Out[At + 10] != ' ' || (Use != 'n' && Use != 'f'))
      return false;
    if (Use == 'n' && *Offset > EntryStart)
      Out.replace(At, 10, QByteArray::number(*Offset - Removed).rightJustified(10, '0'));
  }
  const QByteArray StartXref = "\nstartxref\n";
  const qsizetype StartXrefAt = Out.lastIndexOf(StartXref);
  if (StartXrefAt < At)
    return false;
  qsizetype Digit = StartXrefAt + StartXref.size();
  const qsizetype DigitsStart = Digit;
  const auto XrefOffset = ReadNumber(Out, Digit);
  if (!XrefOffset || *XrefOffset != Xref + 1 + Removed)
    return false;
  Out.replace(DigitsStart, Digit - DigitsStart, QByteArray::number(Xref + 1));
  Pdf = Out;
  return true;
}
