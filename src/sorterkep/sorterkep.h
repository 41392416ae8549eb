// A pane's text as lines: the bytes the searches see, and how they are cut
// into the lines (blocks) the pane shows.
//
// Every line break of the text, CR LF, lone CR or lone LF, is one pane line
// break, and so is a "soft" break that cuts a very long text line into
// shorter pane lines without adding anything to the text. A pane position
// counts each line's characters plus one for every break.
//
// The lines are kept in runs of whole lines ("blokk"), each a slice of a
// shared byte string with the lines' offsets relative to the run's start,
// and the runs' own starts summed up beside them. An edit rebuilds only the
// runs it touches and re-adds the runs' starts after them, so it costs the
// size of a run and the number of runs, never the whole text. A run is
// copied before it is changed when anything else still holds it (the other
// pane, a snapshot), so a freshly loaded text is shared, not copied. The
// flat text the searches read is made only when asked for, and kept until
// the next edit; the runs then move onto it, so it costs no memory twice.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kereses/szoveg.h"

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

  // How large a run of lines grows before it is cut: this many bytes or
  // this many lines, whichever comes first. Small runs make an edit cheap
  // (the first edit of a run copies it into memory not touched before),
  // few runs make the sums over them cheap.
  static constexpr int kBlokkBajt = 8 << 10;
  static constexpr int kBlokkSor = 128;

  // The empty text: one empty line. The run sizes are for tests that need
  // many runs in a small text.
  explicit Sorterkep(int blokkBajt = kBlokkBajt, int blokkSor = kBlokkSor);

  // `bajtok` cut into lines at every CR LF, lone CR and lone LF, and softly
  // after a blank (or anywhere, failing one) so that no line is longer than
  // `maxSor` characters. The first line's `elotte` is CRLF.
  static std::vector<Sor> Feloszt(std::string_view bajtok, int maxSor = kMaxSorHossz);

  // Replaces everything with `bajtok`, cut into lines as Feloszt cuts them.
  // The bytes are kept as they are: they are the first snapshot.
  void Beallit(std::string bajtok, int maxSor = kMaxSorHossz);

  // Takes the text out, leaving the empty text; copies only when a snapshot
  // or another map still shares it.
  std::string Elvesz();

  // Replaces lines elso..utolso (inclusive) by `uj`, which must not be
  // empty. The first new line keeps the break before line `elso`.
  void Csere(int elso, int utolso, const std::vector<Sor>& uj);

  int SorDb() const { return static_cast<int>(sorEleje_.back()); }
  std::int64_t Hossz() const { return bajtEleje_.back(); }
  // The pane's length: characters plus breaks.
  std::int64_t DokHossz() const { return dokEleje_.back() - 1; }

  Sortores Elotte(int sor) const;
  std::int64_t BajtKezdet(int sor) const;
  std::int64_t DokKezdet(int sor) const;
  std::int64_t SorHossz(int sor) const;
  // Valid until the next change.
  std::string_view Tartalom(int sor) const;

  // The line holding pane position p (clamped to the pane).
  int SorDokPoz(std::int64_t p) const;
  // The last line that starts at or before 0-based text offset b.
  int SorBajtPoz(std::int64_t b) const;

  // The pane position of 0-based text offset `b` (clamped to the text). A
  // start rounds down and an end rounds up inside a break, so that a range
  // covering a CR or an LF of a break covers that pane break.
  std::int64_t DokPoz(std::int64_t b, bool vege) const;

  // Bytes [tol, ig) of the text (clamped to it).
  std::string Reszlet(std::int64_t tol, std::int64_t ig) const;

  // Whether the two hold the same bytes; compares no more than it must.
  bool Egyezik(const Sorterkep& masik) const;

  // The first line from `tol` on longer than `hossz` characters, or -1.
  int HosszuSor(int tol, std::int64_t hossz) const;

  // Calls f(content) for every line in order.
  template <typename F>
  void Sorok(F&& f) const {
    for (const auto& b : blokkok_)
      for (std::size_t k = 0; k < b->bajt.size(); ++k) f(b->Tartalom(k));
  }

  // The text, shared: it stays as it is while the caller holds it. Made
  // when first asked for after a change.
  Pillanatkep Pillanat() const;
  const std::string& Bajtok() const { return *Pillanat(); }

  // Checks the structure against itself (tests): every run's offsets, and
  // the sums over the runs. False when anything disagrees.
  bool Ep() const;
  int BlokkDb() const { return static_cast<int>(blokkok_.size()); }

 private:
  // A run of whole lines: bytes [eltolas, eltolas + hossz) of *alap, each
  // line's content followed by the break after it (none after the text's
  // last line, whose `utana` is Puha).
  struct Blokk {
    std::shared_ptr<std::string> alap;
    std::size_t eltolas = 0, hossz = 0;
    std::vector<std::uint32_t> bajt;  // each line's first byte in the run
    std::vector<std::uint32_t> dok;   // each line's pane position in the run
    std::vector<Sortores> utana;      // the break after each line
    std::uint32_t dokHossz = 0;       // pane characters, a break after each line

    std::string_view Nezet() const { return std::string_view(*alap).substr(eltolas, hossz); }
    std::uint32_t Vege(std::size_t k) const {  // the end of line k's content
      return (k + 1 < bajt.size() ? bajt[k + 1] : std::uint32_t(hossz)) -
             std::uint32_t(BajtHossz(utana[k]));
    }
    std::string_view Tartalom(std::size_t k) const { return Nezet().substr(bajt[k], Vege(k) - bajt[k]); }
  };
  class Epito;

  int BlokkSora(int sor) const;
  int BlokkBajtja(std::int64_t b) const;
  void Osszegez(std::size_t tol);
  void Igazit(std::size_t tol, std::size_t ig, const std::vector<std::shared_ptr<Blokk>>& ujak);

  int blokkBajt_, blokkSor_;
  std::vector<std::shared_ptr<Blokk>> blokkok_;
  // Where each run starts (line, byte, pane position), one more for the end.
  std::vector<std::int64_t> sorEleje_, bajtEleje_, dokEleje_;
  mutable std::shared_ptr<std::string> kep_;  // the flat text, while valid
};

}  // namespace szk
