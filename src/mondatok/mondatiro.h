// The explanation panel's sentences written as UTF-8 straight into a buffer
// the caller reuses. Every sentence is made here: the panel's QString
// functions (magyarazatszoveg.h, lepesmondat.h) are this writer's output, so
// the panel and the trace tool's --mondatok cannot come to differ. A trace
// has a sentence for every step, so each template is translated once, the
// first time it is needed, and filled in without QString at all.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kereses/atugras.h"
#include "kereses/kijelzo.h"
#include "kereses/magyarazat.h"
#include "naplo/naplo.h"

namespace szk {

class MondatIro {
 public:
  // Speaks the language installed now (szovegbe/nyelv.h): a writer made
  // before a language change keeps the old one.
  MondatIro();
  ~MondatIro();
  MondatIro(const MondatIro&) = delete;
  MondatIro& operator=(const MondatIro&) = delete;

  // Each gives the sentence of the QString function of the same name, for
  // the same arguments, as UTF-8; it stays valid until the writer's next
  // call.
  std::string_view Mondat(Panel panel, const Magyarazat& x, const std::string& szoveg, int m);
  std::string_view LepesMondata(Panel panel, const RogzitettLepes& l, const std::string& szoveg,
                                int m);
  // Empty where LepesAtugrasa gives nothing.
  std::string_view BiztosMondat(Panel panel, const RogzitettLepes& l,
                                const std::optional<Magyarazat>& athidalas,
                                const std::string& szoveg, const std::string& minta);
  std::string_view TeljesMondat(Panel panel, const RogzitettLepes& l,
                                const std::optional<Magyarazat>& athidalas,
                                const std::string& szoveg, const std::string& minta);

  // A text byte's name as Lathato gives it, in UTF-8.
  static std::string_view LathatoUtf8(unsigned char c);
  // Szorral(n) in UTF-8.
  static std::string SzorralUtf8(long long n);

 private:
  // The templates, one per sentence or part of one.
  enum Sablonfajta : std::uint8_t;

  // Bytes appended at the end; the string's size is the room, of which the
  // first n bytes are in use, so that appending never fills in the rest.
  struct Puffer {
    std::string t;
    std::size_t n = 0;
    // Room for kell more bytes at the end.
    char* Hely(std::size_t kell) {
      if (n + kell > t.size()) [[unlikely]]
        t.resize(std::max(2 * t.size(), n + kell + 512));
      return t.data() + n;
    }
    void Ir(std::string_view s) {
      Masol(Hely(s.size()), s.data(), s.size());
      n += s.size();
    }
    void IrSzam(long long v);
    std::string_view Nezet() const { return {t.data(), n}; }
    // n bytes from s to d. A sentence is made of short pieces, too short
    // for a call of memcpy to pay: these copy them in two overlapping moves.
    static void Masol(char* d, const char* s, std::size_t n) {
      if (n >= 8) {
        if (n > 16) {
          std::memcpy(d, s, n);
          return;
        }
        Ket<std::uint64_t>(d, s, n);
      } else if (n >= 4) {
        Ket<std::uint32_t>(d, s, n);
      } else if (n > 0) {
        d[0] = s[0];
        d[n / 2] = s[n / 2];
        d[n - 1] = s[n - 1];
      }
    }
    template <class W>
    static void Ket(char* d, const char* s, std::size_t n) {
      W a, b;
      std::memcpy(&a, s, sizeof a);
      std::memcpy(&b, s + n - sizeof b, sizeof b);
      std::memcpy(d, &a, sizeof a);
      std::memcpy(d + n - sizeof b, &b, sizeof b);
    }
  };

  // What fills a marker: text, or a number written in place, in Hungarian
  // perhaps with its instrumental ending (Szorral).
  struct Ertek {
    Ertek(std::string_view s) : szoveg(s) {}  // NOLINT: text converts
    Ertek(const Puffer& p) : szoveg(p.Nezet()) {}  // NOLINT
    static Ertek Szam(long long v, bool raggal = false) {
      Ertek e{std::string_view()};
      e.szam = v;
      e.fajta = raggal ? 2 : 1;
      return e;
    }
    std::string_view szoveg;
    long long szam = 0;
    std::uint8_t fajta = 0;  // 0 text, 1 number, 2 number with its ending
  };
  static Ertek Sz(long long v) { return Ertek::Szam(v); }
  // A translated template cut at its place markers (%1, %2 …).
  struct Sablon {
    bool kesz = false;
    std::string szoveg;  // UTF-8
    struct Darab {
      std::uint32_t kezd, hossz;  // literal text before the marker
      std::int32_t arg;           // the marker's rank among the template's numbers; -1: none
      std::uint32_t jelKezd, jelHossz;  // the marker itself, kept if no argument fills it
    };
    std::vector<Darab> darabok;
    std::vector<std::uint8_t> hanyszor;  // how many markers each rank has
  };
  const Sablon& Sablonja(Sablonfajta f) {
    Sablon& s = sablonok_[f];
    if (!s.kesz) [[unlikely]]
      Fordit(f);
    return s;
  }
  void Fordit(Sablonfajta f);
  // Appends template f with its markers filled, as QString::arg(args...)
  // fills them: the lowest marker number takes the first argument.
  void Kitolt(Puffer& ki, Sablonfajta f, std::initializer_list<Ertek> args);

  void MondatIde(Puffer& ki, Panel panel, const Magyarazat& x, const std::string& szoveg, int m);
  void Mondat1(Puffer& ki, Panel panel, const Magyarazat& x, const std::string& szoveg, int m);
  void LepesIde(Puffer& ki, Panel panel, const RogzitettLepes& l, const std::string& szoveg,
                int m);
  void BiztosIde(Puffer& ki, Panel panel, const RogzitettLepes& l,
                 const std::optional<Magyarazat>& athidalas, const std::string& szoveg,
                 const std::string& minta);
  void Tartomany(Puffer& ki, char nev, const Atugras& a);
  void KMPMondat(Puffer& ki, const Atugras& a);
  void BMMondat(Puffer& ki, const Atugras& a);
  std::string_view Kar(const std::string& s, std::int64_t p);
  std::string_view KarakterNeve(int c);

  std::vector<Sablon> sablonok_;
  bool magyar_;
  Puffer ki_;
  // Parts of a sentence made before it.
  Puffer resz_[2];
  std::optional<AtugrasMinta> atugrasMinta_;  // of the pattern last asked about
};

}  // namespace szk
