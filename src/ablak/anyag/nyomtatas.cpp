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

}  // namespace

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

  // The text as the pane shows it, its line breaks as breaks.
  const std::string& bajtok = sor.mm->Bajtok();
  QString szoveg = Dekodol(QByteArrayView(bajtok.data(), qsizetype(std::min<std::size_t>(bajtok.size(), kSzovegKorlat))));
  szoveg.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  h += QStringLiteral("<h3>%1</h3>").arg(tr("Szöveg").toHtmlEscaped());
  if (qsizetype(bajtok.size()) > kSzovegKorlat)
    h += Bekezdes(tr("A szöveg első %1 karaktere; teljes hossza %2 karakter.")
                      .arg(kSzovegKorlat)
                      .arg(qint64(bajtok.size())));
  h += QStringLiteral("<pre>%1</pre>").arg(szoveg.toHtmlEscaped());

  // The trace table, its rows as the explanation panel reads them.
  h += QStringLiteral("<h3>%1</h3>").arg(tr("Illesztések").toHtmlEscaped());
  IllesztesModell modell(vissza_);
  vissza_.Sorok(p);
  modell.Frissit(p);
  const int sorok = modell.rowCount();
  if (sorok == 0) {
    h += Bekezdes(tr("Még nincs illesztés: a Keress! indítja a keresést."));
  } else {
    if (sorok > kSorKorlat) h += Bekezdes(tr("Az első %1 illesztés; összesen %2.").arg(kSorKorlat).arg(sorok));
    h += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\"><tr>");
    for (int o = 0; o < modell.columnCount(); ++o)
      h += QStringLiteral("<th>%1</th>")
               .arg(modell.headerData(o, Qt::Horizontal, Qt::DisplayRole).toString().toHtmlEscaped());
    h += QStringLiteral("</tr>");
    for (int r = 0; r < std::min(sorok, kSorKorlat); ++r) {
      h += QStringLiteral("<tr>");
      for (int o = 0; o < modell.columnCount(); ++o)
        h += QStringLiteral("<td align=\"right\">%1</td>")
                 .arg(modell.data(modell.index(r, o), Qt::DisplayRole).toString().toHtmlEscaped());
      h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table>");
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
