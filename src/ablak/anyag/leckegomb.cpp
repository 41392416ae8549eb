/*
 * Builds the "Példák" and "Lecke" menu buttons in the window's title corner and routes their
 * actions (examples, opening, saving, GIFT quiz export, random text) through Vedett into Betolt,
 * Megnyit, Ment and KvizMent. Betolt is the one path by which a lesson reaches the window: it
 * fills the pattern, panes, tempo and question mode, records the lesson in nyitott_, ut_ and
 * nyitva_, retitles the window and shows the strip. Jelenlegi reads the same controls back for
 * saving. SzovegCserelt watches both panes and drops the title and note once both were replaced,
 * with betoltes_ keeping Betolt's own pane writes from counting.
 */
#include "ablak/anyag/leckegomb.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "eredmeny/gift.h"
#include "eredmeny/iras.h"
#include <QSlider>
#include <QToolButton>

#include "ablak/alap/alkalmazas.h"
#include "ablak/anyag/betolto.h"
#include "ablak/feladatok/gyakorlasablak.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/anyag/leckesav.h"
#include "ablak/mezok/memo.h"
#include "ablak/alap/nagyito.h"
#include "ablak/anyag/veletlen_dialogus.h"
#include "peldak/peldak.h"
#include "szovegbe/betoltes.h"
#include "szovegbe/fajlnev.h"
#include "szovegbe/kodlap.h"

namespace szk {
namespace {

// Gives this file's texts the szk::TfmTalalo translation context.
struct Ablak {
  Q_DECLARE_TR_FUNCTIONS(szk::TfmTalalo)
};

constexpr int kTempoLepes = 100;  // ms a step of the tempo slider
// The two buttons' designed places in the title's right corner.
constexpr int kPeldakX = 526, kPeldakW = 72, kLeckeX = 600, kLeckeW = 55, kAblakW = 660;

// A button that opens its menu, which it owns.
QToolButton* Menugomb(QWidget* ablak, const char* nev, const QString& felirat, int x, int w) {
  auto* b = new QToolButton(ablak);
  b->setObjectName(QString::fromLatin1(nev));
  b->setText(felirat);
  // The menu is the button's child, so it goes with the button; InstantPopup opens it on any click
  // of the button.
  b->setMenu(new QMenu(b));
  b->setPopupMode(QToolButton::InstantPopup);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Hely(b, x, 4, w, 22);
  return b;
}

}  // namespace

void Leckek::Igazit() {
  // The title centres itself over the whole width: in a window grown by the
  // panel it would run under the buttons, which therefore keep to the
  // window's right edge.
  const Nagyito* z = Nagyito::Ablake(ablak_);
  // The width is turned back into design units by the zoom factor (1 without a Nagyito). Any
  // excess over the designed 660 shifts both buttons: a 1584-px window at zoom 2 is 792 units, so
  // they move right by 132. A narrower window never moves them left.
  const double f = z ? z->Z() : 1.0;
  const int tobblet = std::max(0, int(std::lround(ablak_->width() / f)) - kAblakW);
  Hely(btPeldak, kPeldakX + tobblet, 4, kPeldakW, 22);
  Hely(btLecke, kLeckeX + tobblet, 4, kLeckeW, 22);
}

Leckek::Leckek(QWidget* ablak, Ablakresz resz)
    : QObject(ablak), ablak_(ablak), resz_(std::move(resz)), alapCim_(ablak->windowTitle()) {
  // The title's corner is free: the pattern row's end holds the UTF-8 note.
  btPeldak = Menugomb(ablak, "btPeldak", Ablak::tr("Példák"), kPeldakX, kPeldakW);
  btPeldak->setToolTip(Ablak::tr("Kész példák: a minta és a két szöveg egyszerre"));
  btLecke = Menugomb(ablak, "btLecke", Ablak::tr("Lecke"), kLeckeX, kLeckeW);
  btLecke->setToolTip(
      Ablak::tr("A minta, a két szöveg és a beállítások leckefájlba mentve vagy onnan"));

  QMenu* peldak = btPeldak->menu();
  peldak->setObjectName(QStringLiteral("mnPeldak"));
  peldak->setToolTipsVisible(true);
  // Each example becomes an action named "pelda_" plus its identifier, its title and tooltip
  // translated in the szk::Peldak context.
  for (const Pelda& p : Peldak()) {
    QAction* a = peldak->addAction(QCoreApplication::translate("szk::Peldak", p.cim));
    a->setObjectName(QStringLiteral("pelda_") + QLatin1String(p.azonosito));
    a->setToolTip(QCoreApplication::translate("szk::Peldak", p.figyeld));
    // The example is loaded with an empty path, so the title and leckeValtozott carry no file.
    connect(a, &QAction::triggered, this, [this, &p] { Vedett([&] { Betolt(PeldaLecke(p)); }); });
  }

  QMenu* lecke = btLecke->menu();
  lecke->setObjectName(QStringLiteral("mnLecke"));
  acMegnyitas = lecke->addAction(Ablak::tr("&Megnyitás…"));
  acMegnyitas->setObjectName(QStringLiteral("acMegnyitas"));
  acMegnyitas->setShortcut(QKeySequence::Open);
  acMentes = lecke->addAction(Ablak::tr("M&entés…"));
  acMentes->setObjectName(QStringLiteral("acMentes"));
  acMentes->setShortcut(QKeySequence::Save);
  acKviz = lecke->addAction(Ablak::tr("Moodle-&kvíz mentése…"));
  acKviz->setObjectName(QStringLiteral("acKviz"));
  connect(acKviz, &QAction::triggered, this, [this] {
    Vedett([this] {
      std::optional<QString> ut;
      // kvizHelyett replaces the dialog; when it returns nothing, no file is written.
      if (kvizHelyett) {
        ut = kvizHelyett();
      } else {
        const QString v = QFileDialog::getSaveFileName(
            ablak_, Ablak::tr("Moodle-kvíz mentése"), mappa_,
            Ablak::tr("GIFT-kvíz") + QStringLiteral(" (*.gift *.txt)"), nullptr, QFileDialog::DontUseNativeDialog);
        // A name without any suffix gets .gift: "quiz" becomes "quiz.gift", while "quiz.txt" is
        // kept. An empty name (a cancel) leaves ut unset.
        if (!v.isEmpty()) ut = QFileInfo(v).suffix().isEmpty() ? v + QStringLiteral(".gift") : v;
      }
      if (ut) KvizMent(*ut);
    });
  });
  lecke->addSeparator();
  acVeletlen = lecke->addAction(Ablak::tr("&Véletlen szöveg…"));
  acVeletlen->setObjectName(QStringLiteral("acVeletlen"));
  connect(acVeletlen, &QAction::triggered, this, [this] {
    // The dialog starts from veletlen_, the settings last accepted; a cancel loads nothing.
    VeletlenDialogus d(ablak_, veletlen_);
    if (d.exec() == QDialog::Accepted) Vedett([&] { Veletlen(d.Beallitas()); });
  });
  // The shortcuts work wherever the focus is in the window.
  ablak->addAction(acMegnyitas);
  ablak->addAction(acMentes);
  connect(acMegnyitas, &QAction::triggered, this, [this] {
    Vedett([this] {
      if (const auto ut = Kerdez(false)) Megnyit(*ut);
    });
  });
  // Each pane reports its index, 0 for kmp and 1 for bm, matching cserelt_.
  connect(resz_.kmp, &QPlainTextEdit::textChanged, this, [this] { SzovegCserelt(0); });
  connect(resz_.bm, &QPlainTextEdit::textChanged, this, [this] { SzovegCserelt(1); });
  connect(acMentes, &QAction::triggered, this, [this] {
    Vedett([this] {
      if (const auto ut = Kerdez(true)) Ment(*ut);
    });
  });
}

LeckeSav* Leckek::Sav() {
  // Made when first needed, so that its controls come last in the tab order.
  if (!pnLecke_) pnLecke_ = new LeckeSav(ablak_, *resz_.savok);
  return pnLecke_;
}

std::optional<QString> Leckek::Kerdez(bool mentes) {
  // With dialogusHelyett set no dialog shows. On a save the title and note come from cimHelyett
  // when it is set, and its cancel cancels the whole save.
  if (dialogusHelyett) {
    std::optional<QString> ut = dialogusHelyett(mentes);
    if (ut && mentes && cimHelyett) {
      const auto uj = cimHelyett(nyitott_.cim, nyitott_.megjegyzes);
      if (!uj) return std::nullopt;
      nyitott_.cim = uj->first;
      nyitott_.megjegyzes = uj->second;
    }
    return ut;
  }
  const QString szuro =
      Ablak::tr("Szövegkeresések-lecke") + QStringLiteral(" (*.%1)").arg(kLeckeKiterjesztes);
  QString ut;
  if (mentes) {
    QString javasolt = mappa_;
    // Saving an open lesson proposes its own file; an example (empty ut_) or no lesson proposes
    // the last folder.
    if (nyitva_ && !ut_.isEmpty()) javasolt = ut_;
    // The extension is the dialog's, so that its overwrite question names
    // the file that will be written.
    const std::optional<QString> v = MentesKerdez(javasolt, szuro);
    if (!v) return std::nullopt;
    ut = *v;
  } else {
    ut = QFileDialog::getOpenFileName(ablak_, Ablak::tr("Lecke megnyitása"), mappa_, szuro, nullptr,
                                      QFileDialog::DontUseNativeDialog);
  }
  // An empty name from the open dialog means a cancel.
  if (ut.isEmpty()) return std::nullopt;
  return ut;
}

std::optional<QString> Leckek::MentesKerdez(const QString& javasolt, const QString& szuro) {
  QFileDialog d(ablak_, Ablak::tr("Lecke mentése"), javasolt, szuro);
  d.setObjectName(QStringLiteral("dlLeckeMentes"));
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setDefaultSuffix(QLatin1String(kLeckeKiterjesztes));
  // The fields start from the open lesson's title and note and are children of the dialog, so they
  // are deleted with it.
  auto* edCim = new QLineEdit(nyitott_.cim, &d);
  edCim->setObjectName(QStringLiteral("edLeckeCim"));
  auto* edMegjegyzes = new QPlainTextEdit(nyitott_.megjegyzes, &d);
  edMegjegyzes->setObjectName(QStringLiteral("edLeckeMegjegyzes"));
  edMegjegyzes->setTabChangesFocus(true);
  // Three title-field heights give room for about three lines of note.
  edMegjegyzes->setFixedHeight(edCim->sizeHint().height() * 3);
  auto* lbCim = new QLabel(Ablak::tr("&Cím:"), &d);
  lbCim->setBuddy(edCim);
  auto* lbMegjegyzes = new QLabel(Ablak::tr("Megje&gyzés:"), &d);
  lbMegjegyzes->setBuddy(edMegjegyzes);
  // Under the file name, in the dialog's own grid.
  if (auto* g = qobject_cast<QGridLayout*>(d.layout())) {
    const int r = g->rowCount();
    g->addWidget(lbCim, r, 0);
    // Spanning every column after the first keeps the fields as wide as the file-name row.
    g->addWidget(edCim, r, 1, 1, g->columnCount() - 1);
    g->addWidget(lbMegjegyzes, r + 1, 0, Qt::AlignTop);
    g->addWidget(edMegjegyzes, r + 1, 1, 1, g->columnCount() - 1);
  }
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  // Only an accepted dialog stores the trimmed title and note; a cancel leaves the open lesson's
  // ones as they were.
  nyitott_.cim = edCim->text().trimmed();
  nyitott_.megjegyzes = edMegjegyzes->toPlainText().trimmed();
  return d.selectedFiles().constFirst();
}

void Leckek::SzovegCserelt(int i) {
  // Changes made while Betolt fills the panes (betoltes_), or with no lesson open, are ignored.
  if (betoltes_ || !nyitva_) return;
  cserelt_[i] = true;
  // Both panes must have changed since the lesson came, and there must be a title or note to drop.
  // Editing the top pane alone keeps them; a later change to the bottom pane clears them. The
  // lesson stays open, so the title falls back to its file name.
  if (!cserelt_[0] || !cserelt_[1] || (nyitott_.cim.isEmpty() && nyitott_.megjegyzes.isEmpty())) return;
  nyitott_.cim.clear();
  nyitott_.megjegyzes.clear();
  CimBeallit();
  if (pnLecke_) pnLecke_->Mutat({}, {});
}

void Leckek::Megnyit(const QString& nev) {
  // The name's bytes as the file has them, also for a name that Qt's dialog
  // could not show (fajlnev.h): saved again, it is the same file.
  const QString ut = FajlnevBol(FajlnevBajtok(nev));
  // The whole file first: a bad one changes nothing.
  if (!resz_.betolto) {
    // Without a Betolto the file is read directly; a read that throws leaves mappa_ and the window
    // as they were.
    const Lecke l = LeckeOlvas(ut);
    mappa_ = QFileInfo(ut).absolutePath();
    Betolt(l, ut);
    return;
  }
  Lecke l;
  // The first callback reads the file and reports the two texts' total bytes and the larger panel
  // line count; the second applies the lesson. Both share the local l by reference, so they must
  // run before Folyamatban returns.
  resz_.betolto->Folyamatban(
      ut,
      [&](Betoltesi& b) {
        l = LeckeOlvas(ut, &b);
        return Betolto::Olvasott{std::int64_t(l.kmp.size() + l.bm.size()),
                                 std::max(PanelSorok(l.kmp), PanelSorok(l.bm))};
      },
      [&] {
        mappa_ = QFileInfo(ut).absolutePath();
        Betolt(l, ut);
      });
}

void Leckek::Ment(const QString& ut) {
  // The file is written first: if LeckeIr throws, the folder, path and open state stay unchanged.
  LeckeIr(Jelenlegi(), ut);
  mappa_ = QFileInfo(ut).absolutePath();
  ut_ = ut;
  nyitva_ = true;
  cserelt_[0] = cserelt_[1] = false;  // the texts are this lesson's now
  CimBeallit();
  // The strip is made only if it already exists or has something to show, so saving a lesson with
  // no title or note creates no empty strip.
  if (pnLecke_ || !nyitott_.cim.isEmpty() || !nyitott_.megjegyzes.isEmpty())
    Sav()->Mutat(nyitott_.cim, nyitott_.megjegyzes);
  emit leckeValtozott(ut, nyitott_.cim);
}

void Leckek::KvizMent(const QString& ut) { EgeszenIr(ut, LeckeGift(Jelenlegi())); }

void Leckek::Betolt(const Lecke& l, const QString& ut) {
  resz_.minta->setText(Dekodol(QByteArrayView(l.minta)));
  {
    // The guard sets betoltes_ while panelekbe runs and clears it in its destructor, even if
    // panelekbe throws. The panes' textChanged signals therefore do not count as replacements.
    struct Betoltes {
      bool& b;
      ~Betoltes() { b = false; }
    } betoltes{betoltes_ = true};
    resz_.panelekbe(l.kmp, l.bm);
  }
  cserelt_[0] = cserelt_[1] = false;
  // Rounded to the nearest slider step: 250 ms gives (250 + 50) / 100 = 3.
  if (l.tempo) resz_.tempo->setValue((*l.tempo + kTempoLepes / 2) / kTempoLepes);
  // A positive value sets the frequency and turns questions on, 0 turns them off, and an absent
  // one leaves both unchanged.
  if (l.kerdez) {
    if (*l.kerdez > 0) resz_.kerdezo->Gyakorisag(*l.kerdez);
    resz_.kerdezo->btKerdez->setChecked(*l.kerdez > 0);
  }
  // The whole lesson is kept, so its celok are saved again by Jelenlegi.
  nyitott_ = l;
  // The practice button is found by object name; without one the goals are not passed on.
  if (auto* gy = ablak_->findChild<GyakorlasGomb*>(QStringLiteral("gyakorlas")))
    gy->LeckeCeljai(l.celok);
  ut_ = ut;
  nyitva_ = true;
  CimBeallit();
  // Unlike Ment, the strip is always made here; Mutat hides it when the title and note are both
  // empty.
  Sav()->Mutat(l.cim, l.megjegyzes);
  emit leckeValtozott(ut, l.cim);
  if (diakBetoltve) diakBetoltve(l);
}

void Leckek::Veletlen(const VeletlenBeallitas& b) {
  veletlen_ = b;
  // A random case is loaded like an example, with no file.
  Betolt(VeletlenLecke(b));
}

void Leckek::Bezar() {
  // Only an open lesson is closed, so repeated text loads emit leckeValtozott once.
  if (!nyitva_) return;
  nyitva_ = false;
  nyitott_ = Lecke{};
  ut_.clear();
  CimBeallit();
  if (pnLecke_) pnLecke_->Mutat({}, {});
  emit leckeValtozott({}, {});
}

Lecke Leckek::Jelenlegi() const {
  Lecke l;
  l.cim = nyitott_.cim;
  l.megjegyzes = nyitott_.megjegyzes;
  l.minta = Kodol(resz_.minta->text()).toStdString();
  l.kmp = resz_.kmp->Bajtok();
  l.bm = resz_.bm->Bajtok();
  // Slider steps back to milliseconds: step 3 is saved as 300.
  l.tempo = resz_.tempo->value() * kTempoLepes;
  // The frequency is saved as the combo index plus one, so that 0 can mean questions off.
  l.kerdez = resz_.kerdezo->Be() ? resz_.kerdezo->cbGyakorisag->currentIndex() + 1 : 0;
  l.celok = nyitott_.celok;
  // While slides are presented the panes show a slide's texts: the
  // lesson's own are the presenter's.
  if (const std::optional<Lecke> d = diakkal ? diakkal() : std::nullopt) {
    l.minta = d->minta;
    l.kmp = d->kmp;
    l.bm = d->bm;
    l.diak = d->diak;
  }
  return l;
}

void Leckek::CimBeallit() {
  QString cim = nyitott_.cim;
  // Without a title the file's base name is used: a file "elso.lecke" titles the window "elso".
  if (cim.isEmpty()) cim = QFileInfo(FajlnevMutat(ut_)).completeBaseName();
  // An example with no title, and a closed lesson, show the window's own title.
  ablak_->setWindowTitle(nyitva_ && !cim.isEmpty() ? Ablak::tr("%1 – %2").arg(cim, alapCim_)
                                                   : alapCim_);
}

}  // namespace szk
