// A pane's text as lines: the bytes the searches see, and how they are cut
// into the lines (blocks) the pane shows.
//
// Every line break of the text, CR LF, lone CR or lone LF, is one pane line
// break, and so is a "soft" break that cuts a very long text line into
// shorter pane lines without adding anything to the text. A pane position
// counts each line's characters plus one for every break, so a text position
// maps to a pane position by one binary search over the lines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "szoveg.h"

namespace szk {

// The break that ends the previous line, i.e. stands before a line.
enum class Sortores : std::uint8_t { CRLF = 0, CR = 1, LF = 2, Puha = 3 };

// How many bytes of the text the break is: 2, 1, 1 or 0.
int BajtHossz(Sortores t);

// A soft break cuts a text line at most this many characters long.
inline constexpr int kMaxSorHossz = 2000;

class Sorterkep {
 public:
  struct Sor {
    Sortores elotte;  // ignored for the first line
    std::string tartalom;
  };

  Sorterkep();  // the empty text: one empty line

  // `bajtok` cut into lines at every CR LF, lone CR and lone LF, and softly
  // after a blank (or anywhere, failing one) so that no line is longer than
  // `maxSor` characters. The first line's `elotte` is CRLF.
  static std::vector<Sor> Feloszt(std::string_view bajtok, int maxSor = kMaxSorHossz);

  // Replaces everything with `bajtok`, cut into lines as Feloszt cuts them.
  void Beallit(std::string bajtok, int maxSor = kMaxSorHossz);

  // Takes the text out, leaving the empty text; copies only when a snapshot
  // still shares it.
  std::string Elvesz();

  // Replaces lines elso..utolso (inclusive) by `uj`, which must not be
  // empty. The first new line keeps the break before line `elso`.
  void Csere(int elso, int utolso, const std::vector<Sor>& uj);

  int SorDb() const { return static_cast<int>(bajtKezdet_.size()); }
  std::int64_t Hossz() const { return static_cast<std::int64_t>(bajtok_->size()); }
  // The pane's length: characters plus breaks.
  std::int64_t DokHossz() const;

  Sortores Elotte(int sor) const { return elotte_[sor]; }
  std::int64_t BajtKezdet(int sor) const { return bajtKezdet_[sor]; }
  std::int64_t DokKezdet(int sor) const { return dokKezdet_[sor]; }
  std::int64_t SorHossz(int sor) const;
  std::string_view Tartalom(int sor) const;

  // The line holding pane position p (clamped to the pane).
  int SorDokPoz(std::int64_t p) const;
  // The last line that starts at or before 0-based text offset b.
  int SorBajtPoz(std::int64_t b) const;

  // The pane position of 0-based text offset `b` (clamped to the text). A
  // start rounds down and an end rounds up inside a break, so that a range
  // covering a CR or an LF of a break covers that pane break.
  std::int64_t DokPoz(std::int64_t b, bool vege) const;

  // The text, shared: it stays as it is while the caller holds it.
  Pillanatkep Pillanat() const { return bajtok_; }
  const std::string& Bajtok() const { return *bajtok_; }

 private:
  void Szamol(int tol);
  std::string& Irhato();

  std::shared_ptr<std::string> bajtok_;
  std::vector<std::int64_t> bajtKezdet_;  // first content byte of each line
  std::vector<std::int64_t> dokKezdet_;   // pane position of each line
  std::vector<Sortores> elotte_;
};

}  // namespace szk
