#include "nyomkovetes.h"

#include <sstream>

#include "bm.h"
#include "kmp.h"

namespace szk {

Nyomkovetes::Nyomkovetes(Panel panel, std::string minta, std::string szoveg,
                         std::ostream& ki)
    : panel_(panel), minta_(std::move(minta)), szoveg_(std::make_shared<const std::string>(std::move(szoveg))), ki_(ki) {}

bool Nyomkovetes::Parancs(bool elso) {
  ki_ << (elso ? "keress\n" : "tovabb\n");
  fuggo_.reset();
  if (panel_ == Panel::KMP) return elso ? KeressKMP(*this) : TovabbKMP(*this);
  return elso ? KeressBM(*this) : TovabbBM(*this);
}

void Nyomkovetes::Futtat(std::optional<std::int64_t> parancsok) {
  if (parancsok) {
    for (std::int64_t i = 0; i < *parancsok; ++i) Parancs(i == 0);
    return;
  }
  for (bool elso = true; Parancs(elso); elso = false) {
  }
}

std::string Nyomkovetes::Minta() { return minta_; }
Pillanatkep Nyomkovetes::Szoveg(Panel) { return szoveg_; }

void Nyomkovetes::Kijelol(Panel, std::int32_t start, std::int32_t hossz) {
  fuggo_ = Kijeloles{start, hossz, Db()};
}

void Nyomkovetes::Kesleltet(int) {
  if (fuggo_) {
    ki_ << "lepes " << fuggo_->start << ' ' << fuggo_->hossz << ' ' << fuggo_->db
        << '\n';
    fuggo_.reset();
  }
}

void Nyomkovetes::Felirat(Panel, std::int32_t db) {
  // The closing caption follows the final highlight and the new position.
  if (fuggo_) {
    ki_ << "vege " << fuggo_->start << ' ' << fuggo_->hossz << '\n'
        << "poz " << Poz() << '\n';
    fuggo_.reset();
  }
  ki_ << "felirat " << db << '\n';
}

std::int32_t Nyomkovetes::Poz() const {
  return panel_ == Panel::KMP ? PozKMP : PozBM;
}
std::int32_t Nyomkovetes::Db() const {
  return panel_ == Panel::KMP ? HasDbKMP : HasDbBM;
}

std::string Nyom(Panel panel, const std::string& minta, const std::string& szoveg,
                 std::optional<std::int64_t> parancsok) {
  std::ostringstream ki;
  Nyomkovetes(panel, minta, szoveg, ki).Futtat(parancsok);
  return ki.str();
}

}  // namespace szk
