/*
 * Turns the trace tool's argument words into NyomArgumentumok. Words travel through Qt as Latin-1,
 * one character per byte, so ArgumentumKi gives their bytes back unchanged, and single-dash words
 * are marked so QCommandLineParser takes them for positionals. The parser only gathers values and
 * positionals; NyomErtelmez walks the raw words itself so that faults surface in the order they
 * stand, every option's before any positional's.
 */
#include "argumentumok.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <map>

#include "szovegbe/nyelv.h"
#include "uzenet.h"

namespace szk {

namespace {

// Put before a word with one dash; no byte of an argument becomes it.
constexpr QChar kNemKapcsolo(0xe000);

constexpr const char* kRosszParancsszam = QT_TRANSLATE_NOOP(
    "szk::Nyom", "A --parancsok értéke 0 és 1000000 közötti egész szám legyen: %1");

std::int64_t Parancsok(const std::string& s) {
  std::int64_t v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Only a whole decimal in [0, kMaxParancs] passes: for "12x" from_chars stops before the x, "-1"
  // parses but is below 0, "+5" and "" fail outright, and a number past the int64 range gives an
  // error code.
  if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v < 0 || v > kMaxParancs)
    throw ArgumentumHiba(NyomUzenet(NyomSzoveg::tr(kRosszParancsszam), {s}));
  return v;
}

// A language the tool speaks, with the window's message for one it does not.
QString Nyelv(const std::string& v) {
  try {
    // The value is wrapped as a one-option command line with an empty program name, the form
    // ParancssoriNyelv reads; its NyelvHiba becomes ArgumentumHiba, the one type callers catch.
    return ParancssoriNyelv({QString(), QStringLiteral("--nyelv"), QString::fromStdString(v)}).value();
  } catch (const NyelvHiba& h) {
    throw ArgumentumHiba(h.what());
  }
}

}  // namespace

std::optional<QString> NyomNyelv(const std::vector<std::string>& args) {
  std::optional<QString> ki;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") break;
    // A later known --nyelv replaces an earlier one, while an unknown or valueless one leaves the
    // choice as it was, for NyomErtelmez to report.
    if (a == "--nyelv" && i + 1 < args.size()) {
      const QString v = QString::fromStdString(args[++i]);
      if (Nyelvek().contains(v)) ki = v;
    } else if (a == "--parancsok" || a == "--minta-fajl" || a == "--lecke") {
      // Skipping the value keeps a file literally named "--nyelv" from being taken for the option.
      ++i;  // its value, whatever it is
    }
  }
  return ki;
}

QString ArgumentumBe(const std::string& s) {
  const QString q = QString::fromLatin1(s.data(), qsizetype(s.size()));
  // Each byte becomes one character below U+0100, so toLatin1 restores it exactly and no byte can
  // equal kNemKapcsolo; neither a lone "-" nor a "--" word is marked.
  return s.size() > 1 && s[0] == '-' && s[1] != '-' ? kNemKapcsolo + q : q;
}

std::string ArgumentumKi(QString s) {
  if (s.startsWith(kNemKapcsolo)) s.remove(0, 1);
  return s.toLatin1().toStdString();
}

std::optional<NyomArgumentumok> NyomErtelmez(const std::vector<std::string>& args) {
  QCommandLineParser p;
  const QCommandLineOption sugo(QStringLiteral("help"));
  const QCommandLineOption miert(QStringLiteral("miert"));
  const QCommandLineOption tabla(QStringLiteral("tabla"));
  const QCommandLineOption mondatok(QStringLiteral("mondatok"));
  const QCommandLineOption nyelv(QStringLiteral("nyelv"), QString(), QStringLiteral("NYELV"));
  const QCommandLineOption parancsok(QStringLiteral("parancsok"), QString(), QStringLiteral("N"));
  const QCommandLineOption mintaFajl(QStringLiteral("minta-fajl"), QString(),
                                     QStringLiteral("FÁJL"));
  const QCommandLineOption lecke(QStringLiteral("lecke"), QString(), QStringLiteral("FÁJL"));
  const QList<QCommandLineOption> opciok{sugo, miert, tabla, mondatok, nyelv, parancsok, mintaFajl, lecke};
  p.addOptions(opciok);
  QStringList l{QStringLiteral("szovegkereses-nyom")};
  for (const std::string& a : args) l << ArgumentumBe(a);
  p.parse(l);  // its faults are found below, each where it stands

  // The option words before a lone "--" in their order, each value taken
  // from the parser, so that the first fault or the help, whichever stands
  // first, is what counts. An option that takes a value takes the next word,
  // whatever it is; "--name=value" is not this tool's form.
  NyomArgumentumok b;
  std::map<QString, qsizetype> hanyadik;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") break;
    if (a.size() <= 2 || !a.starts_with("--")) continue;
    // The name is converted as the parser's words were: "---x" leaves "-x", which gets the marker,
    // matches no option and is reported as unknown.
    const QString nev = ArgumentumBe(a.substr(2));
    const auto opcio = std::find_if(opciok.begin(), opciok.end(), [&](const auto& o) {
      return o.names().front() == nev;
    });
    if (a.find('=') != std::string::npos || opcio == opciok.end())
      throw ArgumentumHiba(NyomUzenet(NyomSzoveg::tr("Ismeretlen kapcsoló: %1"), {a}));
    if (nev == sugo.names().front()) return std::nullopt;
    if (nev == miert.names().front()) {
      b.miert = true;
      continue;
    }
    if (nev == tabla.names().front()) {
      b.tabla = true;
      continue;
    }
    if (nev == mondatok.names().front()) {
      b.mondatok = true;
      continue;
    }
    const QStringList ertekek = p.values(nev);
    // The nth occurrence of an option takes the parser's nth value of it, so every value of a
    // repeated option is checked and the last one kept; a final "--nyelv" gives n = 0 against an
    // empty list.
    const qsizetype n = hanyadik[nev]++;
    if (n >= ertekek.size())
      throw ArgumentumHiba(NyomUzenet(NyomSzoveg::tr("A(z) %1 után hiányzik az érték."), {a}));
    ++i;  // the value
    const std::string v = ArgumentumKi(ertekek[n]);
    if (nev == parancsok.names().front())
      b.parancsok = Parancsok(v);
    else if (nev == nyelv.names().front())
      b.nyelv = Nyelv(v);
    else if (nev == lecke.names().front())
      b.lecke = v;
    else
      b.mintaFajl = v;
  }

  const QStringList poz = p.positionalArguments();
  if (poz.isEmpty())
    throw ArgumentumHiba(NyomUzenet(NyomSzoveg::tr("Hiányzik az algoritmus (kmp vagy bm).")));
  const std::string algoritmus = ArgumentumKi(poz[0]);
  if (algoritmus == "kmp")
    b.panel = Panel::KMP;
  else if (algoritmus == "bm")
    b.panel = Panel::BM;
  else
    throw ArgumentumHiba(NyomUzenet(
        NyomSzoveg::tr("Ismeretlen algoritmus: %1 (kmp vagy bm lehet)."), {algoritmus}));
  // With --lecke no pattern and no text file follow the algorithm, so a second positional is
  // surplus; with --minta-fajl the next positional is the text file.
  qsizetype kov = 1;
  if (b.lecke && b.mintaFajl)
    throw ArgumentumHiba(
        NyomUzenet(NyomSzoveg::tr("A --lecke mellett nem adható meg --minta-fajl.")));
  if (!b.mintaFajl && !b.lecke) {
    if (kov >= poz.size()) throw ArgumentumHiba(NyomUzenet(NyomSzoveg::tr("Hiányzik a minta.")));
    b.minta = ArgumentumKi(poz[kov++]);
  }
  if (kov < poz.size() && !b.lecke) b.szovegFajl = ArgumentumKi(poz[kov++]);
  if (kov < poz.size())
    throw ArgumentumHiba(
        NyomUzenet(NyomSzoveg::tr("Fölösleges argumentum: %1"), {ArgumentumKi(poz[kov])}));
  return b;
}

}  // namespace szk
