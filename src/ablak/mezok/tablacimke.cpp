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

#include "ablak/alap/festeskorlat.h"
#include "ablak/alap/nagyito.h"
#include "ablak/alap/ritkito.h"
#include "ablak/alap/vetites.h"
#include "szovegbe/kodlap.h"

namespace szk {
namespace {

struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Tablacimke)
};

}  // namespace

// --- TablaCimke --------------------------------------------------------------

TablaCimke::TablaCimke(QLabel* cimke, Panel panel)
    : QObject(cimke), lbTabla(cimke), panel_(panel) {
  lbTabla->setTextFormat(Qt::RichText);
  const QRect r = lbTabla->geometry();  // as designed, beside it the free strip
  btTeljes = new QToolButton(lbTabla->parentWidget());
  btTeljes->setObjectName(lbTabla->objectName() + QStringLiteral("Teljes"));
  btTeljes->setText(QStringLiteral("⋯"));
  btTeljes->setToolTip(T::tr("A teljes tábla, minden bejegyzéssel"));
  btTeljes->setAccessibleName(T::tr("A teljes tábla"));
  btTeljes->setAutoRaise(true);
  Hely(btTeljes, r.x() + r.width() + 2, r.y(), 16, r.height());
  connect(btTeljes, &QToolButton::clicked, this, [this] {
    QWidget* n = Nezet();
    n->show();
    if (epites_) Frissit();  // a build fills the view only while it is open
    n->raise();
    n->activateWindow();
  });
  // The view is a window of its own: it goes when the main window closes.
  lbTabla->window()->installEventFilter(this);
}

TablaCimke::~TablaCimke() = default;

bool TablaCimke::eventFilter(QObject* o, QEvent* e) {
  if (nezet_ && o == lbTabla->window() && (e->type() == QEvent::Close || e->type() == QEvent::Hide))
    nezet_->hide();
  return QObject::eventFilter(o, e);
}

QWidget* TablaCimke::Nezet() {
  if (!nezet_) {
    nezet_ = std::make_unique<QWidget>(nullptr, Qt::Window);
    nezet_->setAttribute(Qt::WA_QuitOnClose, false);
    nezet_->setObjectName(lbTabla->objectName() + QStringLiteral("Nezet"));
    nezet_->setWindowTitle(panel_ == Panel::KMP ? T::tr("KMPTabla – a teljes tábla")
                                                : T::tr("BMTabla – a teljes tábla"));
    auto* l = new QVBoxLayout(nezet_.get());
    nezetSzoveg_ = new QTextBrowser(nezet_.get());
    nezetSzoveg_->setObjectName(QStringLiteral("tbTabla"));
    QFont f = nezetSzoveg_->font();
    f.setPixelSize(N(lbTabla, 14));
    nezetSzoveg_->setFont(f);
    l->addWidget(nezetSzoveg_);
    nezet_->resize(N(lbTabla, 520), N(lbTabla, 300));
    Frissit();
  }
  return nezet_.get();
}

void TablaCimke::Epult(const std::string& minta, std::vector<std::uint16_t> ertekek) {
  tabla_.epult = true;
  tabla_.regi = false;
  tabla_.rejtett.clear();
  tabla_.minta = minta;
  tabla_.ertekek = std::move(ertekek);
  kiemelt_ = kNincsKiemeles;
  megjegyzes_.clear();
  Frissit();
}

void TablaCimke::Kiemel(int bejegyzes, bool siet) {
  // A shift of a command whose table a nested start replaced may name an
  // entry the shown table lacks: then nothing is emphasised.
  if (panel_ == Panel::KMP && bejegyzes > int(tabla_.ertekek.size())) bejegyzes = kNincsKiemeles;
  // Built with font metrics, so only when what it shows changes: most
  // shifts of a search read the entry the last one read.
  if (bejegyzes == kiemelt_ && megjegyzes_.isEmpty()) return;
  kiemelt_ = bejegyzes;
  megjegyzes_.clear();
  siet ? FestesElott() : Frissit();
}

void TablaCimke::MintaValtozott() {
  if (!tabla_.epult || tabla_.regi) return;
  tabla_.regi = true;
  Frissit();
}

void TablaCimke::Rejt(std::vector<bool> rejtett) {
  tabla_.rejtett = std::move(rejtett);
  Frissit();
}

void TablaCimke::Megjegyez(const QString& szoveg) {
  megjegyzes_ = szoveg;
  Frissit();
}

void TablaCimke::EpitesMutat(std::vector<std::uint16_t> ertekek, std::vector<bool> rejtett, int kiemelt,
                             bool siet) {
  epites_ = Epites{std::move(ertekek), std::move(rejtett), kiemelt};
  megjegyzes_.clear();
  siet ? FestesElott() : Frissit();
}

void TablaCimke::EpitesVege() {
  if (!epites_) return;
  epites_.reset();
  Frissit();
}

void TablaCimke::FestesElott() {
  if (!ritkito_) {
    FestesKorlat* k = FestesKorlat::Ablake(lbTabla);
    if (!k) return Rajzol();  // a label of no limited window: every change at once
    ritkito_ = new Ritkito(lbTabla, [this] { Rajzol(); });
    k->Elotte(this, [this] { Frissen(); });
  }
  ritkito_->Valtozott(true);
}

void TablaCimke::Frissen() {
  if (ritkito_) ritkito_->Most();
}

void TablaCimke::Frissit() {
  // Anything waiting is drawn with this.
  if (ritkito_) return ritkito_->Valtozott(false);
  Rajzol();
}

void TablaCimke::Rajzol() {
  if (!megjegyzes_.isEmpty()) {
    lbTabla->setText(megjegyzes_.toHtmlEscaped());
    return;
  }
  if (!tabla_.epult) return;
  // A build in progress shows its own entries over the table's.
  Tabla epulo;
  if (epites_) {
    epulo = tabla_;
    epulo.ertekek = epites_->ertekek;
    epulo.rejtett = epites_->rejtett;
  }
  const Tabla& t = epites_ ? epulo : tabla_;
  const int kiemelt = epites_ ? epites_->kiemelt : kiemelt_;
  const int k = panel_ == Panel::KMP ? std::max(kiemelt, 0) : kiemelt;
  const bool vetites = Vetitve(lbTabla);
  lbTabla->setText(panel_ == Panel::KMP
                       ? KMPTablaSzoveg(t, k, lbTabla->font(), lbTabla->width(), vetites)
                       : BMTablaSzoveg(t, k, lbTabla->font(), lbTabla->width(), vetites));
  if (epites_) {
    // A build step: the hint would give away the entries still to come, and
    // the whole table costs as much as the pattern is long at every step;
    // the full view, when open, follows the build.
    lbTabla->setToolTip(T::tr("A tábla épül; a teljes tábla a ⋯ gombbal látszik."));
    if (nezetSzoveg_ && nezet_->isVisible()) nezetSzoveg_->setHtml(TeljesTabla(panel_, t, k));
    return;
  }
  // The whole table as the hint, so that a cut line still shows every entry.
  const QString teljes = TeljesTabla(panel_, t, k);
  lbTabla->setToolTip(teljes);
  if (nezetSzoveg_) nezetSzoveg_->setHtml(teljes);
}

}  // namespace szk
