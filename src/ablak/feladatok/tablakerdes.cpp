/*
 * Turns a table build's recorded events into fill-in questions and their explanations.
 * TablaKerdesek runs the KMP or BM table builder with a Gyujto observer that stores every
 * TablaLepes, then walks the stored events. For KMP, each KMPKesz closes one entry's question, and
 * that question's sentences are the ones since the preceding KMPKezd. For BM there is one question
 * per distinct byte named by a BMVizsgal, in the order first met, then a final question for all
 * other bytes. TablaLepesMondat renders one event as a translated sentence, and the local helpers
 * draw a monospace picture when the pattern is at most kKepHossz bytes.
 */
#include "ablak/feladatok/tablakerdes.h"

#include <QCoreApplication>
#include <algorithm>

#include "ablak/mezok/tablacimke.h"

namespace szk {
namespace {

// T only gives these free functions a tr() under the szk::TablaKerdes translation context.
struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::TablaKerdes)
};

// Collects a build's events.
struct Gyujto : TablaFigyelo {
  std::vector<TablaLepes> lepesek;
  void Lepes(const TablaLepes& l) override { lepesek.push_back(l); }
};

// The position i is 1-based, as in the sentences' P[i], so i = 1 reads P[0]; i must lie in
// 1..P.size().
QString Kar(const std::string& P, int i) { return Lathato(static_cast<unsigned char>(P[std::size_t(i - 1)])); }

// A row of the picture: the pattern's characters in columns, `eltol`
// columns to the right.
QString Sor(const std::string& P, int eltol, int szeles) {
  // The row starts with eltol*szeles spaces, so each shift moves the pattern one whole column;
  // e.g. eltol 2, szeles 2 gives 4 leading spaces.
  QString s(eltol * szeles, u' ');
  for (int i = 1; i <= int(P.size()); ++i) s += Kar(P, i).leftJustified(szeles, u' ');
  return s;
}

QString Kep(const QStringList& sorok) {
  // The lines are escaped only after joining, and the pre keeps the padded columns aligned.
  return QStringLiteral("<pre style=\"margin:0\">%1</pre>").arg(sorok.join(u'\n').toHtmlEscaped());
}

int Szeles(const std::string& P) {
  int w = 1;
  // The column width is the widest rendering of any pattern character, at least 1, plus one space
  // of gap; if every rendering is one character, w is 2.
  for (int i = 1; i <= int(P.size()); ++i) w = std::max<int>(w, int(Kar(P, i).size()));
  return w + 1;
}

}  // namespace

QString TablaLepesMondat(const TablaLepes& l, const std::string& P) {
  const int m = int(P.size());
  switch (l.fajta) {
    case TablaEsemeny::KMPKezd:
      // At I == m there is no KMPTabla[m+1] to copy, so the start value is 1; otherwise the entry
      // starts from the next one's value.
      return l.I == m ? T::tr("KMPTabla[%1] induló értéke 1 (az utolsó bejegyzés).").arg(l.I)
                      : T::tr("KMPTabla[%1] induló értéke %2, KMPTabla[%3] értéke.")
                            .arg(l.I)
                            .arg(l.T)
                            .arg(l.I + 1);
    case TablaEsemeny::KMPHasonlit:
      return (l.egyenlo ? T::tr("P[%1] = %2 és P[%3] = %4 egyezik.") : T::tr("P[%1] = %2 és P[%3] = %4 eltér."))
          .arg(l.I)
          .arg(Kar(P, l.I))
          .arg(l.J)
          .arg(Kar(P, l.J));
    case TablaEsemeny::KMPNovel: return T::tr("Ezért KMPTabla[%1] eggyel nő: %2.").arg(l.I).arg(l.T);
    case TablaEsemeny::KMPKesz:
      // The reason given depends on whether I+T runs past m; e.g. m = 5, I = 3, T = 3 gives 6 > 5,
      // the past-the-end sentence.
      return (l.I + l.T > m ? T::tr("KMPTabla[%1] = %2 végleges: %1 + %2 > m = %3.").arg(l.I).arg(l.T).arg(m)
                            : T::tr("KMPTabla[%1] = %2 végleges: P[%1] = P[%3].")
                                  .arg(l.I)
                                  .arg(l.T)
                                  .arg(l.I + l.T));
    case TablaEsemeny::BMAlap: return T::tr("Minden bejegyzés m = %1 lesz.").arg(l.M);
    case TablaEsemeny::BMNulla:
      return T::tr("BMTabla[%1] = 0: a kötőjelnél, CR-nél és LF-nél mindig 0.")
          .arg(Lathato(static_cast<unsigned char>(l.X)));
    case TablaEsemeny::BMVizsgal:
      return T::tr("A minta %1. karaktere %2, a bejegyzése most %3.")
          .arg(l.I)
          .arg(Lathato(static_cast<unsigned char>(l.X)))
          .arg(l.T);
    case TablaEsemeny::BMBeir:
      return T::tr("Ez még m, ezért BMTabla[%1] = m − %2 = %3.")
          .arg(Lathato(static_cast<unsigned char>(l.X)))
          .arg(l.I)
          .arg(l.V);
  }
  // Reached only if fajta holds a value that no case names; the sentence is then empty.
  return {};
}

namespace {
constexpr int kKepHossz = 80;  // the longest pattern a question pictures
}  // namespace

std::vector<TablaKerdes> TablaKerdesek(Panel panel, const std::string& P) {
  std::vector<TablaKerdes> ki;
  const int m = int(P.size());
  // An empty pattern gives no questions and runs no builder.
  if (m == 0) return ki;
  Gyujto gy;
  const int w = Szeles(P);
  // Every question's picture is built before the first is asked, each as
  // wide as the pattern: beyond what the strip can show they are left out,
  // and a long pattern costs no more than its sentences.
  const bool kepes = m <= kKepHossz;
  if (panel == Panel::KMP) {
    std::vector<std::uint16_t> tabla(std::size_t(m) + 1);
    KMPTablaEpit(tabla, P, &gy);
    TablaKerdes k;
    QStringList mondatok;
    for (const TablaLepes& l : gy.lepesek) {
      // An entry's events run from its KMPKezd to its KMPKesz, so clearing here leaves only that
      // entry's sentences when KMPKesz closes its question.
      if (l.fajta == TablaEsemeny::KMPKezd) mondatok.clear();
      mondatok << TablaLepesMondat(l, P);
      if (l.fajta != TablaEsemeny::KMPKesz) continue;
      // The picture: the pattern against itself shifted by the entry, the
      // pair that ends the build of the entry marked.
      QString kep;
      if (kepes) {
        // The mark sits at column I-1+T, under the shifted copy's P[I] and the top row's P[I+T];
        // e.g. I = 2, T = 3, w = 2 puts it after 8 spaces while the i arrow gets 2.
        QString jel(std::size_t(l.I - 1 + l.T) * std::size_t(w), u' ');
        jel += l.I + l.T > m ? T::tr("(a minta vége után)") : QStringLiteral("✓");
        QString jelI(std::size_t(l.I - 1) * std::size_t(w), u' ');
        jelI += QStringLiteral("↑ i = %1").arg(l.I);
        kep = Kep({Sor(P, 0, w), jelI, Sor(P, l.T, w), jel});
      }
      // The question fills label item I-1 and expects T; only the sentences are escaped here,
      // because Kep has already escaped the picture.
      ki.push_back({T::tr("KMPTabla[%1] = ?").arg(l.I), l.T, l.I - 1, mondatok.join(u' ').toHtmlEscaped() + kep});
    }
    return ki;
  }
  std::array<std::uint16_t, 256> tabla{};
  BMTablaEpit(tabla, P, &gy);
  const std::vector<unsigned char> elemek = BMKarakterek(P);
  QString alap;
  std::vector<int> sorrend;  // bytes in the build's order, from the end
  for (const TablaLepes& l : gy.lepesek) {
    if (l.fajta == TablaEsemeny::BMAlap) alap = TablaLepesMondat(l, P);
    // A byte gets its own question only if some BMVizsgal names it; the find keeps each byte to
    // one question.
    if (l.fajta == TablaEsemeny::BMVizsgal && std::find(sorrend.begin(), sorrend.end(), l.X) == sorrend.end())
      sorrend.push_back(l.X);
  }
  for (const int x : sorrend) {
    QStringList mondatok{alap};
    int utolso = 0;  // the rightmost occurrence
    for (const TablaLepes& l : gy.lepesek) {
      const bool rola = l.X == x && (l.fajta == TablaEsemeny::BMNulla || l.fajta == TablaEsemeny::BMVizsgal ||
                                      l.fajta == TablaEsemeny::BMBeir);
      if (!rola) continue;
      mondatok << TablaLepesMondat(l, P);
      // Only the first BMVizsgal for x sets utolso, which the arrow then labels m − utolso; e.g. m
      // = 6, utolso = 4 gives "m − 4 = 2" under column 3.
      if (l.fajta == TablaEsemeny::BMVizsgal && utolso == 0) utolso = l.I;
    }
    QString kep;
    if (kepes) {
      QString jel(std::size_t(std::max(0, utolso - 1)) * std::size_t(w), u' ');
      jel += QStringLiteral("↑ m − %1 = %2").arg(utolso).arg(m - utolso);
      kep = Kep({Sor(P, 0, w), jel});
    }
    // The label item is the byte's index in BMKarakterek(P), matching the size()+1 items that
    // TablaEpult hides.
    const auto hol = std::find(elemek.begin(), elemek.end(), static_cast<unsigned char>(x));
    ki.push_back({T::tr("BMTabla[%1] = ?").arg(Lathato(static_cast<unsigned char>(x))), tabla[std::size_t(x)],
                  int(hol - elemek.begin()), mondatok.join(u' ').toHtmlEscaped() + kep});
  }
  // Bytes absent from the pattern keep the base value m, so the last question expects m on the
  // item after every listed byte; it has no picture.
  ki.push_back({T::tr("többi = ?"), m, int(elemek.size()),
                (alap + u' ' + T::tr("A mintában nem szereplő karakter bejegyzését semmi sem írja át."))
                    .toHtmlEscaped()});
  return ki;
}

}  // namespace szk
