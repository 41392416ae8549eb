// The shift tables as text: the label's one line cut around the emphasised
// entry, the whole table as a grid, and how a pattern character is shown.
#include "ablak/mezok/tablacimke.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ablak/alap/nagyito.h"
#include "szovegbe/kodlap.h"

namespace szk {
namespace {

struct Elem {
  QString szoveg;
  bool kiemelt;
};

// Joins the `db` items that `elem(i)` gives after `fej`. When they do not
// fit `szelesseg` pixels, shows the run around item `kozep` with an ellipsis
// for each cut end. Only the shown run is measured, so a long table costs
// no more than a short one.
template <typename F>
QString Osszerak(const QString& fej, int db, int kozep, F&& elem, const QFont& betu,
                 int szelesseg, bool vetites) {
  QFont kover = betu;
  kover.setBold(true);
  const QFontMetrics fm(betu), fk(kover);
  const auto szeles = [&](const Elem& e) {
    return (e.kiemelt ? fk : fm).horizontalAdvance(e.szoveg) + fm.horizontalAdvance(u' ');
  };
  const int pont = fm.horizontalAdvance(QStringLiteral(" …"));
  const int hely = szelesseg - fm.horizontalAdvance(fej);
  int tol = std::clamp(kozep, 0, std::max(0, db - 1)), ig = tol;  // shown: tol..ig
  const int kozepe = tol;
  int foglalt = db > 0 ? szeles(elem(tol)) : 0;
  for (bool halad = db > 0; halad;) {
    halad = false;
    for (const bool jobbra : {true, false}) {
      const int i = jobbra ? ig + 1 : tol - 1;
      if (i < 0 || i >= db) continue;
      const int w = szeles(elem(i));
      const int ujTol = jobbra ? tol : i, ujIg = jobbra ? i : ig;
      if (foglalt + w + (ujTol > 0 ? pont : 0) + (ujIg < db - 1 ? pont : 0) > hely) continue;
      foglalt += w;
      tol = ujTol;
      ig = ujIg;
      halad = true;
    }
  }
  const auto html = [&](int tol, int ig) {
    QString ki = fej.toHtmlEscaped();
    if (tol > 0) ki += QStringLiteral(" …");
    for (int i = tol; db > 0 && i <= ig; ++i) {
      const Elem e = elem(i);
      ki += u' ';
      // For a projector darker, and underlined beside the colour.
      const QString kiemeles = vetites ? QStringLiteral("<b style=\"color:#700000;text-decoration:underline\">%1</b>")
                                       : QStringLiteral("<b style=\"color:#b00000\">%1</b>");
      ki += e.kiemelt ? kiemeles.arg(e.szoveg.toHtmlEscaped()) : e.szoveg.toHtmlEscaped();
    }
    if (ig < db - 1) ki += QStringLiteral(" …");
    return QStringLiteral("<span style=\"white-space:pre\">%1</span>").arg(ki);
  };
  // The sum of advances can fall short of the laid-out rich text (kerning,
  // the bold face's own metrics): the line is measured as the label lays
  // it out, and trimmed from the end farther from the emphasis until it fits.
  QTextDocument dok;
  dok.setDefaultFont(betu);
  dok.setDocumentMargin(0);
  for (;;) {
    QString ki = html(tol, ig);
    dok.setHtml(ki);
    if (dok.idealWidth() <= szelesseg || tol >= ig) return ki;
    if (ig - kozepe >= kozepe - tol)
      --ig;
    else
      ++tol;
  }
}

}  // namespace

namespace {

// The labels' texts, in their own translation context.
struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Tablacimke)
};

// The label's head: the table's name, and whose it is once the pattern
// field no longer holds its pattern.
QString Fej(const char* nev, const Tabla& t) {
  if (!t.regi) return T::tr(nev);
  QString minta = Dekodol(QByteArray::fromStdString(t.minta));
  if (minta.size() > 7) minta = minta.left(6) + u'…';
  return T::tr(nev).chopped(1) + u' ' + T::tr("(előző minta: %1):").arg(minta);
}

}  // namespace

std::vector<unsigned char> BMKarakterek(const std::string& minta) {
  std::vector<unsigned char> kar;
  bool volt[256] = {};
  for (const char ch : minta) {
    const auto c = static_cast<unsigned char>(ch);
    if (!volt[c]) kar.push_back(c);
    volt[c] = true;
  }
  for (const unsigned char c : {'-', '\r', '\n'})
    if (!volt[c]) kar.push_back(c);
  return kar;
}

namespace {

// Whether label item `elem` is shown as "?".
bool Rejtett(const Tabla& t, int elem) {
  return std::size_t(elem) < t.rejtett.size() && t.rejtett[std::size_t(elem)];
}

// Whether the emphasis `kiemelt` falls on the lower table's rest.
bool TobbiKiemelt(const std::vector<unsigned char>& kar, int kiemelt) {
  if (kiemelt == -1) return true;
  return kiemelt >= 0 && std::find(kar.begin(), kar.end(), kiemelt) == kar.end();
}

}  // namespace

QString KMPTablaSzoveg(const Tabla& t, int kiemelt, const QFont& betu, int szelesseg, bool vetites) {
  const int m = int(t.ertekek.size());
  return Osszerak(
      Fej(QT_TRANSLATE_NOOP("szk::Tablacimke", "KMPTabla:"), t), m, kiemelt > 0 ? kiemelt - 1 : 0,
      [&](int i) {
        return Elem{Rejtett(t, i) ? QStringLiteral("?") : QString::number(t.ertekek[std::size_t(i)]),
                    i + 1 == kiemelt};
      },
      betu, szelesseg, vetites);
}

QString BMTablaSzoveg(const Tabla& t, int kiemelt, const QFont& betu, int szelesseg, bool vetites) {
  const std::vector<unsigned char> kar = BMKarakterek(t.minta);
  const bool tobbi = TobbiKiemelt(kar, kiemelt);
  const int db = int(kar.size()) + 1;
  int kozep = tobbi ? db - 1 : 0;
  for (int i = 0; i < int(kar.size()); ++i)
    if (kar[std::size_t(i)] == kiemelt) kozep = i;
  return Osszerak(
      Fej(QT_TRANSLATE_NOOP("szk::Tablacimke", "BMTabla:"), t), db, kozep,
      [&](int i) {
        if (i == db - 1)
          return Elem{T::tr("többi:%1").arg(Rejtett(t, i) ? QStringLiteral("?") : QString::number(t.minta.size())),
                      tobbi};
        const unsigned char c = kar[std::size_t(i)];
        return Elem{QStringLiteral("%1:%2").arg(Lathato(c),
                                                Rejtett(t, i) ? QStringLiteral("?") : QString::number(t.ertekek[c])),
                    c == kiemelt};
      },
      betu, szelesseg, vetites);
}

QString TeljesTabla(Panel panel, const Tabla& t, int kiemelt) {
  if (!t.epult) return T::tr("Még nincs tábla: a Keress! építi fel.");
  struct Oszlop {
    QString fej, ertek;
    bool kiemelt;
  };
  std::vector<Oszlop> o;
  QString sorFej, sorErtek;
  if (panel == Panel::KMP) {
    sorFej = T::tr("i, P[i]");
    sorErtek = T::tr("KMPTabla[i]");
    for (std::size_t i = 0; i < t.ertekek.size(); ++i)
      o.push_back({QStringLiteral("%1 %2").arg(i + 1).arg(
                       Lathato(static_cast<unsigned char>(t.minta[i]))),
                   Rejtett(t, int(i)) ? QStringLiteral("?") : QString::number(t.ertekek[i]),
                   int(i) + 1 == kiemelt});
  } else {
    sorFej = T::tr("karakter");
    sorErtek = T::tr("BMTabla");
    const std::vector<unsigned char> kar = BMKarakterek(t.minta);
    for (const unsigned char c : kar)
      o.push_back({Lathato(c), Rejtett(t, int(o.size())) ? QStringLiteral("?") : QString::number(t.ertekek[c]),
                   c == kiemelt});
    o.push_back({T::tr("többi"), Rejtett(t, int(o.size())) ? QStringLiteral("?") : QString::number(t.minta.size()),
                 TobbiKiemelt(kar, kiemelt)});
  }
  constexpr std::size_t kSor = 10;  // columns a block
  QString h;
  if (t.regi)
    h += QStringLiteral("<p><i>%1</i></p>")
             .arg(T::tr("A mintamező azóta megváltozott: ez a tábla az előző mintáé, a következő "
                     "Keress! építi újra.")
                      .toHtmlEscaped());
  h += QStringLiteral("<p>%1</p>")
           .arg(T::tr("Minta: %1 (m = %2)")
                    .arg(Dekodol(QByteArray::fromStdString(t.minta)))
                    .arg(t.minta.size())
                    .toHtmlEscaped());
  h += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\">");
  const auto cella = [](const Oszlop& x, const QString& s) {
    return x.kiemelt ? QStringLiteral("<td align=\"center\" bgcolor=\"#ffe08a\"><b>▶ %1</b></td>")
                           .arg(s.toHtmlEscaped())
                     : QStringLiteral("<td align=\"center\">%1</td>").arg(s.toHtmlEscaped());
  };
  for (std::size_t b = 0; b < o.size(); b += kSor) {
    QString f = QStringLiteral("<tr><th align=\"left\">%1</th>").arg(sorFej.toHtmlEscaped());
    QString e = QStringLiteral("<tr><th align=\"left\">%1</th>").arg(sorErtek.toHtmlEscaped());
    for (std::size_t i = b; i < std::min(o.size(), b + kSor); ++i) {
      f += cella(o[i], o[i].fej);
      e += cella(o[i], o[i].ertek);
    }
    h += f + QStringLiteral("</tr>") + e + QStringLiteral("</tr>");
  }
  return h + QStringLiteral("</table>");
}

int LepesKiemeltje(Panel panel, const RogzitettLepes& l) {
  if (!l.eltol) return l.kiemelt;
  if (panel == Panel::KMP) return l.eltol->J;
  return l.eltol->X < 0 ? -1 : l.eltol->X;
}

}  // namespace szk
