#include "ablak/anyag/nyomtatas.h"

#include <QAction>
#include <QIODevice>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "ablak/magyarazat/magyarazo_tabla.h"
#include "ablak/mezok/memo.h"
#include "ablak/mezok/panelsor.h"
#include "ablak/mezok/tablacimke.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "szovegbe/kodlap.h"
#include "szovegbe/mentes.h"

namespace szk {

namespace {

// A handout stays a handout: a long text or record is cut, and the cut said.
constexpr qsizetype kSzovegKorlat = 20000;  // characters of the text
constexpr int kSorKorlat = 2000;            // rows of the trace table

QString Bekezdes(const QString& s) { return QStringLiteral("<p>%1</p>").arg(s.toHtmlEscaped()); }

// A command's rows side by side in two columns once they are this many:
// the table is narrow, the page wide.
constexpr int kKetHasab = 12;

// `szoveg` escaped for <pre>, CR LF, lone CR and lone LF each one break,
// the 0-based spans [tol, ig) marked.
QString Jelolve(const QString& szoveg, const std::vector<std::pair<qsizetype, qsizetype>>& jelek) {
  QString ki;
  ki.reserve(szoveg.size() + qsizetype(jelek.size()) * 60);
  std::size_t j = 0;
  bool benne = false;
  const auto jel = [&](qsizetype i) {
    while (j < jelek.size() && jelek[j].second <= i) {
      if (benne) ki += QStringLiteral("</span>");
      benne = false;
      ++j;
    }
    const bool kell = j < jelek.size() && jelek[j].first <= i;
    if (kell && !benne) ki += QStringLiteral("<span style=\"background-color:#ffd84d; font-weight:bold; text-decoration:underline\">");
    benne = kell;
  };
  for (qsizetype i = 0; i < szoveg.size(); ++i) {
    jel(i);
    const QChar c = szoveg[i];
    if (c == u'\r') {
      if (i + 1 < szoveg.size() && szoveg[i + 1] == u'\n') ++i;
      ki += u'\n';
    } else if (c == u'\n') {
      ki += u'\n';
    } else {
      ki += QString(c).toHtmlEscaped();
    }
  }
  if (benne) ki += QStringLiteral("</span>");
  return ki;
}

// Alike alignments in a row (as many comparisons, the same result and
// shift) are one row of the handout once there are this many: a search
// that slides by one for hundreds of alignments stays a page.
constexpr int kSorozat = 3;

// The printed rows of trace rows [tol, ig): each a run [first, end) of
// alike alignments, or a single one.
std::vector<std::pair<int, int>> Futamok(const IllesztesModell& modell, int tol, int ig) {
  const auto adat = [&](int r, int o) { return modell.data(modell.index(r, o), Qt::DisplayRole).toString(); };
  std::vector<std::pair<int, int>> ki;
  for (int r = tol; r < ig;) {
    int v = r + 1;
    while (v < ig && adat(r, 2) == adat(v, 2) && adat(r, 3) == adat(v, 3) && adat(r, 4) == adat(v, 4)) ++v;
    if (v - r < kSorozat) v = r + 1;
    ki.emplace_back(r, v);
    r = v;
  }
  return ki;
}

// One table of printed rows [tol, ig) of `futamok`; as wide as its column
// when it is one of two.
QString SorTabla(const IllesztesModell& modell, const std::vector<std::pair<int, int>>& futamok,
                 std::size_t tol, std::size_t ig, bool hasab = false) {
  QString h = QStringLiteral("<table%1 cellspacing=\"0\" cellpadding=\"1\" border=\"1\"><tr>")
                  .arg(hasab ? QStringLiteral(" width=\"100%\"") : QString());
  for (int o = 0; o < modell.columnCount(); ++o)
    h += QStringLiteral("<th>%1</th>")
             .arg(modell.headerData(o, Qt::Horizontal, Qt::DisplayRole).toString().toHtmlEscaped());
  h += QStringLiteral("</tr>");
  const auto adat = [&](int r, int o) { return modell.data(modell.index(r, o), Qt::DisplayRole).toString(); };
  for (std::size_t i = tol; i < ig; ++i) {
    const auto [r, v] = futamok[i];
    h += QStringLiteral("<tr>");
    if (v - r > 1) {
      // "#131–160, kezdet 132–161: 1 hasonlítás, eltérés (30×), +1"
      const QString cella = QStringLiteral("<td align=\"right\" bgcolor=\"#eeeeee\">%1</td>");
      h += cella.arg(QStringLiteral("%1–%2").arg(adat(r, 0), adat(v - 1, 0)).toHtmlEscaped());
      h += cella.arg(QStringLiteral("%1–%2").arg(adat(r, 1), adat(v - 1, 1)).toHtmlEscaped());
      h += cella.arg(adat(r, 2).toHtmlEscaped());
      h += cella.arg(Nyomtatas::tr("%1 (%2×)").arg(adat(r, 3)).arg(v - r).toHtmlEscaped());
      h += cella.arg(adat(r, 4).toHtmlEscaped());
    } else {
      for (int o = 0; o < modell.columnCount(); ++o)
        h += QStringLiteral("<td align=\"right\">%1</td>").arg(adat(r, o).toHtmlEscaped());
    }
    h += QStringLiteral("</tr>");
  }
  return h + QStringLiteral("</table>");
}

}  // namespace

// Every command runs until it finds an occurrence or the text ends: its
// rows end with a match, or are the last.
QString Nyomtatas::IllesztesTablak(const IllesztesModell& modell, const std::deque<IllesztesSor>& rekord,
                                   int sorok) const {
  QString h;
  int parancs = 0;
  for (int tol = 0; tol < sorok; ++parancs) {
    int ig = tol;
    while (ig < sorok && rekord[std::size_t(ig)].eredmeny != IllesztesSor::Talalat) ++ig;
    const bool talalt = ig < sorok;
    if (talalt) ++ig;
    const QString nev = parancs == 0 ? tr("Keress!") : tr("%1. Tovább!").arg(parancs);
    const QString mi = talalt ? tr("előfordulás a %1. helytől").arg(rekord[std::size_t(ig - 1)].kezdet)
                              : tr("nem talált előfordulást");
    h += QStringLiteral("<h4>%1 – %2 (%3)</h4>")
             .arg(nev.toHtmlEscaped(), mi.toHtmlEscaped(), tr("%n illesztés", nullptr, ig - tol).toHtmlEscaped());
    const std::vector<std::pair<int, int>> futamok = Futamok(modell, tol, ig);
    const std::size_t n = futamok.size();
    if (n >= std::size_t(kKetHasab)) {
      const std::size_t fel = (n + 1) / 2;
      h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td width=\"48%\" valign=\"top\">%1</td><td width=\"4%\"></td>"
                          "<td width=\"48%\" valign=\"top\">%2</td></tr></table>")
               .arg(SorTabla(modell, futamok, 0, fel, true), SorTabla(modell, futamok, fel, n, true));
    } else {
      h += SorTabla(modell, futamok, 0, n);
    }
    tol = ig;
  }
  return h;
}

// The occurrences the record found, as 0-based spans of the text: every
// place a matching alignment's steps highlighted, a bridge's break too.
std::vector<std::pair<qsizetype, qsizetype>> Nyomtatas::Talalatok(Panel p) const {
  std::vector<std::pair<qsizetype, qsizetype>> ki;
  const auto& sorok = vissza_.Sorok(p);
  const std::size_t n = vissza_.Meret(p);
  if (sorok.empty() || n == 0) return ki;
  // The rows count steps from the record's last clearing; the record may
  // have dropped its first ones since.
  const std::uint64_t eldobott = sorok.back().utolso + 1 - n;
  for (const IllesztesSor& r : sorok) {
    if (r.eredmeny != IllesztesSor::Talalat || r.elso < eldobott) continue;
    qsizetype tol = std::numeric_limits<qsizetype>::max(), ig = 0;
    for (std::uint64_t sz = r.elso; sz <= r.utolso; ++sz) {
      const RogzitettLepes l = vissza_.Lepes(p, std::size_t(sz - eldobott));
      if (l.hossz <= 0) continue;
      tol = std::min<qsizetype>(tol, l.start - 1);
      ig = std::max<qsizetype>(ig, qsizetype(l.start) - 1 + l.hossz);
    }
    if (tol < ig) ki.emplace_back(tol, ig);
  }
  std::sort(ki.begin(), ki.end());
  return ki;
}

Nyomtatas::Nyomtatas(QWidget* ablak, Visszajatszo& vissza, PanelSor& kmp, PanelSor& bm,
                     Magyarazott magyarazott)
    : QObject(ablak), ablak_(ablak), vissza_(vissza), sorok_{&kmp, &bm}, magyarazott_(std::move(magyarazott)) {
  acNyomtatas = new QAction(tr("&Nyomtatás…"), this);
  acNyomtatas->setObjectName(QStringLiteral("acNyomtatas"));
  acNyomtatas->setShortcut(QKeySequence::Print);
  acNyomtatas->setToolTip(
      tr("A keresés szövege, illesztései és két táblája nyomtatóra vagy PDF-fájlba"));
  ablak->addAction(acNyomtatas);
  connect(acNyomtatas, &QAction::triggered, this, &Nyomtatas::Parancs);
  connect(&vissza_, &Visszajatszo::lepesMutatva, this, [this](Panel p) { lepett_ = p; });
}

Panel Nyomtatas::Aktualis() const {
  if (magyarazott_)
    if (const std::optional<Panel> p = magyarazott_()) return *p;
  return lepett_;
}

QString Nyomtatas::Html(Panel p) {
  const bool kmp = p == Panel::KMP;
  PanelSor& sor = *sorok_[kmp ? 0 : 1];
  QString h = QStringLiteral("<h2>%1</h2>")
                  .arg((kmp ? tr("Szövegkeresések – a felső keresés (KMP)")
                            : tr("Szövegkeresések – az alsó keresés (Boyer–Moore)"))
                           .toHtmlEscaped());
  const std::string& minta = vissza_.RogzitettMinta(p);
  if (!minta.empty())
    h += Bekezdes(tr("Minta: %1 (m = %2)").arg(Dekodol(QByteArray::fromStdString(minta)), QString::number(minta.size())));
  h += Bekezdes(sor.lbHasDb->text());

  // The text as the pane shows it, its line breaks as breaks, the
  // occurrences found marked.
  const std::string& bajtok = sor.mm->Bajtok();
  const QString szoveg = Dekodol(QByteArrayView(bajtok.data(), qsizetype(std::min<std::size_t>(bajtok.size(), kSzovegKorlat))));
  h += QStringLiteral("<h3>%1</h3>").arg(tr("Szöveg").toHtmlEscaped());
  if (qsizetype(bajtok.size()) > kSzovegKorlat)
    h += Bekezdes(tr("A szöveg első %1 karaktere; teljes hossza %2 karakter.")
                      .arg(kSzovegKorlat)
                      .arg(qint64(bajtok.size())));
  const std::vector<std::pair<qsizetype, qsizetype>> talalatok = Talalatok(p);
  h += QStringLiteral("<pre>%1</pre>").arg(Jelolve(szoveg, talalatok));
  if (!talalatok.empty())
    h += Bekezdes(tr("Kiemelve: a keresés %n előfordulása, ahogy megtalálta.", nullptr, int(talalatok.size())));

  // The trace table, its rows as the explanation panel reads them, grouped
  // by the command that made them.
  h += QStringLiteral("<h3>%1</h3>").arg(tr("Illesztések").toHtmlEscaped());
  IllesztesModell modell(vissza_);
  const std::deque<IllesztesSor>& rekord = vissza_.Sorok(p);
  modell.Frissit(p);
  const int sorok = modell.rowCount();
  if (sorok == 0) {
    h += Bekezdes(tr("Még nincs illesztés: a Keress! indítja a keresést."));
  } else {
    if (sorok > kSorKorlat) h += Bekezdes(tr("Az első %1 illesztés; összesen %2.").arg(kSorKorlat).arg(sorok));
    h += IllesztesTablak(modell, rekord, std::min(sorok, kSorKorlat));
  }

  // Both shift tables as the labels show them, nothing emphasised.
  h += QStringLiteral("<h3>%1</h3>").arg(tr("KMPTabla").toHtmlEscaped());
  h += TeljesTabla(Panel::KMP, sorok_[0]->tablaCimke->Allapot(), 0);
  h += QStringLiteral("<h3>%1</h3>").arg(tr("BMTabla").toHtmlEscaped());
  h += TeljesTabla(Panel::BM, sorok_[1]->tablaCimke->Allapot(), kNincsKiemeles);
  return h;
}

bool Nyomtatas::Nyomtat(QPrinter& nyomtato) {
  QTextDocument d;
  const Panel p = Aktualis();
  const QString cim = p == Panel::KMP ? tr("Szövegkeresések – a felső keresés (KMP)")
                                      : tr("Szövegkeresések – az alsó keresés (Boyer–Moore)");
  d.setMetaInformation(QTextDocument::DocumentTitle, cim);
  nyomtato.setDocName(cim);
  nyomtato.setCreator(QStringLiteral("Szövegkeresések"));
  d.setHtml(Html(p));
  hiba_.clear();
  if (nyomtato.outputFormat() == QPrinter::PdfFormat) {
    // Laid out in memory with the printer's page and resolution, then
    // written as every file is: a failed write leaves an earlier file whole.
    try {
      FajltIr(nyomtato.outputFileName(), [&](QIODevice& ki) {
        QPdfWriter pdf(&ki);
        pdf.setPageLayout(nyomtato.pageLayout());
        pdf.setResolution(nyomtato.resolution());
        pdf.setTitle(cim);
        pdf.setCreator(QStringLiteral("Szövegkeresések"));
        d.print(&pdf);
        return true;
      });
      return true;
    } catch (const MentesiHiba& h) {
      hiba_ = h.uzenet();
      return false;
    }
  }
  d.print(&nyomtato);
  return nyomtato.printerState() != QPrinter::Error;
}

bool Nyomtatas::PdfMent(const QString& ut) {
  QPrinter nyomtato(QPrinter::HighResolution);
  nyomtato.setOutputFormat(QPrinter::PdfFormat);
  nyomtato.setOutputFileName(ut);
  return Nyomtat(nyomtato);
}

void Nyomtatas::Parancs() {
  QPrinter nyomtato(QPrinter::HighResolution);
  if (dialogusHelyett) {
    if (!dialogusHelyett(nyomtato)) return;
  } else {
    QPrintDialog d(&nyomtato, ablak_);
    d.setWindowTitle(tr("Nyomtatás"));
    if (d.exec() != QDialog::Accepted) return;
  }
  if (!Nyomtat(nyomtato))
    QMessageBox::warning(ablak_, ablak_->windowTitle(),
                         hiba_.isEmpty() ? tr("A nyomtatás sikertelen.") : hiba_);
}

}  // namespace szk
