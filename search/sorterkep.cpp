/*
 * Cuts a pane's bytes into lines with Vag. For each line it keeps the first byte's offset, the
 * break before it, and its pane position. Szamol derives each pane position from the previous one.
 * The bytes sit behind a shared_ptr, so snapshots handed out by Pillanat keep the text they saw.
 * Irhato copies the bytes before any edit while such a snapshot is alive. Csere splices the bytes
 * and the per-line vectors, then recounts pane positions from the first changed line.
 */
#include "sorterkep.h"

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
  // Reached only for a value outside the four enumerators.
  return 0;
}

namespace {

void Hozzafuz(std::string& ki, Sortores t) {
  switch (t) {
    case Sortores::CRLF: ki += "\r\n"; break;
    case Sortores::CR: ki += '\r'; break;
    case Sortores::LF: ki += '\n'; break;
    case Sortores::Puha: break;
  }
}

}  // namespace

// Matches what Vag gives for an empty string: a single line at offset 0.
Sorterkep::Sorterkep()
    : bajtok_(std::make_shared<std::string>()),
      bajtKezdet_{0},
      dokKezdet_{0},
      elotte_{Sortores::CRLF} {}

namespace {

// Calls sor(start, length, break before) for every line of s, in order.
template <typename F>
void Vag(std::string_view s, int maxSor, F&& sor) {
  // Example: "ab\r\ncd" yields (0, 2, CRLF) and then (4, 2, CRLF).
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
      // A CR that is the text's last byte counts as a lone CR.
      const bool crlf = c == '\r' && i + 1 < n && s[std::size_t(i + 1)] == '\n';
      const Sortores t = crlf ? Sortores::CRLF : c == '\n' ? Sortores::LF : Sortores::CR;
      lezar(i, t, i + (crlf ? 2 : 1));
      i = sorKezdet;
      continue;
    }
    // With maxSor 2000, the cut looks back at most 250 characters for a blank, and cuts at i if it
    // finds none. A soft break takes no bytes, so the next line starts at the cut.
    if (i - sorKezdet >= maxSor) {
      // Cut after the last blank of the line's tail, as a wrap would.
      std::int64_t vag = i;
      for (std::int64_t j = i; j > i - maxSor / 8 && j > sorKezdet; --j)
        if (s[std::size_t(j - 1)] == ' ') {
          vag = j;
          break;
        }
      lezar(vag, Sortores::Puha, vag);
      continue;
    }
    ++i;
  }
  // Always emits a last line, so a text ending in a break gets an empty final line.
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

void Sorterkep::Beallit(std::string bajtok, int maxSor) {
  // A fresh buffer, so snapshots of the old text stay valid.
  bajtok_ = std::make_shared<std::string>(std::move(bajtok));
  bajtKezdet_.clear();
  elotte_.clear();
  Vag(*bajtok_, maxSor, [&](std::int64_t tol, std::int64_t, Sortores elotte) {
    bajtKezdet_.push_back(tol);
    elotte_.push_back(elotte);
  });
  dokKezdet_.resize(bajtKezdet_.size());
  Szamol(0);
}

std::string Sorterkep::Elvesz() {
  // Moves the bytes out when no snapshot shares them.
  std::string ki = bajtok_.use_count() == 1 ? std::move(*bajtok_) : *bajtok_;
  *this = Sorterkep();
  return ki;
}

std::string& Sorterkep::Irhato() {
  // A search may still hold the old text: never change it under it.
  if (bajtok_.use_count() > 1) bajtok_ = std::make_shared<std::string>(*bajtok_);
  return *bajtok_;
}

void Sorterkep::Csere(int elso, int utolso, const std::vector<Sor>& uj) {
  assert(!uj.empty() && 0 <= elso && elso <= utolso && utolso < SorDb());
  const std::int64_t tol = bajtKezdet_[elso];
  // Ends at the last replaced line's content, so the break after it stays in the text.
  const std::int64_t ig = bajtKezdet_[utolso] + SorHossz(utolso);
  std::string beszur;
  std::vector<std::int64_t> ujKezdet;
  std::vector<Sortores> ujElotte;
  for (std::size_t i = 0; i < uj.size(); ++i) {
    if (i > 0) Hozzafuz(beszur, uj[i].elotte);
    ujKezdet.push_back(tol + static_cast<std::int64_t>(beszur.size()));
    // The first new line takes over the break before line elso; later new lines bring their own.
    ujElotte.push_back(i == 0 ? elotte_[elso] : uj[i].elotte);
    beszur += uj[i].tartalom;
  }
  const std::int64_t kulonbseg = static_cast<std::int64_t>(beszur.size()) - (ig - tol);
  Irhato().replace(static_cast<std::size_t>(tol), static_cast<std::size_t>(ig - tol), beszur);

  bajtKezdet_.erase(bajtKezdet_.begin() + elso, bajtKezdet_.begin() + utolso + 1);
  bajtKezdet_.insert(bajtKezdet_.begin() + elso, ujKezdet.begin(), ujKezdet.end());
  elotte_.erase(elotte_.begin() + elso, elotte_.begin() + utolso + 1);
  elotte_.insert(elotte_.begin() + elso, ujElotte.begin(), ujElotte.end());
  const int utan = elso + static_cast<int>(uj.size());
  // Only lines after the new ones move, by the byte difference.
  for (int i = utan; i < SorDb(); ++i) bajtKezdet_[i] += kulonbseg;
  dokKezdet_.resize(bajtKezdet_.size());
  Szamol(elso);
}

void Sorterkep::Szamol(int tol) {
  for (int i = std::max(tol, 1); i < SorDb(); ++i)
    dokKezdet_[i] = dokKezdet_[i - 1] + SorHossz(i - 1) + 1;
  dokKezdet_[0] = 0;
}

std::int64_t Sorterkep::SorHossz(int sor) const {
  const std::int64_t vege =
      sor + 1 < SorDb() ? bajtKezdet_[sor + 1] - BajtHossz(elotte_[sor + 1]) : Hossz();
  return vege - bajtKezdet_[sor];
}

std::string_view Sorterkep::Tartalom(int sor) const {
  return std::string_view(*bajtok_).substr(static_cast<std::size_t>(bajtKezdet_[sor]),
                                           static_cast<std::size_t>(SorHossz(sor)));
}

std::int64_t Sorterkep::DokHossz() const {
  return dokKezdet_.back() + SorHossz(SorDb() - 1);
}

int Sorterkep::SorBajtPoz(std::int64_t b) const {
  const auto it = std::upper_bound(bajtKezdet_.begin(), bajtKezdet_.end(), b);
  return std::max(0, static_cast<int>(it - bajtKezdet_.begin()) - 1);
}

int Sorterkep::SorDokPoz(std::int64_t p) const {
  const auto it = std::upper_bound(dokKezdet_.begin(), dokKezdet_.end(), p);
  return std::max(0, static_cast<int>(it - dokKezdet_.begin()) - 1);
}

std::int64_t Sorterkep::DokPoz(std::int64_t b, bool vege) const {
  b = std::clamp<std::int64_t>(b, 0, Hossz());
  const auto it = std::upper_bound(bajtKezdet_.begin(), bajtKezdet_.end(), b);
  const int sor = static_cast<int>(it - bajtKezdet_.begin()) - 1;
  // A range ending where a soft break starts a line ends on the line
  // before: the break is no character of the text.
  if (vege && sor > 0 && b == bajtKezdet_[sor] && elotte_[sor] == Sortores::Puha)
    return dokKezdet_[sor - 1] + SorHossz(sor - 1);
  const std::int64_t eltolas = b - bajtKezdet_[sor];
  const std::int64_t hossz = SorHossz(sor);
  // Example: in "ab\r\ncd", b = 3 is the LF. The start rounds to 2, and an end goes to 3, past the
  // break.
  if (eltolas <= hossz) return dokKezdet_[sor] + eltolas;
  return dokKezdet_[sor] + hossz + (vege ? 1 : 0);  // inside the break
}

}  // namespace szk
