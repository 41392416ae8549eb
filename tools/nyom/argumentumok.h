// The trace's command line (everything but the "kiserlet" command), read by
// Qt's QCommandLineParser.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QString>

#include "kereses/kijelzo.h"

namespace szk {

// A wrong argument, with its message in the interface language.
struct ArgumentumHiba : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The most commands --parancsok may ask for.
inline constexpr std::int64_t kMaxParancs = 1000000;

struct NyomArgumentumok {
  Panel panel = Panel::KMP;
  std::optional<std::int64_t> parancsok;
  bool miert = false;
  bool tabla = false;
  bool mondatok = false;                   // each step's sentence too
  std::optional<QString> nyelv;            // --nyelv, a language the tool speaks
  std::optional<std::string> minta;        // from the command line, UTF-8
  std::optional<std::string> mintaFajl;
  std::optional<std::string> szovegFajl;   // nothing or "-": standard input
  // A lesson file: its pattern over the chosen pane's text, instead of a
  // pattern and a text file.
  std::optional<std::string> lecke;
};

// Reads the arguments after the program's name. Returns nothing when --help
// stands before every fault; throws ArgumentumHiba for the first fault
// otherwise, the options' faults in the order they stand, then those of the
// words that are no options.
std::optional<NyomArgumentumok> NyomErtelmez(const std::vector<std::string>& args);

// The language of the last `--nyelv CODE` among the options (before a lone
// "--"), when the tool speaks it: chosen before the arguments are read, so
// that their faults and the help are told in it. A wrong one is left to
// NyomErtelmez.
std::optional<QString> NyomNyelv(const std::vector<std::string>& args);

// An argument's bytes one for one as characters, for the parser, and back:
// a file name need not be valid text in any encoding. A word with one dash
// ("-x") is marked so that the parser takes it for no option: only "--"
// words are options here, as "-" is the standard input.
QString ArgumentumBe(const std::string& s);
std::string ArgumentumKi(QString s);

}  // namespace szk
