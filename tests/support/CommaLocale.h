#pragma once

// For as long as it lives, the C locale's numbers as a desktop session in German, French or
// Spanish sets them from its language: printf and the JSON reader then write a decimal comma.
// The locale in force before comes back when it ends.

#include <clocale>
#include <string>

class TCommaNumbers {
public:
  TCommaNumbers() : Before(std::setlocale(LC_NUMERIC, nullptr)) {
    for (const char* Name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "es_ES.UTF-8"})
      if (std::setlocale(LC_NUMERIC, Name) && std::localeconv()->decimal_point[0] == ',') {
        Comma = true;
        return;
      }
    std::setlocale(LC_NUMERIC, Before.c_str());
  }
  ~TCommaNumbers() { std::setlocale(LC_NUMERIC, Before.c_str()); }
  TCommaNumbers(const TCommaNumbers&) = delete;
  TCommaNumbers& operator=(const TCommaNumbers&) = delete;

  // False where no such locale is installed; the numbers are then the C locale's.
  [[nodiscard]] bool Active() const { return Comma; }

private:
  std::string Before;
  bool Comma = false;
};
