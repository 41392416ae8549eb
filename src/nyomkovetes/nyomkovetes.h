// The trace: every event of a search command as one line of text, the format
// the trace tool prints and the search tests compare against.
//
//   keress | tovabb     a start or continue command begins
//   felirat C           the counter caption is set to C
//   lepes S L C         a step highlight (a pause follows), counter C
//   vege S L            the final highlight of a command
//   poz P               the search position after the command
//
// With explanations (miert), each lepes line is followed by what the step
// means, and the bridges and shifts, which are no steps, get lines of their
// own where they happen (numbers as in magyarazat.h):
//
//   miert illeszt K | miert egyezik J P | miert elter J P | miert atlep P X T
//   athidal P
//   eltol J P T K       upper search
//   eltol P X C K       lower search
//
// With the table builds (tabla), a start command's build follows its keress
// line, before its first felirat, one event a line (tablaepites.h):
//
//   tabla kezd I T | tabla hasonlit I J E | tabla novel I T | tabla kesz I T
//   tabla alap M | tabla nulla X | tabla vizsgal I X T | tabla beir X V
//
// With sentences (mondat), each step is followed, after its other lines and
// those of the bridge and the shift that came after it, by its sentence as
// the explanation panel says it:
//
//   mondat TEXT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "kereses/allapot.h"
#include "kereses/kijelzo.h"
#include "kereses/tablaepites.h"
#include "naplo/naplo.h"

namespace szk {

struct NyomBeallitas {
  bool miert = false;      // write the explanation lines
  bool naplozva = false;   // run the searches through a step record
  bool tabla = false;      // write the table builds of the start commands
  // When set, writes a mondat line for every step with what this gives for
  // it (the panel's sentence, as UTF-8, valid until the next call): the step
  // with its bridge and shift, the bridge of its alignment (none: none), the
  // text and the pattern.
  std::function<std::string_view(Panel, const RogzitettLepes&, const std::optional<Magyarazat>&,
                                 const std::string&, const std::string&)>
      mondat = {};
};

class Nyomkovetes final : public Kijelzo {
 public:
  // Searches `panel`'s algorithm for `minta` in `szoveg`, writing events to
  // `ki`. Both strings are bytes as the window would hold them.
  Nyomkovetes(Panel panel, std::string minta, std::string szoveg, std::ostream& ki,
              NyomBeallitas beallitas = {});
  ~Nyomkovetes() override;

  // Presses "Keress!" (elso) or "Tovább!" once, tracing every event.
  // Returns whether the command found a match.
  bool Parancs(bool elso);

  // Presses "Keress!" once, then "Tovább!" until a command finds nothing, or
  // exactly `parancsok` commands in all when given.
  void Futtat(std::optional<std::int64_t> parancsok);

  // Writes out what is buffered; the destructor does too.
  void Kiir();

  // The step record, when the trace runs through one.
  const Lepesnaplo* Naplo() const { return naplo_.get(); }

  std::string Minta() override;
  Pillanatkep Szoveg(Panel panel) override;
  void Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) override;
  void Kesleltet(int n) override;
  void Felirat(Panel panel, std::int32_t db) override;
  void TablaEpult(Panel panel, const std::string& minta) override;
  void Magyaraz(Panel panel, const Magyarazat& m) override;

 private:
  struct Kijeloles {
    std::int32_t start, hossz, db;
  };
  // One command through display k: this, or the record in front of it.
  template <class K> bool Keres(K& k, bool elso);
  std::int32_t Poz() const;
  std::int32_t Db() const;
  template <std::size_t N, class... Szamok>
  void Sor(const char (&szo)[N], Szamok... szamok);
  void MiertSor(const Magyarazat& m);
  void TablaSor(const TablaLepes& l);
  // The sentence of the step noted last, when there is one.
  void MondatSor();

  Panel panel_;
  std::string minta_;
  Pillanatkep szoveg_;
  std::ostream& ki_;
  NyomBeallitas beallitas_;
  KeresesiAllapot allapot_;
  // Typed, so that the searches call it, and it this, directly.
  std::unique_ptr<KozvetlenNaplo<Nyomkovetes>> naplo_;
  std::string puffer_;
  std::size_t hely_ = 0;  // bytes of puffer_ in use
  // The last highlight, until a pause shows it was a step or the closing
  // caption shows it was the final one; and the step's explanation.
  std::optional<Kijeloles> fuggo_;
  std::optional<Magyarazat> fuggoMiert_;
  // For the sentences: the last step, with the bridge and shift after it so
  // far, while its sentence is due, and the bridge of the alignment being
  // compared.
  RogzitettLepes mondatLepes_;
  bool mondatFugg_ = false;
  std::optional<Magyarazat> athidalas_;
};

// Traces the given commands into a string: the test suites' entry point.
std::string Nyom(Panel panel, const std::string& minta, const std::string& szoveg,
                 std::optional<std::int64_t> parancsok = std::nullopt,
                 NyomBeallitas beallitas = {});

}  // namespace szk
