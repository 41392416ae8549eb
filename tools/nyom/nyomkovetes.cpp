#include "nyomkovetes.h"

#include <charconv>
#include <cstring>
#include <sstream>

#include "bm.h"
#include "kmp.h"

namespace szk {

namespace {
// Output is gathered and written in pieces this large: a trace has a line
// for every step, and stream formatting per number would cost more than
// the search.
constexpr std::size_t kPuffer = 1 << 16;
}  // namespace

Nyomkovetes::Nyomkovetes(Panel panel, std::string minta, std::string szoveg, std::ostream& ki,
                         NyomBeallitas beallitas)
    : panel_(panel),
      minta_(std::move(minta)),
      szoveg_(std::make_shared<const std::string>(std::move(szoveg))),
      ki_(ki),
      beallitas_(beallitas) {
  if (beallitas_.naplozva) naplo_ = std::make_unique<Lepesnaplo>(*this);
  puffer_.resize(kPuffer + 256);
}

Nyomkovetes::~Nyomkovetes() { Kiir(); }

void Nyomkovetes::Kiir() {
  if (hely_ > 0) ki_.write(puffer_.data(), static_cast<std::streamsize>(hely_));
  hely_ = 0;
}

// Written straight into the buffer: a trace of the upper search has a line
// for nearly every text byte, and appending piece by piece to a string cost
// more than the search.
void Nyomkovetes::Sor(const char* szo, std::initializer_list<std::int64_t> szamok) {
  const std::size_t n = std::strlen(szo);
  constexpr std::size_t kSzam = 21;  // a blank and an int64 at most
  const std::size_t legfeljebb = n + szamok.size() * kSzam + 1;
  if (puffer_.size() - hely_ < legfeljebb) {
    Kiir();
    if (puffer_.size() < legfeljebb) puffer_.resize(legfeljebb);
  }
  char* p = puffer_.data() + hely_;
  std::memcpy(p, szo, n);
  p += n;
  for (std::int64_t v : szamok) {
    *p++ = ' ';
    p = std::to_chars(p, p + kSzam - 1, v).ptr;
  }
  *p++ = '\n';
  hely_ = static_cast<std::size_t>(p - puffer_.data());
  if (hely_ >= kPuffer) Kiir();
}

bool Nyomkovetes::Parancs(bool elso) {
  Sor(elso ? "keress" : "tovabb", {});
  fuggo_.reset();
  fuggoMiert_.reset();
  Kijelzo& k = naplo_ ? static_cast<Kijelzo&>(*naplo_) : *this;
  if (panel_ == Panel::KMP) return elso ? KeressKMP(allapot_, k) : TovabbKMP(allapot_, k);
  return elso ? KeressBM(allapot_, k) : TovabbBM(allapot_, k);
}

void Nyomkovetes::Futtat(std::optional<std::int64_t> parancsok) {
  if (parancsok) {
    for (std::int64_t i = 0; i < *parancsok; ++i) Parancs(i == 0);
  } else {
    for (bool elso = true; Parancs(elso); elso = false) {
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
    Sor("lepes", {fuggo_->start, fuggo_->hossz, fuggo_->db});
    fuggo_.reset();
  }
  if (fuggoMiert_) {
    MiertSor(*fuggoMiert_);
    fuggoMiert_.reset();
  }
}

void Nyomkovetes::Felirat(Panel, std::int32_t db) {
  // The closing caption follows the final highlight and the new position.
  if (fuggo_) {
    Sor("vege", {fuggo_->start, fuggo_->hossz});
    Sor("poz", {Poz()});
    fuggo_.reset();
  }
  Sor("felirat", {db});
}

void Nyomkovetes::Magyaraz(Panel, const Magyarazat& m) {
  if (!beallitas_.miert) return;
  if (LepesE(m.fajta))
    fuggoMiert_ = m;  // written after its lepes line
  else
    MiertSor(m);
}

void Nyomkovetes::MiertSor(const Magyarazat& m) {
  switch (m.fajta) {
    case Esemeny::Illeszt: Sor("miert illeszt", {m.K}); break;
    case Esemeny::Egyezik: Sor("miert egyezik", {m.J, m.P}); break;
    case Esemeny::Elter: Sor("miert elter", {m.J, m.P}); break;
    case Esemeny::Atlep: Sor("miert atlep", {m.P, m.X, m.T}); break;
    case Esemeny::Athidal: Sor("athidal", {m.P}); break;
    case Esemeny::Eltol:
      if (panel_ == Panel::KMP)
        Sor("eltol", {m.J, m.P, m.T, m.K});
      else
        Sor("eltol", {m.P, m.X, m.T, m.K});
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
