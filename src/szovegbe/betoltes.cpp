#include "szovegbe/betoltes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "szovegbe/fajlnev.h"
#include "szovegbe/kodlap.h"
#include "sorterkep/sorterkep.h"

namespace szk {

namespace {

[[noreturn]] void NyitasiHiba(const QString& ut) {
  throw BetoltesiHiba(BetoltesiHiba::Fajta::Megnyitas, ut,
                      QCoreApplication::translate("szk::Betoltes", "Unable to open file \"%1\"")
                          .arg(FajlnevMutat(ut)));
}

[[noreturn]] void NemFajlHiba(const QString& ut) {
  throw BetoltesiHiba(BetoltesiHiba::Fajta::NemFajl, ut,
                      QCoreApplication::translate(
                          "szk::Betoltes",
                          "Nem tölthető be: \"%1\" nem közönséges fájl, hanem cső, "
                          "eszköz vagy foglalat")
                          .arg(FajlnevMutat(ut)));
}

[[noreturn]] void TulNagyHiba(const QString& nev, qint64 max) {
  throw BetoltesiHiba(
      BetoltesiHiba::Fajta::TulNagy, nev,
      QCoreApplication::translate("szk::Betoltes",
                                  "A fájl túl nagy: \"%1\". Legfeljebb %2 MiB tölthető be")
          .arg(FajlnevMutat(nev))
          .arg(max >> 20));
}

// Reads `be` to its end, one byte past the limit at most, so that a larger
// input is told apart; reports progress after every piece. With the size
// known the buffer is made once, one byte larger than expected so that
// growth shows; otherwise it grows a piece at a time.
std::string Nyers(QIODevice& be, const QString& nev, qint64 osszes, qint64 max, Betoltesi* b) {
  std::string ki;
  constexpr qint64 kDarab = 1 << 20;
  const auto halad = [&](qint64 olvasott) {
    if (b && b->haladas && !b->haladas(olvasott, osszes))
      throw BetoltesiHiba(BetoltesiHiba::Fajta::Megszakitva, nev, QString());
  };
  std::int64_t lf = 0, cr = 0;
  halad(0);
  std::size_t eddig = 0;
  if (osszes > 0) ki.resize(std::size_t(std::min<qint64>(osszes, max) + 1));
  while (true) {
    const qint64 hely = std::min<qint64>(kDarab, max + 1 - qint64(eddig));
    if (hely <= 0) break;
    if (eddig == ki.size()) ki.resize(eddig + std::size_t(hely));  // full: grow by a piece
    const qint64 olvasott = be.read(ki.data() + eddig, std::min<qint64>(hely, qint64(ki.size() - eddig)));
    if (olvasott < 0) {
      throw BetoltesiHiba(BetoltesiHiba::Fajta::Olvasas, nev,
                          QCoreApplication::translate("szk::Betoltes",
                                                      "A fájl olvasása sikertelen: \"%1\"")
                              .arg(FajlnevMutat(nev)));
    }
    if (b) {
      const char* const p = ki.data() + eddig;
      lf += std::count(p, p + olvasott, '\n');
      cr += std::count(p, p + olvasott, '\r');
      b->toresek = std::max(lf, cr);
    }
    eddig += std::size_t(olvasott);
    if (olvasott == 0) break;  // end of input
    halad(qint64(eddig));
  }
  ki.resize(eddig);
  return ki;
}

// The text of what was read: refused when too large, cut at its first NUL,
// converted when asked.
std::string Kesz(std::string ki, const QString& nev, Betoltesi* b) {
  if (qint64(ki.size()) > kMaxFajl) TulNagyHiba(nev, kMaxFajl);
  if (const auto nul = ki.find('\0'); nul != std::string::npos) ki.resize(nul);
  if (b && !b->utf8Atalakitas) {
    b->atalakitva = false;
    return ki;
  }
  return Utf8Bol(std::move(ki), b ? &b->atalakitva : nullptr);
}

}  // namespace

Utf8Vizsgalat Utf8Vizsgal(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* const vege = p + s.size();
  bool nemAscii = false;
  while (p < vege) {
    // Eight ASCII bytes at a time.
    if (vege - p >= 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      if ((w & 0x8080808080808080ull) == 0) {
        p += 8;
        continue;
      }
    }
    const unsigned c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    nemAscii = true;
    // The well-formed sequences of RFC 3629: no overlong forms, no
    // surrogates, nothing above U+10FFFF.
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
      return {false, true};
    }
    if (vege - p <= tobb) return {false, true};
    if (p[1] < also || p[1] > felso) return {false, true};
    for (int i = 2; i <= tobb; ++i)
      if ((p[i] & 0xc0) != 0x80) return {false, true};
    p += tobb + 1;
  }
  return {true, nemAscii};
}

namespace {

bool Ugyanaz(const struct stat& a, const struct stat& b) {
  return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
         a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

}  // namespace

BetoltesiHiba::BetoltesiHiba(Fajta fajta, const QString& ut, const QString& uzenet)
    : std::runtime_error(uzenet.toStdString()), fajta_(fajta), ut_(ut) {}

void FajltNyit(QFile& f, const QString& ut) {
  const QByteArray nev = FajlnevBajtok(ut);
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
  // O_NONBLOCK stays: a regular file ignores it, but a file whose read
  // would wait (/proc/kmsg) fails the read at once instead.
  if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    NyitasiHiba(ut);
  }
}

std::string SzovegBeolvas(QIODevice& be, const QString& nev, Betoltesi* b) {
  return Kesz(Nyers(be, nev, 0, kMaxFajl, b), nev, b);
}

std::string Utf8Bol(std::string bajtok, bool* atalakitva) {
  if (atalakitva) *atalakitva = false;
  std::string_view maradek(bajtok);
  const bool bom = maradek.starts_with("\xef\xbb\xbf");
  if (bom) maradek.remove_prefix(3);
  // A Windows-1250 text fails the check at its first accented letter, so
  // only valid UTF-8 is decoded at all.
  const Utf8Vizsgalat v = Utf8Vizsgal(maradek);
  if (!v.ervenyes || (!bom && !v.nemAscii)) return bajtok;  // ASCII is the same either way
  QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString s = dec.decode(QByteArrayView(maradek.data(), qsizetype(maradek.size())));
  if (dec.hasError()) return bajtok;
  bool hianyzo = false;
  const QByteArray k = Kodol(s, &hianyzo);
  if (hianyzo) return bajtok;
  if (atalakitva) *atalakitva = true;
  return k.toStdString();
}

std::int64_t PanelSorok(std::string_view s) {
  // A soft break cuts no shorter than seven eighths of the longest line, so
  // a line of n > kMaxSorHossz characters makes at most (n - 1) / that more.
  constexpr std::int64_t kLegrovidebb = kMaxSorHossz - kMaxSorHossz / 8;
  std::int64_t db = 1, sor = 0;
  const auto lezar = [&] {
    if (sor > kMaxSorHossz) db += (sor - 1) / kLegrovidebb;
    sor = 0;
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c != '\r' && c != '\n') {
      ++sor;
      continue;
    }
    if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;  // CR LF is one break
    lezar();
    ++db;
  }
  lezar();
  return db;
}

std::int64_t GepMemoria() {
  const long lapok = ::sysconf(_SC_PHYS_PAGES), lap = ::sysconf(_SC_PAGESIZE);
  if (lapok <= 0 || lap <= 0) return std::numeric_limits<std::int64_t>::max();
  return std::int64_t(lapok) * std::int64_t(lap);
}

std::int64_t SorKeret(std::string_view bajtok, const QString& ut, std::int64_t memoria) {
  const std::int64_t sorok = PanelSorok(bajtok), szabad = MegengedettSorok(memoria);
  if (sorok <= szabad) return sorok;
  throw BetoltesiHiba(BetoltesiHiba::Fajta::TulSokSor, ut,
                      QCoreApplication::translate(
                          "szk::Betoltes",
                          "A fájl túl sok sorból áll: \"%1\" (%2 sor). Ennyi sor nem fér el "
                          "a gép memóriájában; legfeljebb %3 sor tölthető be")
                          .arg(FajlnevMutat(ut), QString::number(sorok), QString::number(szabad)));
}

std::string FajlBeolvas(const QString& ut, qint64 max, Betoltesi* b) {
  QFile f;
  FajltNyit(f, ut);
  struct stat elotte {}, utana {};
  if (::fstat(f.handle(), &elotte) != 0) NyitasiHiba(ut);
  if (elotte.st_size > max) TulNagyHiba(ut, max);
  std::string ki = Nyers(f, ut, elotte.st_size, max, b);
  // A file written meanwhile would load as a mix of old and new, or cut
  // short: what was read must be the whole file as it stood throughout.
  if (::fstat(f.handle(), &utana) != 0 || !Ugyanaz(elotte, utana)) {
    throw BetoltesiHiba(
        BetoltesiHiba::Fajta::Valtozott, ut,
        QCoreApplication::translate("szk::Betoltes",
                                    "A fájl betöltés közben megváltozott, ezért nem töltődött "
                                    "be: \"%1\". Ha már nem íródik, töltse be újra")
            .arg(FajlnevMutat(ut)));
  }
  // Unchanged, yet not as long as it says: its contents are made as it is
  // read (a /proc file says 0 bytes), so loading it again cannot help.
  if (qint64(ki.size()) != qint64(elotte.st_size)) {
    throw BetoltesiHiba(
        BetoltesiHiba::Fajta::Valtozott, ut,
        QCoreApplication::translate(
            "szk::Betoltes",
            "A fájl nem tölthető be: \"%1\" mérete a rendszer szerint %2 bájt, de %3 bájt "
            "olvasható ki belőle. Az ilyen fájl (például a /proc alatt) olvasáskor állítja elő "
            "a tartalmát, ezért újra megpróbálva sem töltődik be")
            .arg(FajlnevMutat(ut), QString::number(qint64(elotte.st_size)), QString::number(qint64(ki.size()))));
  }
  return ki;
}

std::string SzovegBetolt(const QString& ut, Betoltesi* b) {
  return Kesz(FajlBeolvas(ut, kMaxFajl, b), ut, b);
}

}  // namespace szk
