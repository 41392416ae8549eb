// Reading a text file the way "Fájlbetöltés" loads it: the file's bytes up
// to its first NUL byte, line breaks as they are. A UTF-8 file whose
// characters all exist in Windows-1250 is converted to it, unless the caller
// asks for the bytes as they are; every other file loads byte for byte. The
// trace tool reads its text through the same code.
//
// Only a regular file is opened: a pipe, a device or a socket could block
// the reader for ever, so it is refused before anything is read. A file
// that changes while it is read is refused too, never loaded in part.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

class QFile;
class QIODevice;

namespace szk {

// The largest file that loads.
inline constexpr qint64 kMaxFajl = qint64{64} * 1024 * 1024;

class BetoltesiHiba : public std::runtime_error {
 public:
  enum class Fajta {
    Megnyitas,    // missing, a folder, not readable
    NemFajl,      // a pipe, a device or a socket
    TulNagy,
    Olvasas,
    Valtozott,    // its size or contents changed while it was read, or it holds
                  // another number of bytes than its size says (a /proc file)
    Megszakitva,  // the caller's progress callback stopped it
    TulSokSor,    // the panes could not hold its lines in this machine's memory
  };
  // `uzenet` is the window's message for the failure.
  BetoltesiHiba(Fajta fajta, const QString& ut, const QString& uzenet);
  Fajta fajta() const { return fajta_; }
  const QString& ut() const { return ut_; }

 private:
  Fajta fajta_;
  QString ut_;
};

// How a load goes, and what the caller learns of it.
struct Betoltesi {
  // false: the bytes as they are, even when they are valid UTF-8.
  bool utf8Atalakitas = true;
  // Called after every piece read with the bytes read so far and the
  // expected total (0 when unknown); returning false stops the load with
  // Fajta::Megszakitva.
  std::function<bool(qint64 olvasott, qint64 osszes)> haladas;
  // Set by the load before every call of `haladas`: the line breaks among
  // the bytes read so far, a CR LF counted once as far as a piece's edge
  // allows (the count of LF or of CR, whichever is larger).
  std::int64_t toresek = 0;
  // Set by the load: whether the text was converted from UTF-8.
  bool atalakitva = false;
};

// Opens `ut` for reading in `f` when it is a regular file (a symbolic link
// to one too). Throws BetoltesiHiba (Megnyitas or NemFajl, nothing read)
// otherwise. Never blocks on a pipe or a device, and the file stays in
// non-blocking mode, so that no read of it waits. The name goes through
// fajlnev.h: one that is not UTF-8 opens too.
void FajltNyit(QFile& f, const QString& ut);

// The bytes of the regular file at `ut`, at most `max` of them, as they are
// (no NUL cut, no conversion), with the same checks as SzovegBetolt: the
// one bounded read of lessons and settings too. Throws BetoltesiHiba. A
// read that would wait (/proc/kmsg) fails at once (Olvasas), and a file
// larger than `max` is refused (TulNagy) without reading more than `max` + 1
// bytes of it.
std::string FajlBeolvas(const QString& ut, qint64 max, Betoltesi* b = nullptr);

// The text of the file at `ut`. Throws BetoltesiHiba when it cannot be opened
// (missing, a folder, not readable: message "Unable to open file" and the
// path in double quotes), is no regular file, is larger than kMaxFajl,
// fails or changes while reading, holds another number of bytes than its
// size says, or when `b`'s progress callback stops it.
std::string SzovegBetolt(const QString& ut, Betoltesi* b = nullptr);

// The same for an open device (standard input); `nev` names it in messages.
std::string SzovegBeolvas(QIODevice& be, const QString& nev, Betoltesi* b = nullptr);

// Whether `s` is well-formed UTF-8 (RFC 3629), and whether it holds a byte
// outside ASCII. Stops at the first fault.
struct Utf8Vizsgalat {
  bool ervenyes;
  bool nemAscii;
};
Utf8Vizsgalat Utf8Vizsgal(std::string_view s);

// What one pane line costs in memory, in both panes together: Qt keeps a
// block with its layout for every line (about 940 bytes measured for the
// two), and the byte model its line tables.
inline constexpr std::int64_t kSorKoltseg = 1024;

// How many pane lines `bajtok` makes at most: one per line break (CR LF,
// lone CR, lone LF), plus the soft breaks of long lines.
std::int64_t PanelSorok(std::string_view bajtok);

// The machine's memory in bytes.
std::int64_t GepMemoria();

// The most pane lines that `memoria` bytes hold in both panes.
inline std::int64_t MegengedettSorok(std::int64_t memoria) { return memoria / kSorKoltseg; }

// Throws BetoltesiHiba (TulSokSor) when the panes would need more memory for
// the lines of `bajtok` than `memoria`, with a message that says how many
// lines may load. A file of blank lines would otherwise exhaust the memory
// slowly before it showed. Returns PanelSorok(bajtok).
std::int64_t SorKeret(std::string_view bajtok, const QString& ut,
                      std::int64_t memoria = GepMemoria());

// About how many milliseconds showing a text of `bajtok` bytes in `sorok`
// pane lines takes in both panes. Measured: a pane line costs some 6 µs
// (1 MiB of LF bytes, a million lines, took 8.8 s), a byte some 6 ns; so a
// file of short lines is slow however small it is.
inline double MegjelenitesMs(std::int64_t bajtok, std::int64_t sorok) {
  return double(bajtok) * 6e-6 + double(sorok) * 6e-3;
}

// `bajtok` in Windows-1250 when they are valid UTF-8 with a non-ASCII
// character (or a leading byte-order mark, which is dropped) and every
// character exists in Windows-1250; otherwise `bajtok` unchanged. Sets
// `*atalakitva` to whether it converted.
std::string Utf8Bol(std::string bajtok, bool* atalakitva = nullptr);

}  // namespace szk
