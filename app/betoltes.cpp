#include "betoltes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>

#include "kodlap.h"

namespace szk {

namespace {

[[noreturn]] void NyitasiHiba(const QString& ut) {
  throw BetoltesiHiba(BetoltesiHiba::Fajta::Megnyitas, ut,
                      QStringLiteral("Unable to open file \"%1\"").arg(ut));
}

[[noreturn]] void NemFajlHiba(const QString& ut) {
  throw BetoltesiHiba(BetoltesiHiba::Fajta::NemFajl, ut,
                      QCoreApplication::translate(
                          "szk::TfmTalalo",
                          "Nem tölthető be: \"%1\" nem közönséges fájl, hanem cső, "
                          "eszköz vagy foglalat")
                          .arg(ut));
}

[[noreturn]] void TulNagyHiba(const QString& nev) {
  throw BetoltesiHiba(
      BetoltesiHiba::Fajta::TulNagy, nev,
      QStringLiteral("A fájl túl nagy: \"%1\". Legfeljebb 64 MiB tölthető be").arg(nev));
}

// Reads `be` to its end, one byte past the limit at most, so that a larger
// input is told apart; reports progress after every piece.
std::string Nyers(QIODevice& be, const QString& nev, qint64 osszes, Betoltesi* b) {
  std::string ki;
  constexpr qint64 kDarab = 1 << 20;
  const auto halad = [&] {
    if (b && b->haladas && !b->haladas(qint64(ki.size()), osszes))
      throw BetoltesiHiba(BetoltesiHiba::Fajta::Megszakitva, nev, QString());
  };
  halad();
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
    halad();
  }
  return ki;
}

// The text of what was read: refused when too large, cut at its first NUL,
// converted when asked.
std::string Kesz(std::string ki, const QString& nev, Betoltesi* b) {
  if (qint64(ki.size()) > kMaxFajl) TulNagyHiba(nev);
  if (const auto nul = ki.find('\0'); nul != std::string::npos) ki.resize(nul);
  if (b && !b->utf8Atalakitas) {
    b->atalakitva = false;
    return ki;
  }
  return Utf8Bol(std::move(ki), b ? &b->atalakitva : nullptr);
}

bool Ugyanaz(const struct stat& a, const struct stat& b) {
  return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
         a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

}  // namespace

BetoltesiHiba::BetoltesiHiba(Fajta fajta, const QString& ut, const QString& uzenet)
    : std::runtime_error(uzenet.toStdString()), fajta_(fajta), ut_(ut) {}

void FajltNyit(QFile& f, const QString& ut) {
  const QByteArray nev = QFile::encodeName(ut);
  struct stat st {};
  if (::stat(nev.constData(), &st) != 0 || S_ISDIR(st.st_mode)) NyitasiHiba(ut);
  if (!S_ISREG(st.st_mode)) NemFajlHiba(ut);
  // Without a writer, opening a pipe would wait for one: O_NONBLOCK keeps
  // the open from waiting should the name have become a pipe since, and
  // fstat then tells what was really opened.
  const int fd = ::open(nev.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) NyitasiHiba(ut);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (S_ISDIR(st.st_mode)) NyitasiHiba(ut);
    NemFajlHiba(ut);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    NyitasiHiba(ut);
  }
}

std::string SzovegBeolvas(QIODevice& be, const QString& nev, Betoltesi* b) {
  return Kesz(Nyers(be, nev, 0, b), nev, b);
}

std::string Utf8Bol(std::string bajtok, bool* atalakitva) {
  if (atalakitva) *atalakitva = false;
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
  if (atalakitva) *atalakitva = true;
  return k.toStdString();
}

std::string SzovegBetolt(const QString& ut, Betoltesi* b) {
  QFile f;
  FajltNyit(f, ut);
  struct stat elotte {}, utana {};
  if (::fstat(f.handle(), &elotte) != 0) NyitasiHiba(ut);
  if (elotte.st_size > kMaxFajl) TulNagyHiba(ut);
  std::string ki = Nyers(f, ut, elotte.st_size, b);
  // A file written meanwhile would load as a mix of old and new, or cut
  // short: what was read must be the whole file as it stood throughout.
  if (::fstat(f.handle(), &utana) != 0 || !Ugyanaz(elotte, utana) ||
      qint64(ki.size()) != qint64(elotte.st_size)) {
    throw BetoltesiHiba(
        BetoltesiHiba::Fajta::Valtozott, ut,
        QCoreApplication::translate("szk::TfmTalalo",
                                    "A fájl betöltés közben megváltozott, ezért nem töltődött "
                                    "be: \"%1\". Ha már nem íródik, töltse be újra")
            .arg(ut));
  }
  return Kesz(std::move(ki), ut, b);
}

}  // namespace szk
