#pragma once

// How every message about a file reads: one sentence that starts with what could not be done and
// the file's name in quotes, says why after a colon in lower case, and ends in one full stop, as
// in "cannot open “fig.monge”: line 3, column 14: illegal value."

#include <QString>

#include <gtest/gtest.h>

inline testing::AssertionResult ReadsAsOneSentence(const QString& Message, const char* Verb,
                                                   const QString& Name) {
  const QString Start =
      QString::fromUtf8(Verb) + QStringLiteral(" \u201c") + Name + QStringLiteral("\u201d: ");
  const auto Fail = [&Message](const char* Why) {
    return testing::AssertionFailure() << Why << ": " << Message.toStdString();
  };
  if (!Message.startsWith(Start))
    return Fail("does not start with what failed and the quoted name");
  if (!Message.endsWith(QLatin1Char('.')) || Message.endsWith(QStringLiteral("..")))
    return Fail("does not end in one full stop");
  if (Message.contains(QStringLiteral(". ")))
    return Fail("is more than one sentence");
  for (qsizetype At = Message.indexOf(QStringLiteral(": ")); At >= 0;
       At = Message.indexOf(QStringLiteral(": "), At + 1))
    if (At + 2 < Message.size() && Message[At + 2].isUpper())
      return Fail("has a capital after a colon");
  return testing::AssertionSuccess();
}
