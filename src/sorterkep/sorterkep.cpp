/*
 * Keeps a pane's text as runs of lines: Vag finds the lines and their breaks, Epito packs them
 * into Blokk runs over a shared byte string, and Osszegez sums the runs' line, byte and
 * pane-position starts. Lookups binary-search those sums for the run, then the run's own offsets.
 * Csere writes the touched runs' bytes into a new string, rebuilds them with Epito and lets Igazit
 * patch the sums, so blokkok_ and the three start vectors must change together; Ep checks they
 * agree. kep_ caches the flat text from Pillanat until the next Csere.
 */
#include "sorterkep/sorterkep.h"

#include <algorithm>
#include <cassert>

namespace szk {

int BajtHossz(Sortores t) {
  switch (t) {
    case Sortores::CRLF: return 2;
    case Sortores::CR:
    case Sortores::LF: return 1;
    case Sortores::Puha: return 0;
  }
  return 0;
}

namespace {

// Puts `uj` in place of v[tol, ig), moving the tail only when the count
// changes.
template <typename T>
void Kicserel(std::vector<T>& v, std::size_t tol, std::size_t ig, std::vector<T>&& uj) {
  // E.g. with [2, 5) and 5 new items, 2 default items go in at 5 and the 5 move into 2..6; with 1
  // new item, [3, 5) is erased instead.
  const std::size_t regi = ig - tol;
  if (uj.size() > regi)
    v.insert(v.begin() + std::ptrdiff_t(ig), uj.size() - regi, T());
  else if (uj.size() < regi)
    v.erase(v.begin() + std::ptrdiff_t(tol + uj.size()), v.begin() + std::ptrdiff_t(ig));
  std::move(uj.begin(), uj.end(), v.begin() + std::ptrdiff_t(tol));
}

void Hozzafuz(std::string& ki, Sortores t) {
  switch (t) {
    case Sortores::CRLF: ki += "\r\n"; break;
    case Sortores::CR: ki += '\r'; break;
    case Sortores::LF: ki += '\n'; break;
    case Sortores::Puha: break;
  }
}

}  // namespace

namespace {

// Calls sor(start, length, break before) for every line of s, in order.
template <typename F>
void Vag(std::string_view s, int maxSor, F&& sor) {
  const auto n = static_cast<std::int64_t>(s.size());
  Sortores elotte = Sortores::CRLF;
  std::int64_t sorKezdet = 0;
  const auto lezar = [&](std::int64_t veg, Sortores kovetkezo, std::int64_t kovetkezoKezdet) {
    sor(sorKezdet, veg - sorKezdet, elotte);
    elotte = kovetkezo;
    sorKezdet = kovetkezoKezdet;
  };
  for (std::int64_t i = 0; i < n;) {
    const char c = s[std::size_t(i)];
    if (c == '\r' || c == '\n') {
      // A CR directly followed by an LF is one two-byte break; a CR at the text's end or before
      // any other byte is a lone CR.
      const bool crlf = c == '\r' && i + 1 < n && s[std::size_t(i + 1)] == '\n';
      const Sortores t = crlf ? Sortores::CRLF : c == '\n' ? Sortores::LF : Sortores::CR;
      lezar(i, t, i + (crlf ? 2 : 1));
      i = sorKezdet;
      continue;
    }
    // The line already holds maxSor characters with no break among them, so a soft break goes in.
    if (i - sorKezdet >= maxSor) {
      // Cut after the last blank of the line's tail, as a wrap would.
      std::int64_t vag = i;
      // Looks back at most maxSor / 8 characters, e.g. 250 for 2000, and cuts just after the
      // nearest blank; failing one, or when maxSor is below 8, the cut falls at exactly maxSor
      // characters.
      for (std::int64_t j = i; j > i - maxSor / 8 && j > sorKezdet; --j)
        if (s[std::size_t(j - 1)] == ' ') {
          vag = j;
          break;
        }
      lezar(vag, Sortores::Puha, vag);
      // i is not advanced: the characters from vag to i now belong to the new line and are not
      // scanned again.
      continue;
    }
    ++i;
  }
  // The last line is always reported, so the empty text gives one empty line and a text ending in
  // a break gives an empty last line.
  lezar(n, Sortores::CRLF, n);
}

}  // namespace

std::vector<Sorterkep::Sor> Sorterkep::Feloszt(std::string_view s, int maxSor) {
  std::vector<Sor> ki;
  Vag(s, maxSor, [&](std::int64_t tol, std::int64_t hossz, Sortores elotte) {
    ki.push_back({elotte, std::string(s.substr(std::size_t(tol), std::size_t(hossz)))});
  });
  return ki;
}

// Cuts lines that lie one after another in a byte string into runs: a run
// ends once it is large enough, and a short last run joins the one before.
class Sorterkep::Epito {
 public:
  // `sorDb`: how many lines will come, if known, so that each run's
  // offsets are allocated once.
  Epito(std::shared_ptr<std::string> alap, int maxBajt, int maxSor,
        std::vector<std::shared_ptr<Blokk>>& ki, std::size_t sorDb = 0)
      : alap_(std::move(alap)), maxBajt_(std::size_t(maxBajt)), maxSor_(std::size_t(maxSor)), ki_(ki),
        hatra_(sorDb) {}

  // Appends one line of `hossz` content bytes followed by break `utana`; lines must come in the
  // order their bytes lie in alap_, as offsets follow only from these lengths.
  void Sor(std::size_t hossz, Sortores utana) {
    if (!b_) {
      b_ = std::make_shared<Blokk>();
      b_->alap = alap_;
      b_->eltolas = poz_;
      // Reserves for the lines still to come, at most a run's worth; a count of 0 reserves
      // nothing.
      const std::size_t db = std::min(hatra_, maxSor_);
      b_->bajt.reserve(db);
      b_->dok.reserve(db);
      b_->utana.reserve(db);
    }
    hatra_ -= std::min<std::size_t>(hatra_, 1);
    b_->bajt.push_back(std::uint32_t(poz_ - b_->eltolas));
    b_->dok.push_back(b_->dokHossz);
    b_->utana.push_back(utana);
    poz_ += hossz + std::size_t(BajtHossz(utana));
    b_->hossz = poz_ - b_->eltolas;
    b_->dokHossz += std::uint32_t(hossz + 1);
    // The limits are checked after the line is added, so a run can pass maxBajt by up to one line.
    if (b_->hossz >= maxBajt_ || b_->bajt.size() >= maxSor_) Lezar();
  }

  void Vege() {
    if (!b_) return;
    Blokk* e = elozo_;
    // A last run under a quarter of both limits joins the previous run this Epito made, which lies
    // just before it in the same string; with none it is closed as is.
    if (!e || b_->hossz >= maxBajt_ / 4 || b_->bajt.size() >= maxSor_ / 4) return Lezar();
    for (std::size_t k = 0; k < b_->bajt.size(); ++k) {
      // Offsets shift by the earlier run's size: with e->hossz 8200, a line at 10 in the small run
      // lands at 8210.
      e->bajt.push_back(std::uint32_t(e->hossz) + b_->bajt[k]);
      e->dok.push_back(e->dokHossz + b_->dok[k]);
      e->utana.push_back(b_->utana[k]);
    }
    e->hossz += b_->hossz;
    e->dokHossz += b_->dokHossz;
    b_.reset();
  }

 private:
  void Lezar() {
    ki_.push_back(std::move(b_));
    elozo_ = ki_.back().get();
  }

  std::shared_ptr<std::string> alap_;
  std::size_t maxBajt_, maxSor_;
  std::vector<std::shared_ptr<Blokk>>& ki_;
  std::shared_ptr<Blokk> b_;
  Blokk* elozo_ = nullptr;  // the last run this one made
  std::size_t poz_ = 0;
  std::size_t hatra_;  // lines still to come
};

Sorterkep::Sorterkep(int blokkBajt, int blokkSor)
    : blokkBajt_(std::max(blokkBajt, 4)), blokkSor_(std::max(blokkSor, 4)) {
  kep_ = std::make_shared<std::string>();
  Epito e(kep_, blokkBajt_, blokkSor_, blokkok_);
  // The empty text is one run of one empty line, whose break after is Puha as the text's last
  // line's must be.
  e.Sor(0, Sortores::Puha);
  e.Vege();
  Osszegez(0);
}

void Sorterkep::Beallit(std::string bajtok, int maxSor) {
  kep_ = std::make_shared<std::string>(std::move(bajtok));
  blokkok_.clear();
  // SIZE_MAX: the line count is not known ahead, so each run reserves a full run's entries.
  Epito e(kep_, blokkBajt_, blokkSor_, blokkok_, SIZE_MAX);
  // Vag names the break before a line; a run keeps the one after it.
  bool van = false;
  std::size_t elozo = 0;
  Vag(*kep_, maxSor, [&](std::int64_t, std::int64_t hossz, Sortores elotte) {
    // Each line is passed one step late, once the next line's break, its own break after, is
    // known; e.g. "ab\r\ncd" gives Sor(2, CRLF) then Sor(2, Puha).
    if (van) e.Sor(elozo, elotte);
    van = true;
    elozo = std::size_t(hossz);
  });
  e.Sor(elozo, Sortores::Puha);
  e.Vege();
  Osszegez(0);
}

std::string Sorterkep::Elvesz() {
  Pillanat();
  std::shared_ptr<std::string> k = std::move(kep_);
  *this = Sorterkep(blokkBajt_, blokkSor_);  // lets go of the runs that hold it
  // Moves the bytes out when nothing else shares the string, otherwise copies them.
  return k.use_count() == 1 ? std::move(*k) : *k;
}

Pillanatkep Sorterkep::Pillanat() const {
  if (kep_) return kep_;
  auto k = std::make_shared<std::string>();
  k->reserve(std::size_t(Hossz()));
  for (const auto& b : blokkok_) k->append(b->Nezet());
  // The runs no one else holds read from the flat text from now on, so that
  // their own bytes can go.
  std::size_t poz = 0;
  for (const auto& b : blokkok_) {
    // Only runs this map alone holds move onto the flat text; a run another map shares keeps its
    // string, as that map still reads it by its eltolas.
    if (b.use_count() == 1) {
      b->alap = k;
      b->eltolas = poz;
    }
    poz += b->hossz;
  }
  kep_ = std::move(k);
  return kep_;
}

void Sorterkep::Csere(int elso, int utolso, const std::vector<Sor>& uj) {
  assert(!uj.empty() && 0 <= elso && elso <= utolso && utolso < SorDb());
  const int b0 = BlokkSora(elso), b1 = BlokkSora(utolso);
  const Blokk& e = *blokkok_[std::size_t(b0)];
  const Blokk& u = *blokkok_[std::size_t(b1)];
  const auto k0 = std::size_t(elso - sorEleje_[std::size_t(b0)]);
  const auto k1 = std::size_t(utolso - sorEleje_[std::size_t(b1)]);
  const std::size_t eleje = e.bajt[k0];  // the first run's bytes kept before the lines
  const std::size_t vege = u.Vege(k1);   // the last run's bytes kept from here on

  // The first new line adds no break bytes: it keeps the break already in the bytes before line
  // elso.
  std::size_t ujBajt = 0;
  for (std::size_t i = 0; i < uj.size(); ++i)
    ujBajt += uj[i].tartalom.size() + std::size_t(i > 0 ? BajtHossz(uj[i].elotte) : 0);
  std::size_t bajt = eleje + ujBajt + (u.hossz - vege);
  std::size_t sorok = k0 + uj.size() + (u.bajt.size() - k1 - 1);
  // The runs rebuilt: those that held the lines, and a neighbour when they
  // would be left small, so that runs never shrink to a few lines each.
  int r0 = b0, r1 = b1;
  const int db = BlokkDb();
  // Only one neighbour is taken, the next run or, at the end, the one before; with the default
  // limits this needs under 2048 bytes and under 32 lines.
  if (bajt < std::size_t(blokkBajt_ / 4) && sorok < std::size_t(blokkSor_ / 4) && db > r1 - r0 + 1) {
    const int s = r1 + 1 < db ? ++r1 : --r0;
    bajt += blokkok_[std::size_t(s)]->hossz;
    sorok += blokkok_[std::size_t(s)]->bajt.size();
  }

  // Only the rebuilt runs get the new string; runs outside [r0, r1] are left untouched, so another
  // holder of them sees no change.
  auto s = std::make_shared<std::string>();
  s->reserve(bajt);
  // Bytes are appended in the same order as the Sor calls below, because Epito places each line
  // only by the lengths it is given.
  for (int r = r0; r < b0; ++r) s->append(blokkok_[std::size_t(r)]->Nezet());
  s->append(e.Nezet().substr(0, eleje));
  for (std::size_t i = 0; i < uj.size(); ++i) {
    if (i > 0) Hozzafuz(*s, uj[i].elotte);
    s->append(uj[i].tartalom);
  }
  s->append(u.Nezet().substr(vege));
  for (int r = b1 + 1; r <= r1; ++r) s->append(blokkok_[std::size_t(r)]->Nezet());

  std::vector<std::shared_ptr<Blokk>> ujak;
  Epito ep(s, blokkBajt_, blokkSor_, ujak, sorok);
  const auto regi = [&](const Blokk& b, std::size_t tol, std::size_t ig) {
    for (std::size_t k = tol; k < ig; ++k) ep.Sor(b.Vege(k) - b.bajt[k], b.utana[k]);
  };
  for (int r = r0; r < b0; ++r) regi(*blokkok_[std::size_t(r)], 0, blokkok_[std::size_t(r)]->bajt.size());
  regi(e, 0, k0);
  for (std::size_t i = 0; i < uj.size(); ++i)
    ep.Sor(uj[i].tartalom.size(), i + 1 < uj.size() ? uj[i + 1].elotte : u.utana[k1]);
  regi(u, k1 + 1, u.bajt.size());
  for (int r = b1 + 1; r <= r1; ++r) regi(*blokkok_[std::size_t(r)], 0, blokkok_[std::size_t(r)]->bajt.size());
  ep.Vege();

  // Igazit reads the new runs' sizes, so it must run before Kicserel moves ujak away.
  Igazit(std::size_t(r0), std::size_t(r1 + 1), ujak);
  Kicserel(blokkok_, std::size_t(r0), std::size_t(r1 + 1), std::move(ujak));
  kep_.reset();
}

// Runs [tol, ig) became `ujak`: their starts are made anew and the starts
// after them moved, touching only the sums, not the runs themselves.
void Sorterkep::Igazit(std::size_t tol, std::size_t ig,
                       const std::vector<std::shared_ptr<Blokk>>& ujak) {
  // E.g. eleje[2] 100, eleje[4] 300 and new runs of 150, 120, 90: belso is 250, 370, 460, the
  // starts from 4 on move by 160, 460 is dropped as eleje[4] now holds it, and 250, 370 replace
  // eleje[3]. ujak is never empty, as Csere always has a line.
  const auto egyet = [&](std::vector<std::int64_t>& eleje, auto meret) {
    std::int64_t poz = eleje[tol];
    std::vector<std::int64_t> belso;  // the starts of the new runs after the first
    belso.reserve(ujak.size());
    for (const auto& b : ujak) belso.push_back(poz += std::int64_t(meret(*b)));
    const std::int64_t kulonbseg = belso.back() - eleje[ig];
    for (std::size_t r = ig; r < eleje.size(); ++r) eleje[r] += kulonbseg;
    belso.pop_back();
    Kicserel(eleje, tol + 1, ig, std::move(belso));
  };
  egyet(sorEleje_, [](const Blokk& b) { return b.bajt.size(); });
  egyet(bajtEleje_, [](const Blokk& b) { return b.hossz; });
  egyet(dokEleje_, [](const Blokk& b) { return b.dokHossz; });
}

// Sums from run tol on; the starts up to tol must already be right.
void Sorterkep::Osszegez(std::size_t tol) {
  const std::size_t n = blokkok_.size();
  sorEleje_.resize(n + 1);
  bajtEleje_.resize(n + 1);
  dokEleje_.resize(n + 1);
  sorEleje_[0] = bajtEleje_[0] = dokEleje_[0] = 0;
  for (std::size_t r = tol; r < n; ++r) {
    const Blokk& b = *blokkok_[r];
    sorEleje_[r + 1] = sorEleje_[r] + std::int64_t(b.bajt.size());
    bajtEleje_[r + 1] = bajtEleje_[r] + std::int64_t(b.hossz);
    dokEleje_[r + 1] = dokEleje_[r] + std::int64_t(b.dokHossz);
  }
}

int Sorterkep::BlokkSora(int sor) const {
  const auto it = std::upper_bound(sorEleje_.begin(), sorEleje_.end() - 1, std::int64_t{sor});
  return std::max(0, static_cast<int>(it - sorEleje_.begin()) - 1);
}

int Sorterkep::BlokkBajtja(std::int64_t b) const {
  const auto it = std::upper_bound(bajtEleje_.begin(), bajtEleje_.end() - 1, b);
  return std::max(0, static_cast<int>(it - bajtEleje_.begin()) - 1);
}

Sortores Sorterkep::Elotte(int sor) const {
  if (sor <= 0) return Sortores::CRLF;
  const int r = BlokkSora(sor);
  const auto k = std::size_t(sor - sorEleje_[std::size_t(r)]);
  return k > 0 ? blokkok_[std::size_t(r)]->utana[k - 1] : blokkok_[std::size_t(r) - 1]->utana.back();
}

std::int64_t Sorterkep::BajtKezdet(int sor) const {
  const auto r = std::size_t(BlokkSora(sor));
  return bajtEleje_[r] + blokkok_[r]->bajt[std::size_t(sor - sorEleje_[r])];
}

std::int64_t Sorterkep::DokKezdet(int sor) const {
  const auto r = std::size_t(BlokkSora(sor));
  return dokEleje_[r] + blokkok_[r]->dok[std::size_t(sor - sorEleje_[r])];
}

std::int64_t Sorterkep::SorHossz(int sor) const {
  const auto r = std::size_t(BlokkSora(sor));
  const Blokk& b = *blokkok_[r];
  const auto k = std::size_t(sor - sorEleje_[r]);
  return std::int64_t(b.Vege(k)) - b.bajt[k];
}

std::string_view Sorterkep::Tartalom(int sor) const {
  const auto r = std::size_t(BlokkSora(sor));
  return blokkok_[r]->Tartalom(std::size_t(sor - sorEleje_[r]));
}

int Sorterkep::SorBajtPoz(std::int64_t b) const {
  const auto r = std::size_t(BlokkBajtja(b));
  const auto& v = blokkok_[r]->bajt;
  const auto it = std::upper_bound(v.begin(), v.end(), b - bajtEleje_[r],
                                   [](std::int64_t x, std::uint32_t y) { return x < std::int64_t{y}; });
  return int(sorEleje_[r]) + std::max(0, static_cast<int>(it - v.begin()) - 1);
}

int Sorterkep::SorDokPoz(std::int64_t p) const {
  const auto it0 = std::upper_bound(dokEleje_.begin(), dokEleje_.end() - 1, p);
  const auto r = std::size_t(std::max(0, static_cast<int>(it0 - dokEleje_.begin()) - 1));
  const auto& v = blokkok_[r]->dok;
  const auto it = std::upper_bound(v.begin(), v.end(), p - dokEleje_[r],
                                   [](std::int64_t x, std::uint32_t y) { return x < std::int64_t{y}; });
  return int(sorEleje_[r]) + std::max(0, static_cast<int>(it - v.begin()) - 1);
}

std::int64_t Sorterkep::DokPoz(std::int64_t b, bool vege) const {
  b = std::clamp<std::int64_t>(b, 0, Hossz());
  const int sor = SorBajtPoz(b);
  const std::int64_t kezdet = BajtKezdet(sor);
  // A range ending where a soft break starts a line ends on the line
  // before: the break is no character of the text.
  if (vege && sor > 0 && b == kezdet && Elotte(sor) == Sortores::Puha)
    return DokKezdet(sor - 1) + SorHossz(sor - 1);
  const std::int64_t eltolas = b - kezdet;
  const std::int64_t hossz = SorHossz(sor);
  if (eltolas <= hossz) return DokKezdet(sor) + eltolas;
  return DokKezdet(sor) + hossz + (vege ? 1 : 0);  // inside the break
}

std::string Sorterkep::Reszlet(std::int64_t tol, std::int64_t ig) const {
  tol = std::clamp<std::int64_t>(tol, 0, Hossz());
  ig = std::clamp<std::int64_t>(ig, tol, Hossz());
  // With a flat text cached, one substring; otherwise each run from tol's on gives its part lying
  // in [tol, ig).
  if (kep_) return kep_->substr(std::size_t(tol), std::size_t(ig - tol));
  std::string ki;
  ki.reserve(std::size_t(ig - tol));
  for (auto r = std::size_t(BlokkBajtja(tol)); r < blokkok_.size() && bajtEleje_[r] < ig; ++r) {
    // E.g. runs at 0 and 8200 and [8000, 8300): the first run gives its bytes 8000 to 8200, the
    // second 0 to 100.
    const std::int64_t a = std::max(tol, bajtEleje_[r]) - bajtEleje_[r];
    const std::int64_t z = std::min(ig, bajtEleje_[r + 1]) - bajtEleje_[r];
    ki.append(blokkok_[r]->Nezet().substr(std::size_t(a), std::size_t(z - a)));
  }
  return ki;
}

bool Sorterkep::Egyezik(const Sorterkep& masik) const {
  if (Hossz() != masik.Hossz()) return false;
  if (kep_ && kep_ == masik.kep_) return true;
  // Each side as a run of byte slices: its flat text when it has one.
  struct Olvaso {
    const Sorterkep& t;
    std::size_t r = 0;
    std::string_view v;
    bool Tovabb() {
      if (t.kep_) {
        if (r++ > 0) return false;
        v = *t.kep_;
        return true;
      }
      if (r >= t.blokkok_.size()) return false;
      v = t.blokkok_[r++]->Nezet();
      return true;
    }
  };
  Olvaso a{*this, 0, {}}, b{masik, 0, {}};
  while (true) {
    if (a.v.empty() && !a.Tovabb()) return true;
    if (b.v.empty() && !b.Tovabb()) return true;
    const std::size_t n = std::min(a.v.size(), b.v.size());
    // Slices at the same address hold the same bytes, as a run both maps share does, so they are
    // not compared.
    if (a.v.data() != b.v.data() && a.v.substr(0, n) != b.v.substr(0, n)) return false;
    a.v.remove_prefix(n);
    b.v.remove_prefix(n);
  }
}

int Sorterkep::HosszuSor(int tol, std::int64_t hossz) const {
  if (tol >= SorDb()) return -1;
  for (auto r = std::size_t(BlokkSora(std::max(tol, 0))); r < blokkok_.size(); ++r) {
    const Blokk& b = *blokkok_[r];
    for (auto k = std::size_t(std::max<std::int64_t>(0, tol - sorEleje_[r])); k < b.bajt.size(); ++k)
      if (std::int64_t(b.Vege(k)) - b.bajt[k] > hossz) return int(sorEleje_[r] + std::int64_t(k));
  }
  return -1;
}

bool Sorterkep::Ep() const {
  const std::size_t n = blokkok_.size();
  if (n == 0 || sorEleje_.size() != n + 1 || bajtEleje_.size() != n + 1 || dokEleje_.size() != n + 1)
    return false;
  std::int64_t sor = 0, bajt = 0, dok = 0;
  for (std::size_t r = 0; r < n; ++r) {
    const Blokk& b = *blokkok_[r];
    if (sorEleje_[r] != sor || bajtEleje_[r] != bajt || dokEleje_[r] != dok) return false;
    const std::size_t m = b.bajt.size();
    if (m == 0 || b.dok.size() != m || b.utana.size() != m || !b.alap ||
        b.eltolas + b.hossz > b.alap->size() || b.bajt[0] != 0 || b.dok[0] != 0)
      return false;
    // Neither tiny nor one of many tiny runs.
    if (n > 1 && b.hossz < std::size_t(blokkBajt_ / 4) && m < std::size_t(blokkSor_ / 4)) return false;
    const std::string_view v = b.Nezet();
    for (std::size_t k = 0; k < m; ++k) {
      const std::uint32_t vege = b.Vege(k);
      const std::uint32_t kov = k + 1 < m ? b.bajt[k + 1] : std::uint32_t(b.hossz);
      if (vege < b.bajt[k] || kov > b.hossz) return false;
      if (k + 1 < m && b.dok[k + 1] != b.dok[k] + (vege - b.bajt[k]) + 1) return false;
      std::string tores;
      Hozzafuz(tores, b.utana[k]);
      // The bytes between a line's content and the next line's start must be exactly its break,
      // e.g. "\r\n" for CRLF and nothing for Puha.
      if (v.substr(vege, kov - vege) != tores) return false;
      const bool utolso = r + 1 == n && k + 1 == m;
      // The text's last line must end in Puha; other lines may too, where a soft break cut them.
      if (utolso && b.utana[k] != Sortores::Puha) return false;
    }
    if (b.dokHossz != b.dok[m - 1] + (b.Vege(m - 1) - b.bajt[m - 1]) + 1) return false;
    sor += std::int64_t(m);
    bajt += std::int64_t(b.hossz);
    dok += b.dokHossz;
  }
  if (sorEleje_[n] != sor || bajtEleje_[n] != bajt || dokEleje_[n] != dok) return false;
  if (kep_) {
    std::string egyben;
    for (const auto& b : blokkok_) egyben += b->Nezet();
    if (egyben != *kep_) return false;
  }
  return true;
}

}  // namespace szk
