// Reading a text file the way "Fájlbetöltés" loads it: the file's bytes up
// to its first NUL byte, line breaks as they are. A UTF-8 file whose
// characters all exist in Windows-1250 is converted to it; every other file
// loads byte for byte. The trace tool reads its text through the same code.
#pragma once

#include <QString>
#include <stdexcept>
#include <string>

class QIODevice;

namespace szk {

// The largest file that loads.
inline constexpr qint64 kMaxFajl = qint64{64} * 1024 * 1024;

class BetoltesiHiba : public std::runtime_error {
 public:
  enum class Fajta { Megnyitas, TulNagy, Olvasas };
  // `uzenet` is the window's message for the failure.
  BetoltesiHiba(Fajta fajta, const QString& ut, const QString& uzenet);
  Fajta fajta() const { return fajta_; }
  const QString& ut() const { return ut_; }

 private:
  Fajta fajta_;
  QString ut_;
};

// The text of the file at `ut`. Throws BetoltesiHiba when it cannot be opened
// (missing, a folder, not readable: message "Unable to open file" and the
// path in double quotes), is larger than kMaxFajl, or fails while reading.
std::string SzovegBetolt(const QString& ut);

// The same for an open device (standard input); `nev` names it in messages.
std::string SzovegBeolvas(QIODevice& be, const QString& nev);

// `bajtok` in Windows-1250 when they are valid UTF-8 with a non-ASCII
// character (or a leading byte-order mark, which is dropped) and every
// character exists in Windows-1250; otherwise `bajtok` unchanged.
std::string Utf8Bol(std::string bajtok);

}  // namespace szk
