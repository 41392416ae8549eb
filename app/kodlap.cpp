#include "kodlap.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace szk {
namespace {

constexpr const char* kKodlap = "windows-1250";

}  // namespace

QString Dekodol(QByteArrayView b) {
  QStringDecoder dec(kKodlap);
  return dec.decode(b);
}

QByteArray Kodol(QStringView s, bool* hianyzo) {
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

QString Tisztit(QStringView s) { return Dekodol(Kodol(s)); }

}  // namespace szk
