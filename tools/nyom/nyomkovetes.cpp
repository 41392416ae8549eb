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
  puffer_.reserve(kPuffer + 128);
}

Nyomkovetes::~Nyomkovetes() { Kiir(); }

void Nyomkovetes::Kiir() {
  if (!puffer_.empty()) ki_.write(puffer_.data(), static_cast<std::streamsize>(puffer_.size()));
  puffer_.clear();
}

void Nyomkovetes::Sor(const char* szo, std::initializer_list<std::int64_t> szamok) {
  puffer_.append(szo);
  char szam[24];
  for (std::int64_t v : szamok) {
    puffer_.push_back(' ');
    const auto [vege, ec] = std::to_chars(szam, szam + sizeof szam, v);
    (void)ec;
    puffer_.append(szam, vege);
  }
  puffer_.push_back('\n');
  if (puffer_.size() >= kPuffer) Kiir();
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
