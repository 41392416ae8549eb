#include "kodlap.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <optional>

namespace szk {
namespace {

constexpr const char* kKodlap = "windows-1250";

// The code page's character for every byte, read once from ICU: a single
// byte code page decodes byte by byte, so a table lookup gives the same
// string without a converter per call. Empty if ICU gave other than one
// character a byte.
const std::array<char16_t, 256>* Tabla() {
  static const std::optional<std::array<char16_t, 256>> tabla = [] {
    char bajtok[256];
    for (int i = 0; i < 256; ++i) bajtok[i] = char(i);
    QStringDecoder dec(kKodlap);
    const QString s = dec.decode(QByteArrayView(bajtok, 256));
    std::optional<std::array<char16_t, 256>> t;
    if (s.size() != 256) return t;
    t.emplace();
    for (int i = 0; i < 256; ++i) (*t)[std::size_t(i)] = s[i].unicode();
    return t;
  }();
  return tabla ? &*tabla : nullptr;
}

// The code page agrees with ASCII, so such text needs no converter: the
// window's first pattern is checked without waking ICU at start-up.
bool Ascii(QStringView s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

}  // namespace

void DekodolIde(QByteArrayView b, QChar* ki) {
  if (const auto* t = Tabla()) {
    for (const char c : b) *ki++ = QChar((*t)[static_cast<unsigned char>(c)]);
    return;
  }
  const QString s = QStringDecoder(kKodlap).decode(b);
  const qsizetype n = std::min(s.size(), b.size());
  std::copy_n(s.constData(), n, ki);
  std::fill_n(ki + n, b.size() - n, QChar(QChar::ReplacementCharacter));
}

QString Dekodol(QByteArrayView b) {
  if (!Tabla()) return QStringDecoder(kKodlap).decode(b);
  QString s(b.size(), Qt::Uninitialized);
  DekodolIde(b, s.data());
  return s;
}

QByteArray Kodol(QStringView s, bool* hianyzo) {
  if (Ascii(s)) {
    if (hianyzo) *hianyzo = false;
    return s.toLatin1();
  }
  // The code page has one byte for every character it holds, and ICU puts
  // one byte (a substitute, or a look-alike) for every other code point. So
  // the whole string is encoded once, decoded back, and compared code point
  // by code point: a byte that does not decode to its character becomes "?".
  QStringEncoder enc(kKodlap);
  QByteArray b = enc.encode(s);
  const QString vissza = Dekodol(b);
  if (vissza == s) {
    if (hianyzo) *hianyzo = false;
    return b;
  }
  bool csere = false;
  qsizetype j = 0;
  for (qsizetype i = 0; i < s.size(); ++j) {
    const bool par = s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
    const qsizetype len = par ? 2 : 1;
    if (j >= b.size()) {
      // Fewer bytes than code points: never seen from ICU, but stay safe.
      b.append('?');
      csere = true;
    } else if (par || vissza[j] != s[i]) {
      b[j] = '?';
      csere = true;
    }
    i += len;
  }
  b.truncate(j);
  if (hianyzo) *hianyzo = csere;
  return b;
}

QString Tisztit(QStringView s) { return Ascii(s) ? s.toString() : Dekodol(Kodol(s)); }

}  // namespace szk
