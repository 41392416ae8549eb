// Lesson files (*.szklecke): a pattern, the two panes' texts, a title, a
// note and the settings of an exercise in one JSON object, UTF-8, that a
// teacher may also write by hand:
//
//   {
//     "szovegkeresesek-lecke": 1,
//     "cim": "Kötőjeles sortörés",
//     "megjegyzes": "A minta a sor végén kettéválik.",
//     "minta": "keres",
//     "szoveg": "ke-\r\nresés",
//     "tempo": 300,
//     "kerdez": 2
//   }
//
// "szovegkeresesek-lecke" is the format's version, the only required key.
// "szoveg" is both panes' text; "kmp" and "bm" are one pane's, overriding
// it. A missing pane is empty, a missing pattern "abcde". "tempo" is a
// step's length in ms (0–1000); "kerdez" the question mode: 0 off, n a
// question before every n-th shift (1–3). "celok" the exercise goals the
// lesson adds to the built-in ones (lecke/belso/celok.h has their form).
// Keys the program does not know are ignored.
//
// A text is written as the characters of its Windows-1250 bytes, one
// character a byte (every byte has one), so a line break is "\r\n", a lone
// CR "\r", a lone LF "\n", and every text comes back byte for byte.
// Qt Core only.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gyakorlas/cel.h"

namespace szk {
struct Betoltesi;
}

namespace szk {

inline constexpr int kLeckeVerzio = 1;
// The lesson file's extension.
inline constexpr const char* kLeckeKiterjesztes = "szklecke";

// The longest tempo a lesson may ask for, and the question mode's sparsest
// frequency.
inline constexpr int kLeckeMaxTempo = 1000;
inline constexpr int kLeckeMaxKerdez = 3;

struct Lecke {
  QString cim;
  QString megjegyzes;
  std::string minta = "abcde";  // Windows-1250 bytes, as in the pattern field
  std::string kmp, bm;          // the panes' bytes
  std::optional<int> tempo;     // ms a step
  std::optional<int> kerdez;    // 0 off, else a question before every n-th shift
  std::vector<CelLeiras> celok;  // the lesson's own exercise goals

  bool operator==(const Lecke&) const = default;
};

// A lesson that cannot be read or written. The message names the file and
// the fault, in the installed language.
class LeckeHiba : public std::runtime_error {
 public:
  explicit LeckeHiba(const QString& uzenet);
  const QString& uzenet() const { return uzenet_; }

 private:
  QString uzenet_;
};

// The lesson in `json`, the contents of the file `ut` (which names it in
// messages). Throws LeckeHiba: not JSON, not an object, no or a newer
// version, a value of the wrong type or out of range, a character outside
// Windows-1250 in a text, a text too long.
Lecke LeckeBol(const QByteArray& json, const QString& ut);

// The lesson in the file at `ut`, read as "Fájlbetöltés" reads a text
// (szovegbe/betoltes.h: a regular file only, never waiting, bounded); `b`
// may follow and stop the read. Throws LeckeHiba as LeckeBol does, and when
// the file cannot be read or is no regular file; a read that `b` stopped
// throws its BetoltesiHiba (Megszakitva).
Lecke LeckeOlvas(const QString& ut, Betoltesi* b = nullptr);

// The lesson as its file holds it: the keys in a fixed order, "szoveg"
// when both panes hold the same text, "kmp" and "bm" otherwise; the title,
// the note and the settings only when set.
QByteArray LeckeJson(const Lecke& l);

// Writes the lesson to `ut` as a whole or not at all, through
// szovegbe/mentes.h (a file there before stays byte for byte as it was when
// writing fails). Throws LeckeHiba with the write's message.
void LeckeIr(const Lecke& l, const QString& ut);

}  // namespace szk
