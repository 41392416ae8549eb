// The two shift tables' builds, step by step: the one place where the loops
// of KMPTablaKeszit and BMTablaKeszit stand. Without an observer they only
// fill the table; with one, every event of the build is told to it as one
// TablaLepes, in the order it happens, so that a trace can print it and a
// window can record, show and replay it.
//
// Positions are 1-based pattern positions (1..m), bytes are codes 0..255.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace szk {

enum class TablaEsemeny : std::uint8_t {
  // Upper table, for I from m down to 1: entry I begins at T (1 for I = m,
  // else the value of entry I + 1). Numbers: I, T.
  KMPKezd,
  // Upper table: P[I] is compared with P[J], J = I + T <= m, where T is
  // entry I so far; egyenlo says whether they are the same byte. Counts as
  // one comparison of the build. Numbers: I, J, T, egyenlo.
  KMPHasonlit,
  // Upper table: the two differed, so entry I grows by one, to T.
  // Numbers: I, T.
  KMPNovel,
  // Upper table: entry I is final, T, because I + T > m or P[I] = P[I + T].
  // Numbers: I, T.
  KMPKesz,
  // Lower table, first: every entry set to M, the pattern's length.
  // Numbers: M.
  BMAlap,
  // Lower table: the entry of byte X set to 0; for "-" (45), CR (13) and LF
  // (10), in this order. Numbers: X.
  BMNulla,
  // Lower table, for I from m down to 1: the pattern's I-th byte X has entry
  // T, looked at before anything is written. Numbers: I, X, T.
  BMVizsgal,
  // Lower table, right after a BMVizsgal whose T still equals M: the entry
  // of byte X becomes V = M - I (I as in that BMVizsgal). Numbers: I, X, V.
  BMBeir,
};

// One event of a build: a plain value, to be kept, compared and replayed.
// A number the kind does not name is 0 (X: -1).
struct TablaLepes {
  TablaEsemeny fajta = TablaEsemeny::KMPKezd;
  std::int32_t I = 0;       // the pattern position the event is about
  std::int32_t J = 0;       // KMPHasonlit: the position compared with I
  std::int32_t T = 0;       // the entry: of position I (upper), of byte X (lower)
  std::int32_t M = 0;       // BMAlap: the pattern's length
  int X = -1;               // the byte: BMNulla, BMVizsgal, BMBeir
  std::int32_t V = 0;       // BMBeir: the value written
  bool egyenlo = false;     // KMPHasonlit: P[I] = P[J]

  friend bool operator==(const TablaLepes&, const TablaLepes&) = default;
};

// Told every event of a build.
class TablaFigyelo {
 public:
  virtual ~TablaFigyelo() = default;
  // Called once per event, in the order of the build, after the table holds
  // what the event says (a KMPNovel's T is already in the table, a BMBeir's
  // V too); the table is complete when the build returns.
  virtual void Lepes(const TablaLepes& l) = 0;
};

// Fills tabla[1..m] with the upper table for P (m = P.size() <= 65535;
// tabla must have more than m entries; index 0 and those above m are left alone):
// entry m is 1; entry i starts at entry i + 1 and grows while i + entry i
// <= m and P[i] differs from P[i + entry i]. Nothing for the empty pattern.
// Allocates nothing; reports each event to `figyelo` when given.
void KMPTablaEpit(std::span<std::uint16_t> tabla, std::string_view P,
                  TablaFigyelo* figyelo = nullptr);

// Fills all 256 entries of the lower table for P (m = P.size() <= 65535): m, then 0 for "-", CR and
// LF, then, from the pattern's end, m - i for each byte whose entry still
// holds m. Allocates nothing; reports each event to `figyelo` when given.
void BMTablaEpit(std::span<std::uint16_t, 256> tabla, std::string_view P,
                 TablaFigyelo* figyelo = nullptr);

}  // namespace szk
