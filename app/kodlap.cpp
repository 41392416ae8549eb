#include "kodlap.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace szk {
namespace {

constexpr const char* kKodlap = "windows-1250";

// Encodes one code point; empty when the code page lacks it. ICU puts a
// substitution byte (or a best-fit look-alike) for a missing character, so
// only a byte that decodes back to the same character counts.
QByteArray KodolEgyet(QStringView cp) {
  QStringEncoder enc(kKodlap);
  const QByteArray b = enc.encode(cp);
  if (enc.hasError() || b.size() != 1) return {};
  QStringDecoder dec(kKodlap);
  if (QString(dec.decode(b)) != cp) return {};
  return b;
}

}  // namespace

QString Dekodol(QByteArrayView b) {
  QStringDecoder dec(kKodlap);
  return dec.decode(b);
}

QByteArray Kodol(QStringView s, bool* hianyzo) {
  // Fast path: the whole string at once, accepted when it decodes back to
  // itself with one byte per character.
  QStringEncoder enc(kKodlap);
  QByteArray b = enc.encode(s);
  if (!enc.hasError() && b.size() == s.size() && Dekodol(b) == s) {
    if (hianyzo) *hianyzo = false;
    return b;
  }
  bool csere = false;
  QByteArray ki;
  ki.reserve(s.size());
  for (qsizetype i = 0; i < s.size();) {
    qsizetype len = 1;
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
      len = 2;
    const QByteArray egy = len == 1 ? KodolEgyet(s.sliced(i, 1)) : QByteArray();
    if (egy.isEmpty()) {
      ki.append('?');
      csere = true;
    } else {
      ki.append(egy);
    }
    i += len;
  }
  if (hianyzo) *hianyzo = csere;
  return ki;
}

QString Tisztit(QStringView s) { return Dekodol(Kodol(s)); }

}  // namespace szk
