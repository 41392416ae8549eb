/*
 * Converts between file-name bytes and QString so that names which are not valid UTF-8 survive the
 * round trip. FajlnevBol decodes valid UTF-8 sequences and turns each stray byte b into the lone
 * low surrogate U+DC00 + b. FajlnevBajtok reverses that through Nyers; when the result still holds
 * U+FFFD and names nothing on disk, Keres looks in each folder for the single entry whose
 * Qt-decoded name matches. FajlnevMutat turns the bytes into text for messages, with stray bytes
 * shown through Dekodol.
 */
#include "szovegbe/fajlnev.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <memory>

#include "szovegbe/kodlap.h"

namespace szk {
namespace {

// The length of the well-formed UTF-8 sequence at s[i] (RFC 3629), 0 if
// none starts there.
int Hossz(const QByteArray& s, qsizetype i) {
  const auto u = [&](qsizetype k) { return static_cast<unsigned char>(s[k]); };
  const unsigned c = u(i);
  if (c < 0x80) return 1;
  int tobb;
  unsigned also = 0x80, felso = 0xbf;
  if (c >= 0xc2 && c <= 0xdf) {
    tobb = 1;
  } else if (c >= 0xe0 && c <= 0xef) {
    tobb = 2;
    if (c == 0xe0) also = 0xa0;
    if (c == 0xed) felso = 0x9f;
  } else if (c >= 0xf0 && c <= 0xf4) {
    tobb = 3;
    if (c == 0xf0) also = 0x90;
    if (c == 0xf4) felso = 0x8f;
  } else {
    return 0;
  }
  // Rejects a sequence cut off by the end, or one whose second byte is out of range: E0 9F 80
  // fails because 9F is below A0, an overlong form.
  if (s.size() - i <= tobb || u(i + 1) < also || u(i + 1) > felso) return 0;
  for (int k = 2; k <= tobb; ++k)
    if ((u(i + k) & 0xc0) != 0x80) return 0;
  return tobb + 1;
}

// Walks `s`: a valid sequence to `jo`, a byte outside one to `rossz`.
template <class J, class R>
void Bejar(const QByteArray& s, J jo, R rossz) {
  qsizetype i = 0;
  while (i < s.size()) {
    const int n = Hossz(s, i);
    if (n > 0) {
      jo(QByteArrayView(s.constData() + i, n));
      i += n;
    } else {
      rossz(static_cast<unsigned char>(s[i]));
      ++i;
    }
  }
}

QByteArray Nyers(const QString& ut) {
  QByteArray ki;
  ki.reserve(ut.size());
  for (qsizetype i = 0; i < ut.size(); ++i) {
    const char16_t c = ut[i].unicode();
    // Only U+DC80 to U+DCFF map back to a byte, since bytes below 0x80 are always valid UTF-8 and
    // never escaped; one that follows a high surrogate belongs to a pair.
    if (c >= 0xdc80 && c <= 0xdcff && !(i > 0 && ut[i - 1].isHighSurrogate())) {
      ki += char(c - 0xdc00);
    } else if (ut[i].isHighSurrogate() && i + 1 < ut.size() && ut[i + 1].isLowSurrogate()) {
      ki += QStringView(ut).mid(i, 2).toUtf8();
      ++i;
    } else {
      ki += QStringView(ut).mid(i, 1).toUtf8();
    }
  }
  return ki;
}

bool Van(const QByteArray& ut) {
  struct stat st {};
  return ::lstat(ut.constData(), &st) == 0;
}

// `ut` with every missing part that holds U+FFFD replaced by the one entry
// of its folder that Qt shows by that name.
QByteArray Keres(const QByteArray& ut) {
  static const QByteArray kCsere = "\xef\xbf\xbd";
  const QList<QByteArray> reszek = ut.split('/');
  QByteArray eddig;
  for (qsizetype r = 0; r < reszek.size(); ++r) {
    QByteArray resz = reszek[r];
    // The folder to list for the first part is the root or the current folder.
    const QByteArray mappa = eddig.isEmpty() ? (ut.startsWith('/') ? QByteArray("/") : QByteArray("."))
                                             : eddig;
    QByteArray jelolt = r == 0 ? resz : eddig + '/' + resz;
    if (resz.contains(kCsere) && !Van(jelolt)) {
      const QString keresett = QString::fromUtf8(resz);
      std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(mappa.constData()), ::closedir);
      QByteArray talalt;
      int db = 0;
      if (d) {
        while (const dirent* e = ::readdir(d.get())) {
          const QByteArray nev(e->d_name);
          if (QFile::decodeName(nev) == keresett) {
            talalt = nev;
            ++db;
          }
        }
      }
      // With no match or with several, the part stays as it was.
      if (db == 1) resz = talalt;
      jelolt = r == 0 ? resz : eddig + '/' + resz;
    }
    eddig = jelolt;
  }
  return eddig;
}

}  // namespace

QString FajlnevBol(const QByteArray& bajtok) {
  QString ki;
  ki.reserve(bajtok.size());
  Bejar(
      bajtok, [&](QByteArrayView b) { ki += QString::fromUtf8(b); },
      [&](unsigned char b) { ki += QChar(char16_t(0xdc00 + b)); });
  return ki;
}

QByteArray FajlnevBajtok(const QString& ut) {
  QByteArray b = Nyers(ut);
  // The folder search runs only for a name holding U+FFFD that does not exist, so an ordinary name
  // costs a single lstat.
  if (b.contains("\xef\xbf\xbd") && !Van(b)) b = Keres(b);
  return b;
}

QString FajlnevMutat(const QString& ut) {
  const QByteArray b = FajlnevBajtok(ut);
  QString ki;
  Bejar(
      b, [&](QByteArrayView s) { ki += QString::fromUtf8(s); },
      [&](unsigned char c) {
        const char k = char(c);
        ki += Dekodol(QByteArrayView(&k, 1));
      });
  return ki;
}

}  // namespace szk
