#include "ablak/anyag/betolto.h"

#include <sys/stat.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QWindow>
#include <algorithm>

#include "ablak/alap/alkalmazas.h"
#include "ablak/alap/elemek.h"
#include "ablak/alap/lepteto.h"
#include "szovegbe/betoltes.h"
#include "szovegbe/fajlnev.h"

namespace szk {
namespace {

// The window's texts, in its own translation context.
struct Ablak {
  Q_DECLARE_TR_FUNCTIONS(szk::TfmTalalo)
};

}  // namespace

Betolto::Betolto(QWidget* ablak, const Lepteto& lepteto, QFileDialog*& odBe,
                 const DialogusHelyett& dialogusHelyett, const BetoltesKozben& betoltesKozben,
                 std::function<void(std::string)> panelekbe)
    : QObject(ablak),
      ablak_(ablak),
      lepteto_(lepteto),
      odBe(odBe),
      dialogusHelyett(dialogusHelyett),
      betoltesKozben(betoltesKozben),
      panelekbe_(std::move(panelekbe)) {
  lbAtalakitva = Cimke(ablak, "lbAtalakitva", Ablak::tr("UTF-8: átalakítva"), 550, 31, 105, 17);
  btBajtra = Gomb(ablak, "btBajtra", Ablak::tr("Bájtra pontosan"), 550, 48, 105, 20);
  for (QWidget* c : {static_cast<QWidget*>(lbAtalakitva), static_cast<QWidget*>(btBajtra)}) {
    QFont f = c->font();
    f.setPixelSize(11);
    c->setFont(f);
    c->hide();
  }
  lbAtalakitva->setToolTip(
      Ablak::tr("A fájl UTF-8 kódolású volt, Windows-1250-re alakítva töltődött be"));
  btBajtra->setToolTip(
      Ablak::tr("Ugyanazt a fájlt tölti be újra bájtra pontosan, átalakítás nélkül"));
  connect(btBajtra, &QPushButton::clicked, this,
          [this] { Vedett([this] { Betolt(betoltott_, false); }); });
}

QFileDialog* Betolto::Dialogus() {
  if (odBe) return odBe;
  // Made on first use: building Qt's dialog (and the folder listing it
  // starts) would otherwise double the program's start-up.
  odBe = new QFileDialog(ablak_, Ablak::tr("Open existing file"));
  odBe->setObjectName(QStringLiteral("odBe"));
  odBe->setOption(QFileDialog::DontUseNativeDialog);
  odBe->setFileMode(QFileDialog::AnyFile);
  odBe->setAcceptMode(QFileDialog::AcceptOpen);
  odBe->setNameFilter(Ablak::tr("Text") + QStringLiteral(" (*.txt)"));
  odBe->setOption(QFileDialog::HideNameFilterDetails);  // the user sees "Text"
  if (!mappa_.isEmpty()) odBe->setDirectory(mappa_);
  odBe->selectFile(QStringLiteral("be"));
  // The name field's completion list arrives when the folder has been read,
  // which can be after a quickly typed name was confirmed: it must not pop
  // up over the window once the dialog has gone.
  for (QCompleter* c : odBe->findChildren<QCompleter*>()) c->popup()->installEventFilter(this);
  connect(odBe, &QDialog::finished, this, [this] {
    for (QCompleter* c : odBe->findChildren<QCompleter*>()) c->popup()->hide();
  });
  return odBe;
}

void Betolto::Fajlbetoltes() {
  std::optional<QString> valasz;
  if (dialogusHelyett) {
    valasz = dialogusHelyett();
  } else if (Dialogus()->exec() == QDialog::Accepted && !odBe->selectedFiles().isEmpty()) {
    valasz = odBe->selectedFiles().constFirst();
  }
  if (!valasz) {
    // Opens next time with no name filled in: selectFile() with an empty
    // name leaves the field as the user left it.
    Dialogus()->selectFile(QString());
    if (auto* e = odBe->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) e->clear();
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                    Ablak::tr("A fájlmegnyitás sikertelen."), QMessageBox::Ok, ablak_);
    box.exec();
    return;
  }
  QString ut = QFileInfo(*valasz).absoluteFilePath();
  // ".txt" only for a name with no extension under which nothing exists.
  struct stat st {};
  if (QFileInfo(ut).suffix().isEmpty() && ::stat(FajlnevBajtok(ut).constData(), &st) != 0)
    ut += QStringLiteral(".txt");
  Dialogus()->selectFile(ut);  // opens next time in its folder, with its name
  mappa_ = QFileInfo(ut).absolutePath();
  Betolt(ut);
}

void Betolto::MappaBeallit(const QString& mappa) {
  mappa_ = mappa;
  if (odBe && !mappa.isEmpty()) odBe->setDirectory(mappa);
}

namespace {

// Whether showing a text of `bajtok` bytes and about `sorok` pane lines
// keeps the window busy long enough to want a sign of work.
bool Lassu(double bajtok, double sorok) {
  constexpr double kLassuMs = 300;
  return MegjelenitesMs(std::int64_t(bajtok), std::int64_t(sorok)) > kLassuMs;
}

// Over this size the dialog is up for the showing whatever the estimate.
constexpr std::size_t kNagyKep = std::size_t{2} << 20;

}  // namespace

void Betolto::Betolt(const QString& ut, bool atalakit) {
  std::string bajtok;
  bool atalakitva = false;
  const bool kesz = Folyamatban(
      ut,
      [&](Betoltesi& b) {
        b.utf8Atalakitas = atalakit;
        // Read whole before anything changes: either both panes get the new
        // text or neither does.
        bajtok = SzovegBetolt(ut, &b);
        atalakitva = b.atalakitva;
        // Lines beyond the memory: refused while nothing changed.
        return Olvasott{std::int64_t(bajtok.size()), SorKeret(bajtok, ut)};
      },
      [&] { panelekbe_(std::move(bajtok)); });
  if (!kesz) return;  // cancelled: nothing changed
  betoltott_ = ut;
  lbAtalakitva->setVisible(atalakitva);
  btBajtra->setVisible(atalakitva);
}

bool Betolto::Folyamatban(const QString& ut, const std::function<Olvasott(Betoltesi&)>& olvas,
                          const std::function<void()>& mutat) {
  // Qt's progress dialog shows itself once reading has taken half a second;
  // a text that will be slow to show puts it up as soon as the first piece
  // read tells so. From then on every piece read lets the window repaint.
  constexpr int kOlvasasVege = 900;  // of 1000: the rest is showing the text
  const QString nev = QFileInfo(FajlnevMutat(ut)).fileName();
  QProgressDialog halad(Ablak::tr("Betöltés: %1").arg(nev), Ablak::tr("Mégse"), 0, 1000, ablak_);
  halad.setObjectName(QStringLiteral("pdBetoltes"));
  halad.setWindowTitle(QCoreApplication::applicationName());
  halad.setWindowModality(Qt::WindowModal);
  halad.setMinimumDuration(500);
  halad.setAutoClose(false);
  halad.setAutoReset(false);
  // Puts the dialog up at `ertek`, a value it does not show yet (the same
  // one would show nothing), and lets it reach the screen.
  const auto felrak = [&halad](int ertek) {
    halad.setMinimumDuration(0);
    halad.setValue(ertek);
    QElapsedTimer var;
    var.start();
    do {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    } while (!(halad.windowHandle() && halad.windowHandle()->isExposed()) && var.elapsed() < 300);
    halad.repaint();
  };
  Betoltesi b;
  bool becsulve = false;
  b.haladas = [&](qint64 olvasott, qint64 osszes) {
    if (betoltesKozben) betoltesKozben(olvasott, osszes);
    if (osszes > 0) {
      const int ertek = int(std::min(olvasott, osszes) * kOlvasasVege / osszes);
      // The first piece tells how many lines the whole will have.
      if (!becsulve && olvasott > 0) {
        becsulve = true;
        const double sorok = double(b.toresek) * double(osszes) / double(olvasott);
        if (!halad.isVisible() && Lassu(double(osszes), sorok))
          felrak(ertek == halad.value() ? ertek + 1 : ertek);
      }
      halad.setValue(ertek);
    }
    return !halad.wasCanceled() && !lepteto_.Kilepes();
  };
  Olvasott o{};
  try {
    o = olvas(b);
  } catch (const BetoltesiHiba& h) {
    if (h.fajta() == BetoltesiHiba::Fajta::Megszakitva) return false;
    throw;
  }
  // From here on the load cannot be cancelled: it completes.
  halad.setLabelText(Ablak::tr("A szöveg megjelenítése: %1").arg(nev));
  if (QPushButton* megse = halad.findChild<QPushButton*>()) megse->setEnabled(false);
  // Showing a large text, or one of many lines, keeps the window busy for
  // seconds with no chance to repaint: the dialog is up first, so that the
  // wait has a sign.
  if (std::size_t(o.bajtok) > kNagyKep || Lassu(double(o.bajtok), double(o.sorok)) ||
      halad.isVisible())
    felrak(kOlvasasVege + 50);
  mutat();
  return true;
}

bool Betolto::eventFilter(QObject* o, QEvent* e) {
  // Enter in the name field opens the file even while the completion list
  // is up, which would otherwise take that Enter for itself.
  if (e->type() == QEvent::KeyPress && odBe && odBe->isVisible()) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    for (QCompleter* c : odBe->findChildren<QCompleter*>()) {
      if (o != c->popup() || !c->popup()->isVisible() || (k != Qt::Key_Return && k != Qt::Key_Enter))
        continue;
      // A completion chosen in the list is the name; then the dialog opens.
      const QModelIndex i = c->popup()->currentIndex();
      if (i.isValid())
        if (auto* nev = qobject_cast<QLineEdit*>(c->widget())) nev->setText(c->pathFromIndex(i));
      c->popup()->hide();
      QMetaObject::invokeMethod(odBe, "accept");  // the dialog's own slot
      return true;
    }
  }
  if (e->type() == QEvent::Show && odBe && !odBe->isVisible()) {
    if (auto* w = qobject_cast<QWidget*>(o))
      QMetaObject::invokeMethod(w, &QWidget::hide, Qt::QueuedConnection);
  }
  return QObject::eventFilter(o, e);
}

}  // namespace szk
