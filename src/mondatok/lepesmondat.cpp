#include "mondatok/lepesmondat.h"

#include <QCoreApplication>
#include <QStringList>

#include "mondatok/magyarazatszoveg.h"

namespace szk {
namespace {

// The sentences' translation context, the panel's.
struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Magyarazat)
};

QString Szam(long long n) { return QString::number(n); }

// "k = 6", "k = 6, 7", "k = 6 … 9": the alignments passed over.
QString Tartomany(const char* nev, const Atugras& a) {
  const QString n = QLatin1String(nev);
  if (a.elso == a.utolso) return QStringLiteral("%1 = %2").arg(n, Szam(a.elso));
  if (a.elso + 1 == a.utolso) return QStringLiteral("%1 = %2, %3").arg(n, Szam(a.elso), Szam(a.utolso));
  return QStringLiteral("%1 = %2 … %3").arg(n, Szam(a.elso), Szam(a.utolso));
}

// At most three items; of more, the first two and the last.
QString Felsorol(const QStringList& t) {
  if (t.size() <= 3) return t.join(QStringLiteral("; "));
  return (t.mid(0, 2) << QStringLiteral("…") << t.last()).join(QStringLiteral("; "));
}

// Where the shift passes over alignments past the text's end too, the
// sentence that says so, after a blank; otherwise nothing.
QString Kilogo(const Atugras& a) {
  return a.kilog ? u' ' + T::tr("A többi kihagyott illesztés kilógna a szövegből.") : QString();
}

// A shift that passes over alignments past the text's end only.
QString CsakKilogo() {
  return T::tr("Az eltolás a szövegen belül nem hagy ki illesztést: a kihagyottak mind "
               "kilógnának a szövegből.");
}

QString KMPMondat(const Atugras& a) {
  if (a.Ures() && a.kilog) return CsakKilogo();
  if (a.Ures())
    return T::tr("Az eltolás nem hagy ki illesztést: a következő a szomszédos, k + 1 = %1.")
        .arg(Szam(a.kovetkezo));
  QStringList tetelek;
  for (const Kizaras& k : a.okok)
    tetelek << QStringLiteral("k = %1: P[%2] = %3 ≠ S[%4] = %5")
                   .arg(Szam(k.illesztes), Szam(k.i), Lathato(static_cast<unsigned char>(k.y)),
                        Szam(k.p), Lathato(static_cast<unsigned char>(k.x)));
  const QString fej = a.elso == a.utolso
                          ? T::tr("Kihagyott illesztés: %1; nem illeszkedhet, mert")
                          : T::tr("Kihagyott illesztések: %1; egyik sem illeszkedhet, mert");
  return fej.arg(Tartomany("k", a)) + u' ' +
         T::tr("a minta egy karaktere egy imént egyezett, vastag keretes szövegkarakter fölé "
               "kerülne, és eltér tőle (%1).")
             .arg(Felsorol(tetelek)) +
         Kilogo(a);
}

QString BMMondat(const Atugras& a) {
  if (a.Ures() && a.kilog) return CsakKilogo();
  if (a.Ures())
    return T::tr("Az eltolás nem hagy ki illesztést: a következő vége e + 1 = %1.")
        .arg(Szam(a.kovetkezo));
  const Kizaras& elso = a.okok.front();
  QStringList tetelek;
  for (const Kizaras& k : a.okok)
    tetelek << QStringLiteral("e = %1: P[%2] = %3")
                   .arg(Szam(k.illesztes), Szam(k.i), Lathato(static_cast<unsigned char>(k.y)));
  const QString fej = a.elso == a.utolso
                          ? T::tr("Kihagyott illesztés: %1; nem illeszkedhet, mert")
                          : T::tr("Kihagyott illesztések: %1; egyik sem illeszkedhet, mert");
  QString ok;
  if (a.jobbSzelso == 0)
    ok = T::tr("a szöveg %1. karaktere (%2, vastag keret) fölé a minta egy karaktere kerülne, "
               "%2 pedig nincs a mintában (%3).")
             .arg(Szam(elso.p), KarakterNeve(elso.x), Felsorol(tetelek));
  else
    ok = T::tr("a szöveg %1. karaktere (%2, vastag keret) fölé a minta %2 jobb szélső "
               "előfordulásától (%3. hely) jobbra eső karaktere kerülne, az pedig nem %2 (%4).")
             .arg(Szam(elso.p), KarakterNeve(elso.x), Szam(a.jobbSzelso), Felsorol(tetelek));
  return fej.arg(Tartomany("e", a)) + u' ' + ok + Kilogo(a);
}

}  // namespace

QString LepesMondata(Panel panel, const RogzitettLepes& l, const std::string& szoveg, int m) {
  QString mondat = Mondat(panel, l.lepes, szoveg, m);
  if (l.athidal) mondat += u' ' + Mondat(panel, *l.athidal, szoveg, m);
  if (l.eltol) mondat += u' ' + Mondat(panel, *l.eltol, szoveg, m);
  return mondat;
}

std::optional<Atugras> LepesAtugrasa(Panel panel, const RogzitettLepes& l,
                                     const std::optional<Magyarazat>& athidalas,
                                     const std::string& szoveg, const std::string& minta) {
  if (panel == Panel::KMP) {
    if (!l.eltol) return std::nullopt;
    return KMPAtugras(*l.eltol, athidalas ? &*athidalas : nullptr, minta, szoveg);
  }
  if (l.lepes.fajta == Esemeny::Atlep) return BMAtugras(l.lepes, minta, szoveg);
  if (l.eltol) return BMAtugras(*l.eltol, minta, szoveg);
  return std::nullopt;
}

QString BiztosMondat(Panel panel, const RogzitettLepes& l,
                     const std::optional<Magyarazat>& athidalas, const std::string& szoveg,
                     const std::string& minta) {
  const std::optional<Atugras> a = LepesAtugrasa(panel, l, athidalas, szoveg, minta);
  if (!a) return {};
  return panel == Panel::KMP ? KMPMondat(*a) : BMMondat(*a);
}

QString TeljesMondat(Panel panel, const RogzitettLepes& l,
                     const std::optional<Magyarazat>& athidalas, const std::string& szoveg,
                     const std::string& minta) {
  QString mondat = LepesMondata(panel, l, szoveg, int(minta.size()));
  const QString biztos = BiztosMondat(panel, l, athidalas, szoveg, minta);
  if (!biztos.isEmpty()) mondat += u' ' + biztos;
  return mondat;
}

}  // namespace szk
