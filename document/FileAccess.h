#pragma once

// Whole files in and out, for figure files and exports alike. A file is read only when what was
// opened is a plain file of a bounded size, and written in one step, so that the file it replaces
// stays whole unless every byte of the new one reached the disk. Every failure is one sentence
// that names the file in quotes and says why, in the same words whatever is read or written:
// "cannot open “fig.monge”: it is a pipe, not a plain file." A caller that speaks for the program
// (the command line) puts its name in front.

#include "format/FigureTextWords.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Reads the plain file at Path, at most MaxSize bytes, into Bytes. The file is opened before it
// is looked at, and opening never waits: a name that is (or turns into) a pipe, a device or a
// folder is refused without reading from it, and so is a file of the system (in /proc, /sys and
// the kernel's debugging and tracing file systems), which may never end or be used up by
// reading. On failure, Error says why ("cannot open “…”: …"). Bytes is written only on success,
// Error only on failure.
bool ReadPlainFile(const QString& Path, qint64 MaxSize, QByteArray& Bytes, QString& Error);

// True when the open file Descriptor lies in one of the kernel's own file systems (/proc, /sys,
// debugfs, tracefs): such a file says it is plain and empty, yet reading it may wait for ever
// (/proc/kmsg) or use up what it hands over, so it is never read as a file.
[[nodiscard]] bool IsFileOfTheSystem(int Descriptor);

// Replaces the file at Path with Bytes in one step: a failed write leaves any file already there
// untouched and no other file behind. An existing Path that is not a plain file (a folder, a pipe,
// a device) is refused and left as it is, even when it takes the plain file's place while the new
// one is written. The new file keeps the mode of the file it replaces, and its owner and group
// where the system allows. A symbolic link stays a link: the file it leads to is replaced. Nothing
// is written for empty Bytes, nor into the system's file systems. A name of any length the folder
// takes can be replaced. On failure, Error says why ("cannot save “…”: …"); it is written only
// then. A short file of this program's own (".mc-" and six letters or digits) left in the folder
// by a save that was cut off is removed.
bool WriteFileAtomically(const QString& Path, const QByteArray& Bytes, QString& Error);

// Whether WriteFileAtomically would start writing Path, asked without writing anything or opening
// Path: false with Error ("cannot save “…”: …") for a name that is not a plain file, a folder that
// is missing or takes no new files, a file of the system, or a file this process may not change.
bool MayWriteFile(const QString& Path, QString& Error);

// The message for a write to Path that failed with the system's ErrorNumber (errno): a missing
// folder, a parent that is not a folder, no permission, a disk that can only be read or is full.
// Detail is the system's own text, used when the number says nothing more specific.
[[nodiscard]] QString WriteFailureMessage(const QString& Path, int ErrorNumber,
                                          const QString& Detail);

// The message for a name that stands for a file whose name is not UTF-8 (a dialog's listing or a
// drop hands such a name over with its bytes replaced): "cannot open “…”: the file name is not
// valid UTF-8." for reading, the same with "cannot save" for Writing.
[[nodiscard]] QString NotUtf8NameMessage(const QString& Path, bool Writing);

// The templates of the refusals before a file is read that the web page gives too
// (format/FigureTextWords.h), in the user's language; the messages above use them.
[[nodiscard]] TFileReadWords FileReadWords();

// Text from outside the program as the messages show it, format/ShownText.h's rule on a QString:
// the characters that set the direction of the text around them are written as escapes.
[[nodiscard]] QString ShownText(const QString& Text);

// A file's name as the messages show it: with the system's separators, and ShownText.
[[nodiscard]] QString ShownName(const QString& Path);

// For tests of a failed commit: Hook runs after the last byte of a write reached the new file and
// before that file takes Path's name. An empty function removes it.
void SetBeforeCommitHook(std::function<void(const QString& Path)> Hook);

// For tests of a file system that refuses renameat2's flags, as NFS does: while Refused, every
// rename that asks for an exchange or for no replacement fails with EINVAL.
void SetRenameFlagsRefused(bool Refused);
