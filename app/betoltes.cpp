#include "betoltes.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

#include "kodlap.h"

namespace szk {

BetoltesiHiba::BetoltesiHiba(Fajta fajta, const QString& ut, const QString& uzenet)
    : std::runtime_error(uzenet.toStdString()), fajta_(fajta), ut_(ut) {}

std::string SzovegBeolvas(QIODevice& be, const QString& nev) {
  std::string ki;
  // Read one byte past the limit, so that a larger input is told apart.
  constexpr qint64 kDarab = 1 << 20;
  while (true) {
    const qint64 hely = std::min<qint64>(kDarab, kMaxFajl + 1 - qint64(ki.size()));
    if (hely <= 0) break;
    const std::size_t eddig = ki.size();
    ki.resize(eddig + std::size_t(hely));
    const qint64 olvasott = be.read(ki.data() + eddig, hely);
    if (olvasott < 0) {
      throw BetoltesiHiba(BetoltesiHiba::Fajta::Olvasas, nev,
                          QStringLiteral("A fájl olvasása sikertelen: \"%1\"").arg(nev));
    }
    ki.resize(eddig + std::size_t(olvasott));
    if (olvasott == 0) break;  // end of input
  }
  if (qint64(ki.size()) > kMaxFajl) {
    throw BetoltesiHiba(
        BetoltesiHiba::Fajta::TulNagy, nev,
        QStringLiteral("A fájl túl nagy: \"%1\". Legfeljebb 64 MiB tölthető be").arg(nev));
  }
  if (const auto nul = ki.find('\0'); nul != std::string::npos) ki.resize(nul);
  return Utf8Bol(std::move(ki));
}

std::string Utf8Bol(std::string bajtok) {
  std::string_view maradek(bajtok);
  const bool bom = maradek.starts_with("\xef\xbb\xbf");
  if (bom) maradek.remove_prefix(3);
  const bool nemAscii =
      bom || std::any_of(maradek.begin(), maradek.end(), [](char c) { return (c & 0x80) != 0; });
  if (!nemAscii) return bajtok;  // ASCII is the same either way
  QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString s = dec.decode(QByteArrayView(maradek.data(), qsizetype(maradek.size())));
  if (dec.hasError()) return bajtok;
  bool hianyzo = false;
  const QByteArray k = Kodol(s, &hianyzo);
  if (hianyzo) return bajtok;
  return k.toStdString();
}

std::string SzovegBetolt(const QString& ut) {
  QFile f(ut);
  if (QFileInfo(ut).isDir() || !f.open(QIODevice::ReadOnly)) {
    throw BetoltesiHiba(BetoltesiHiba::Fajta::Megnyitas, ut,
                        QStringLiteral("Unable to open file \"%1\"").arg(ut));
  }
  if (f.size() > kMaxFajl) {
    throw BetoltesiHiba(
        BetoltesiHiba::Fajta::TulNagy, ut,
        QStringLiteral("A fájl túl nagy: \"%1\". Legfeljebb 64 MiB tölthető be").arg(ut));
  }
  return SzovegBeolvas(f, ut);
}

}  // namespace szk
