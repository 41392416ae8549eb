// The settings file, read and written by the program itself rather than by
// QSettings, whose constructor opens the file blocking (a pipe there hangs
// the start-up for ever) and whose save renames over a symbolic link's
// target, a device included.
//
// The format is QSettings' INI format, so that either reads what the other
// wrote: the [General] section of `key=value` lines, strings escaped and
// quoted as QSettings does it, `true`/`false`, whole numbers in decimal.
// Reading goes through szovegbe/betoltes.h's bounded read (a regular file
// only, never waiting, at most kMaxBeallitasFajl bytes), writing through
// szovegbe/mentes.h. A value longer than kMaxBeallitasErtek characters, a
// list, or a value of another type (`@Variant(…)`) is dropped, as are other
// sections and the keys beyond the first kMaxBeallitasKulcs: what is saved
// stays small, and saving writes nothing when nothing changed.
//
// The interface is QSettings' own (value, contains, setValue, remove,
// sync), the values strings as QSettings gives them from an INI file. Qt
// Core only.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace szk {

inline constexpr qint64 kMaxBeallitasFajl = 1 << 20;
inline constexpr qsizetype kMaxBeallitasErtek = 4096;
inline constexpr int kMaxBeallitasKulcs = 256;

class BeallitasTar {
 public:
  // The settings in the file at `ut`; with `olvas` false none (the file is
  // still written by sync()). A file that cannot be read leaves the
  // defaults, Hiba() saying why.
  explicit BeallitasTar(const QString& ut, bool olvas = true);

  QVariant value(const QString& kulcs) const;
  bool contains(const QString& kulcs) const;
  // A bool, a whole number or a string; other types are stored as their
  // string.
  void setValue(const QString& kulcs, const QVariant& ertek);
  void remove(const QString& kulcs);
  // Writes the file when anything changed since it was read. False when it
  // could not be written, Hiba() then saying why. A file refused when read
  // (a device, a pipe) is never written: true, nothing done.
  bool sync();

  // Why the file was not read or written, in the interface language; empty
  // when it was.
  const QString& Hiba() const { return hiba_; }

  // The file's contents as sync() writes them.
  QByteArray Tartalom() const;

 private:
  struct Bejegyzes {
    QString kulcs;  // as the file writes it
    QString ertek;  // unescaped
  };
  std::vector<Bejegyzes> bejegyzesek_;
  QString ut_;
  QString hiba_;
  QByteArray olvasott_;  // what the file held, to tell a change
  bool tilos_ = false;   // refused when read: not to be replaced
};

// `sor`, the text after `=` on a line of an INI file, as QSettings reads a
// string from it; nothing when it is a list or another type.
std::optional<QString> IniErtek(QByteArrayView sor);
// `s` written as QSettings writes a string.
QByteArray IniIrva(const QString& s);

}  // namespace szk
