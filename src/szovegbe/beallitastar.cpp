/*
 * Keeps the settings in memory as key and string pairs read from the [General] section of an INI
 * file, and writes them back sorted by key. The constructor reads the file with FajlBeolvas, keeps
 * its raw bytes in olvasott_ and parses each line with IniErtek. sync() builds the text with
 * Tartalom(), which uses IniIrva, and writes only when that text differs from the bytes last read
 * or written. A read failure other than a missing file sets hiba_, and tilos_ then keeps sync()
 * away from any file refused for a reason other than its size.
 */
#include "szovegbe/beallitastar.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "szovegbe/betoltes.h"
#include "szovegbe/fajlnev.h"
#include "szovegbe/mentes.h"

namespace szk {
namespace {

// Exists only to give tr() the szk::Beallitasok translation context inside this anonymous
// namespace.
struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Beallitasok)
};

const QString kAlap = QStringLiteral("General");

bool Hexa(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The same check filters keys read from the file and keys given to setValue: 1 to 256 UTF-16
// units, none below 0x20.
bool JoKulcs(const QString& k) {
  if (k.isEmpty() || k.size() > 256) return false;
  for (const QChar c : k)
    if (c.unicode() < 0x20) return false;
  return true;
}

}  // namespace

std::optional<QString> IniErtek(QByteArrayView sor) {
  QString ki;
  QByteArray nyers;  // UTF-8 bytes not yet decoded
  const auto uritt = [&] {
    ki += QString::fromUtf8(nyers);
    nyers.clear();
  };
  qsizetype i = 0;
  const qsizetype n = sor.size();
  // A leading "@@" is a literal @ doubled by IniIrva, so only the first is skipped; any other
  // leading @ marks a typed value, which is refused.
  if (n > 0 && sor[0] == '@') {
    if (n < 2 || sor[1] != '@') return std::nullopt;  // @Variant(…), @Invalid() …
    i = 1;
  }
  bool idezet = false;
  while (i < n) {
    const char c = sor[i++];
    // Quotes are dropped and only shield ; and , from their meaning, so "a;b" reads as a;b.
    if (c == '"') {
      idezet = !idezet;
    } else if (c == '\\' && i < n) {
      const char e = sor[i++];
      char16_t kod = 0;
      switch (e) {
        case 'a': kod = '\a'; break;
        case 'b': kod = '\b'; break;
        case 'f': kod = '\f'; break;
        case 'n': kod = '\n'; break;
        case 'r': kod = '\r'; break;
        case 't': kod = '\t'; break;
        case 'v': kod = '\v'; break;
        case 'x': {
          std::uint32_t v = 0;
          while (i < n && Hexa(sor[i])) {
            const char h = sor[i++];
            // OR-ing with 0x20 lowercases a hex letter, so \x41 and \x4A both decode (0x41 is
            // 'A').
            v = v * 16 + uint(h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
          }
          kod = char16_t(v);
          break;
        }
        default:
          if (e >= '0' && e <= '7') {
            std::uint32_t v = uint(e - '0');
            while (i < n && sor[i] >= '0' && sor[i] <= '7') v = v * 8 + uint(sor[i++] - '0');
            kod = char16_t(v);
          } else {
            kod = char16_t(static_cast<unsigned char>(e));  // \" \\ \; \, \= \' \?
          }
      }
      // Pending plain bytes are decoded first so that the escaped character lands after them, and
      // a multi-byte UTF-8 run is always decoded whole.
      uritt();
      ki += QChar(kod);
    } else if (!idezet && c == ';') {
      break;  // the rest is a comment
    } else if (!idezet && c == ',') {
      // An unquoted comma is how QSettings writes a list, which this store does not keep.
      return std::nullopt;  // a list
    } else {
      nyers += c;
    }
  }
  uritt();
  return ki;
}

QByteArray IniIrva(const QString& s) {
  // As QSettings writes a string: C escapes, \x for other control
  // characters, UTF-8 for the rest; quoted when it holds ; , = or begins
  // or ends with a space. A string beginning with @ gets another.
  QByteArray ki;
  bool idezet = false, hexaUtan = false;
  // Doubling a leading @ keeps it from being read as a type marker; IniErtek strips the extra one.
  const QString t = s.startsWith(u'@') ? u'@' + s : s;
  for (const QChar q : t) {
    const char16_t c = q.unicode();
    if (c == ';' || c == ',' || c == '=') idezet = true;
    // After \x or \0, a following hex digit would be read as part of that escape, so it is escaped
    // too: U+0001 then 'a' becomes \x1\x61.
    if (hexaUtan && c < 0x80 && Hexa(char(c))) {
      ki += "\\x" + QByteArray::number(c, 16);
      continue;
    }
    hexaUtan = false;
    switch (c) {
      case 0: ki += "\\0"; hexaUtan = true; break;
      case '\a': ki += "\\a"; break;
      case '\b': ki += "\\b"; break;
      case '\f': ki += "\\f"; break;
      case '\n': ki += "\\n"; break;
      case '\r': ki += "\\r"; break;
      case '\t': ki += "\\t"; break;
      case '\v': ki += "\\v"; break;
      case '"': ki += "\\\""; break;
      case '\\': ki += "\\\\"; break;
      default:
        if (c <= 0x1f) {
          ki += "\\x" + QByteArray::number(c, 16);
          hexaUtan = true;
        } else {
          ki += QStringView(&q, 1).toUtf8();
        }
    }
  }
  // Quotes keep ; , = from ending or splitting the value, and keep edge spaces from the trimming
  // done when reading.
  if (idezet || ki.startsWith(' ') || ki.endsWith(' ')) ki = '"' + ki + '"';
  return ki;
}

BeallitasTar::BeallitasTar(const QString& ut, bool olvas) : ut_(ut) {
  if (!olvas) return;
  std::string bajtok;
  try {
    bajtok = FajlBeolvas(ut, kMaxBeallitasFajl);
  } catch (const BetoltesiHiba& h) {
    // lstat sees a dangling symbolic link as present, so only a name with nothing at all behind it
    // counts as a first start without an error.
    struct stat st {};
    if (h.fajta() == BetoltesiHiba::Fajta::Megnyitas &&
        ::lstat(FajlnevBajtok(ut).constData(), &st) != 0)
      return;  // no file yet: the first start
    // A file too large is replaced at exit; any other is left alone.
    tilos_ = h.fajta() != BetoltesiHiba::Fajta::TulNagy;
    hiba_ = T::tr("A beállítások fájlja nem olvasható be, ezért a program az "
                  "alapbeállításokkal indul. %1.")
                .arg(QString::fromUtf8(h.what()));
    if (tilos_) hiba_ += u' ' + T::tr("A program ezt a fájlt nem is írja felül.");
    return;
  }
  // Kept byte for byte so sync() can tell whether anything would change.
  olvasott_ = QByteArray::fromStdString(bajtok);
  QString szakasz = kAlap;
  for (QByteArray sor : olvasott_.split('\n')) {
    sor = sor.trimmed();
    if (sor.isEmpty() || sor[0] == ';' || sor[0] == '#') continue;
    if (sor[0] == '[') {
      const qsizetype z = sor.indexOf(']');
      // The name runs to the ] or, without one, to the end of the line: "[General]" has z = 8, and
      // mid(1, 7) gives General.
      szakasz = QString::fromUtf8(sor.mid(1, z < 0 ? -1 : z - 1)).trimmed();
      continue;
    }
    if (szakasz != kAlap) continue;
    const qsizetype e = sor.indexOf('=');
    if (e < 0) continue;
    const QString kulcs = QString::fromUtf8(sor.left(e).trimmed());
    const std::optional<QString> ertek = IniErtek(sor.mid(e + 1).trimmed());
    // A repeated key overwrites the earlier value in place; new keys past kMaxBeallitasKulcs are
    // skipped only here, not in setValue.
    if (!JoKulcs(kulcs) || !ertek || ertek->size() > kMaxBeallitasErtek) continue;
    auto it = std::find_if(bejegyzesek_.begin(), bejegyzesek_.end(),
                           [&](const Bejegyzes& b) { return b.kulcs == kulcs; });
    if (it != bejegyzesek_.end()) {
      it->ertek = *ertek;
    } else if (bejegyzesek_.size() < std::size_t(kMaxBeallitasKulcs)) {
      bejegyzesek_.push_back({kulcs, *ertek});
    }
  }
}

// An absent key gives an invalid QVariant, which contains() relies on; a stored empty string is
// still valid.
QVariant BeallitasTar::value(const QString& kulcs) const {
  for (const Bejegyzes& b : bejegyzesek_)
    if (b.kulcs == kulcs) return b.ertek;
  return {};
}

bool BeallitasTar::contains(const QString& kulcs) const { return value(kulcs).isValid(); }

void BeallitasTar::setValue(const QString& kulcs, const QVariant& ertek) {
  QString s;
  // Bools become "true"/"false"; everything else goes through toString, which writes whole numbers
  // in decimal.
  if (ertek.typeId() == QMetaType::Bool)
    s = ertek.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  else
    s = ertek.toString();
  // The key is removed rather than left with its earlier value, so a rejected value never leaves a
  // stale one behind.
  if (!JoKulcs(kulcs) || s.size() > kMaxBeallitasErtek) {
    remove(kulcs);  // too long to keep: dropped
    return;
  }
  for (Bejegyzes& b : bejegyzesek_)
    if (b.kulcs == kulcs) {
      b.ertek = s;
      return;
    }
  bejegyzesek_.push_back({kulcs, s});
}

void BeallitasTar::remove(const QString& kulcs) {
  std::erase_if(bejegyzesek_, [&](const Bejegyzes& b) { return b.kulcs == kulcs; });
}

QByteArray BeallitasTar::Tartalom() const {
  std::vector<const Bejegyzes*> rend;
  for (const Bejegyzes& b : bejegyzesek_) rend.push_back(&b);
  // Sorting makes the text independent of insertion order, so unchanged settings give the same
  // bytes and sync() writes nothing.
  std::sort(rend.begin(), rend.end(), [](const Bejegyzes* a, const Bejegyzes* b) { return a->kulcs < b->kulcs; });
  QByteArray ki = "[General]\n";
  for (const Bejegyzes* b : rend) ki += b->kulcs.toUtf8() + '=' + IniIrva(b->ertek) + '\n';
  return ki;
}

bool BeallitasTar::sync() {
  if (tilos_) return true;  // refused when read: left alone, as said then
  const QByteArray t = Tartalom();
  // A file holding comments, other sections or another order differs from Tartalom(), so the first
  // sync rewrites it without them.
  if (t == olvasott_) return true;  // nothing changed: nothing to write
  // Creates the folder for the first save; a failure here shows up as FajltIr's error.
  QDir().mkpath(QFileInfo(ut_).absolutePath());
  try {
    FajltIr(ut_, t);
    // Recorded so that a second sync() without changes writes nothing.
    olvasott_ = t;
    return true;
  } catch (const MentesiHiba& h) {
    hiba_ = h.uzenet();
    return false;
  }
}

}  // namespace szk
