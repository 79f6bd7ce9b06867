#pragma once

// Text that comes from outside the program (a value in a figure file, the reader's account of
// it, a file's name) as a message shows it. A character that sets the direction of the text
// around it would turn the rest of the message round or hide where the value ends, so each is
// written as its escape ("\u202E"); everything else stays as it is.

#include <string>
#include <string_view>

// The characters shown as escapes: the Arabic letter mark (U+061C), the left-to-right and
// right-to-left marks (U+200E, U+200F), the embeddings, overrides and their end (U+202A to
// U+202E), and the isolates and their end (U+2066 to U+2069).
[[nodiscard]] bool IsDirectionControl(char32_t Character);

// Utf8 with each direction control written as "\u" and its four hexadecimal digits in capitals,
// and each byte that is no part of a UTF-8 character as U+FFFD, as Qt decodes such bytes: so that
// every front end shows the same characters, whichever decoder it hands the message to.
[[nodiscard]] std::string ShownText(std::string_view Utf8);
