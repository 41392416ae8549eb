#include "nyomkovetes/nyomkovetes.h"

#include <array>
#include <cstring>
#include <sstream>
#include <vector>

#include "kereses/kozvetlen.h"
#include "nyomkovetes/decimalis.h"

namespace szk {

namespace {
// Output is gathered and written in pieces this large: a trace has a line
// for every step, and stream formatting per number would cost more than
// the search. Past kPuffer there is always room for one more line.
constexpr std::size_t kPuffer = 1 << 16;
constexpr std::size_t kTartalek = 256;
}  // namespace

Nyomkovetes::Nyomkovetes(Panel panel, std::string minta, std::string szoveg, std::ostream& ki,
                         NyomBeallitas beallitas)
    : panel_(panel),
      minta_(std::move(minta)),
      szoveg_(std::make_shared<const std::string>(std::move(szoveg))),
      ki_(ki),
      beallitas_(beallitas) {
  // The record knows this display's type, so its calls into it are direct.
  if (beallitas_.naplozva) naplo_ = std::make_unique<KozvetlenNaplo<Nyomkovetes>>(*this);
  puffer_.resize(kPuffer + kTartalek);
}

Nyomkovetes::~Nyomkovetes() { Kiir(); }

void Nyomkovetes::Kiir() {
  if (hely_ > 0) ki_.write(puffer_.data(), static_cast<std::streamsize>(hely_));
  hely_ = 0;
}


// Written straight into the buffer: a trace of the upper search has a line
// for nearly every text byte, and the formatting is most of the tool's time.
template <std::size_t N, class... Szamok>
void Nyomkovetes::Sor(const char (&szo)[N], Szamok... szamok) {
  constexpr std::size_t n = N - 1;
  constexpr std::size_t kSzam = 21;  // a blank and an int64 at most
  constexpr std::size_t legfeljebb = n + sizeof...(szamok) * kSzam + 1 + 8;  // 8: Decimalis
  static_assert(legfeljebb <= kTartalek);
  char* p = puffer_.data() + hely_;
  std::memcpy(p, szo, n);
  p += n;
  ((*p++ = ' ', p = decimalis::Szam(p, static_cast<std::int64_t>(szamok))), ...);
  *p++ = '\n';
  hely_ = static_cast<std::size_t>(p - puffer_.data());
  if (hely_ >= kPuffer) Kiir();
}

bool Nyomkovetes::Parancs(bool elso) {
  if (elso)
    Sor("keress");
  else
    Sor("tovabb");
  fuggo_.reset();
  fuggoMiert_.reset();
  mondatFugg_ = false;
  athidalas_.reset();
  return naplo_ ? Keres(*naplo_, elso) : Keres(*this, elso);
}

template <class K>
bool Nyomkovetes::Keres(K& k, bool elso) {
  using namespace kozvetlen;
  if (panel_ == Panel::KMP) return elso ? KeressKMP(allapot_, k) : TovabbKMP(allapot_, k);
  return elso ? KeressBM(allapot_, k) : TovabbBM(allapot_, k);
}

void Nyomkovetes::Futtat(std::optional<std::int64_t> parancsok) {
  // A failed output (a reader that has gone) ends the run at the next
  // command: nothing more could be written.
  if (parancsok) {
    for (std::int64_t i = 0; i < *parancsok && ki_; ++i) Parancs(i == 0);
  } else {
    for (bool elso = true; ki_ && Parancs(elso); elso = false) {
    }
  }
  Kiir();
}

std::string Nyomkovetes::Minta() { return minta_; }
Pillanatkep Nyomkovetes::Szoveg(Panel) { return szoveg_; }

void Nyomkovetes::Kijelol(Panel, std::int32_t start, std::int32_t hossz) {
  fuggo_ = Kijeloles{start, hossz, Db()};
}

void Nyomkovetes::Kesleltet(int) {
  if (fuggo_) {
    Sor("lepes", fuggo_->start, fuggo_->hossz, fuggo_->db);
    fuggo_.reset();
  }
  if (fuggoMiert_) {
    MiertSor(*fuggoMiert_);
    fuggoMiert_.reset();
  }
}

void Nyomkovetes::Felirat(Panel, std::int32_t db) {
  MondatSor();
  // The closing caption follows the final highlight and the new position.
  if (fuggo_) {
    Sor("vege", fuggo_->start, fuggo_->hossz);
    Sor("poz", Poz());
    fuggo_.reset();
  }
  Sor("felirat", db);
}

void Nyomkovetes::TablaEpult(Panel panel, const std::string& minta) {
  if (!beallitas_.tabla) return;
  // The build once more, the same loops on a table of its own, this time
  // telling every event: the search's table is already complete.
  struct Iro final : TablaFigyelo {
    explicit Iro(Nyomkovetes& n) : n_(n) {}
    void Lepes(const TablaLepes& l) override { n_.TablaSor(l); }
    Nyomkovetes& n_;
  } iro(*this);
  if (panel == Panel::KMP) {
    std::vector<std::uint16_t> t(minta.size() + 1);
    KMPTablaEpit(t, minta, &iro);
  } else {
    std::array<std::uint16_t, 256> t;
    BMTablaEpit(t, minta, &iro);
  }
}

void Nyomkovetes::TablaSor(const TablaLepes& l) {
  switch (l.fajta) {
    case TablaEsemeny::KMPKezd: Sor("tabla kezd", l.I, l.T); break;
    case TablaEsemeny::KMPHasonlit: Sor("tabla hasonlit", l.I, l.J, l.egyenlo ? 1 : 0); break;
    case TablaEsemeny::KMPNovel: Sor("tabla novel", l.I, l.T); break;
    case TablaEsemeny::KMPKesz: Sor("tabla kesz", l.I, l.T); break;
    case TablaEsemeny::BMAlap: Sor("tabla alap", l.M); break;
    case TablaEsemeny::BMNulla: Sor("tabla nulla", l.X); break;
    case TablaEsemeny::BMVizsgal: Sor("tabla vizsgal", l.I, l.X, l.T); break;
    case TablaEsemeny::BMBeir: Sor("tabla beir", l.X, l.V); break;
  }
}

void Nyomkovetes::Magyaraz(Panel, const Magyarazat& m) {
  if (beallitas_.mondat) {
    if (LepesE(m.fajta)) {
      MondatSor();  // the step before is complete: this one begins
      // A new alignment has no bridge yet.
      if (m.fajta == Esemeny::Illeszt || m.fajta == Esemeny::Atlep ||
          (panel_ == Panel::BM && m.k == m.e))
        athidalas_.reset();
      // Field by field: the step's other fields are never read here.
      mondatLepes_.lepes = m;
      mondatLepes_.athidal.reset();
      mondatLepes_.eltol.reset();
      mondatFugg_ = true;
    } else if (mondatFugg_) {
      (m.fajta == Esemeny::Athidal ? mondatLepes_.athidal : mondatLepes_.eltol) = m;
      if (m.fajta == Esemeny::Athidal) athidalas_ = m;
    }
  }
  if (!beallitas_.miert) return;
  if (LepesE(m.fajta))
    fuggoMiert_ = m;  // written after its lepes line
  else
    MiertSor(m);
}

void Nyomkovetes::MondatSor() {
  if (!mondatFugg_) return;
  mondatFugg_ = false;
  const std::string_view mondat =
      beallitas_.mondat(panel_, mondatLepes_, athidalas_, *szoveg_, minta_);
  // Into the buffer after the lines before it; a sentence longer than the
  // buffer's room goes out by itself.
  constexpr std::string_view kFej = "mondat ";
  if (hely_ + kFej.size() + mondat.size() + 1 > puffer_.size()) Kiir();
  char* p = puffer_.data() + hely_;
  std::memcpy(p, kFej.data(), kFej.size());
  hely_ += kFej.size();
  if (hely_ + mondat.size() + 1 > puffer_.size()) {
    Kiir();
    ki_.write(mondat.data(), static_cast<std::streamsize>(mondat.size()));
  } else if (!mondat.empty()) {  // an empty view may hold no pointer at all
    std::memcpy(puffer_.data() + hely_, mondat.data(), mondat.size());
    hely_ += mondat.size();
  }
  puffer_[hely_++] = '\n';
  if (hely_ >= kPuffer) Kiir();
}

void Nyomkovetes::MiertSor(const Magyarazat& m) {
  switch (m.fajta) {
    case Esemeny::Illeszt: Sor("miert illeszt", m.K); break;
    case Esemeny::Egyezik: Sor("miert egyezik", m.J, m.P); break;
    case Esemeny::Elter: Sor("miert elter", m.J, m.P); break;
    case Esemeny::Atlep: Sor("miert atlep", m.P, m.X, m.T); break;
    case Esemeny::Athidal: Sor("athidal", m.P); break;
    case Esemeny::Eltol:
      if (panel_ == Panel::KMP)
        Sor("eltol", m.J, m.P, m.T, m.K);
      else
        Sor("eltol", m.P, m.X, m.T, m.K);
      break;
  }
}

std::int32_t Nyomkovetes::Poz() const {
  return panel_ == Panel::KMP ? allapot_.PozKMP : allapot_.PozBM;
}
std::int32_t Nyomkovetes::Db() const {
  return panel_ == Panel::KMP ? allapot_.HasDbKMP : allapot_.HasDbBM;
}

std::string Nyom(Panel panel, const std::string& minta, const std::string& szoveg,
                 std::optional<std::int64_t> parancsok, NyomBeallitas beallitas) {
  std::ostringstream ki;
  Nyomkovetes(panel, minta, szoveg, ki, beallitas).Futtat(parancsok);
  return ki.str();
}

}  // namespace szk
