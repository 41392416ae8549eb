#include "szovegbe/kodlap.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace szk {
namespace {

constexpr const char* kKodlap = "windows-1250";

// The code page's character for every byte, read once from ICU: a single
// byte code page decodes byte by byte, so a table lookup gives the same
// string without a converter per call. And the way back: the byte of every
// character whose byte ICU gives and decodes to it again, sorted by
// character, so that encoding needs no converter either (opening one costs
// more than encoding a typed key, and the first one costs far more). Null
// if ICU gave other than one character a byte.
struct Tablak {
  std::array<char16_t, 256> bajtbol;
  std::array<std::pair<char16_t, char>, 256> vissza;  // sorted by character
  std::size_t visszaDb = 0;
};

const Tablak* Tabla() {
  static const std::optional<Tablak> tabla = [] {
    char bajtok[256];
    for (int i = 0; i < 256; ++i) bajtok[i] = char(i);
    QStringDecoder dec(kKodlap);
    const QString s = dec.decode(QByteArrayView(bajtok, 256));
    std::optional<Tablak> t;
    if (s.size() != 256) return t;
    t.emplace();
    for (int i = 0; i < 256; ++i) t->bajtbol[std::size_t(i)] = s[i].unicode();
    // A single byte code page encodes character by character.
    QStringEncoder enc(kKodlap);
    const QByteArray e = enc.encode(s);
    if (e.size() != 256) return std::optional<Tablak>();
    for (int i = 0; i < 256; ++i)
      if (t->bajtbol[static_cast<unsigned char>(e[i])] == s[i].unicode() && !s[i].isSurrogate())
        t->vissza[t->visszaDb++] = {s[i].unicode(), e[i]};
    std::sort(t->vissza.begin(), t->vissza.begin() + std::ptrdiff_t(t->visszaDb));
    return t;
  }();
  return tabla ? &*tabla : nullptr;
}

// The code page agrees with ASCII, so such text needs no converter: the
// window's first pattern is checked without waking ICU at start-up.
bool Ascii(QStringView s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The byte of character c, or nothing when the code page lacks it.
std::optional<char> Bajtja(const Tablak& t, char16_t c) {
  const auto* vege = t.vissza.begin() + std::ptrdiff_t(t.visszaDb);
  const auto* it = std::lower_bound(t.vissza.begin(), vege, std::pair<char16_t, char>(c, char(-128)),
                                    [](const auto& x, const auto& y) { return x.first < y.first; });
  if (it == vege || it->first != c) return std::nullopt;
  return it->second;
}

}  // namespace

void DekodolIde(QByteArrayView b, QChar* ki) {
  if (const auto* t = Tabla()) {
    for (const char c : b) *ki++ = QChar(t->bajtbol[static_cast<unsigned char>(c)]);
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
  if (const auto* t = Tabla()) {
    // What the converter below gives, from the tables: a character the
    // code page holds is its byte, anything else (a surrogate pair counting
    // one) "?".
    QByteArray b(s.size(), Qt::Uninitialized);
    qsizetype j = 0;
    bool csere = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
      const char16_t c = s[i].unicode();
      if (c < 0x80 && t->bajtbol[c] == c) {  // ASCII is itself
        b[j++] = char(c);
        continue;
      }
      const std::optional<char> x = Bajtja(*t, c);
      if (!x && QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
      b[j++] = x.value_or('?');
      csere = csere || !x;
    }
    b.truncate(j);
    if (hianyzo) *hianyzo = csere;
    return b;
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

QByteArray MintaBajtok(QStringView s) { return Kodol(s); }

QString Tisztit(QStringView s) { return Ascii(s) ? s.toString() : Dekodol(Kodol(s)); }

}  // namespace szk
