/*
 * Presents a lesson's slides in the window. Each slide loads its pattern and texts into the panes,
 * may ask a question and wait for the answer, then runs its commands through the window's stepper
 * until the slide's stop, where it holds. Moving between slides goes through Ugrik: it records the
 * wanted slide in kert_ and either interrupts the running slide or schedules Futtat from the event
 * loop, and Futtat runs Dia1 for as long as a request is pending. A Figyelo wrapped around each
 * command's display counts the commands and steps per pane, and Pillanat turns those counts into a
 * new slide. Printable HTML handouts of all slides are built from the same stops.
 */
#include "ablak/diak/diavetito.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "ablak/diak/diadialogus.h"
#include "ablak/diak/diasav.h"
#include "ablak/diak/eloadoinezet.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/lepkedes/tablaepito.h"
#include "ablak/mezok/memo.h"
#include "ablak/mezok/panelsor.h"
#include "szovegbe/kodlap.h"

namespace szk {

Diavetito::Diavetito(QWidget* ablak, Ablakresz r) : QObject(ablak), ablak_(ablak), r_(std::move(r)) {
  // Parented to the window, as is this object.
  eloadoi_ = new EloadoiNezet(ablak);
  acFelvetel = new QAction(tr("Dia &felvétele…"), this);
  acFelvetel->setObjectName(QStringLiteral("acDiaFelvetel"));
  acLista = new QAction(tr("&Diák…"), this);
  acLista->setObjectName(QStringLiteral("acDiak"));
  acEloadoi = new QAction(tr("&Előadói nézet"), this);
  acEloadoi->setObjectName(QStringLiteral("acEloadoiNezet"));
  acKioszto = new QAction(tr("A diák &nyomtatása…"), this);
  acKioszto->setObjectName(QStringLiteral("acDiakNyomtatasa"));
  acTanari = new QAction(tr("&Tanári példány nyomtatása…"), this);
  acTanari->setObjectName(QStringLiteral("acTanariPeldany"));
  connect(acFelvetel, &QAction::triggered, this, &Diavetito::Felvetel);
  connect(acLista, &QAction::triggered, this, &Diavetito::Lista);
  connect(acEloadoi, &QAction::triggered, this, [this] { eloadoi_->Megnyit(); });
  connect(acKioszto, &QAction::triggered, this, [this] { Nyomtatas(false); });
  connect(acTanari, &QAction::triggered, this, [this] { Nyomtatas(true); });
  // A text loaded or edited in a pane starts its count of commands again.
  for (Panel p : {Panel::KMP, Panel::BM})
    connect(Sor(p).mm, &QPlainTextEdit::textChanged, this, [this, p] {
      const int i = p == Panel::KMP ? 0 : 1;
      parancsok_[i] = lepesek_[i] = 0;
      vege_[i] = false;
    });
  // An application-wide filter, so that Page Up/Down and Ctrl+Home/End reach eventFilter whatever
  // has focus; the destructor removes it.
  qApp->installEventFilter(this);
  Mutat();
}

Diavetito::~Diavetito() { qApp->removeEventFilter(this); }

DiaSav* Diavetito::Sav() {
  if (sav_) return sav_;
  // Made when first shown, as the lesson's strip: until then it takes no
  // place in the window, nor in its focus chain.
  sav_ = new DiaSav(ablak_, *r_.savok);
  // Connected once, since the strip itself is made only once.
  connect(sav_->btFelvetel, &QPushButton::clicked, this, &Diavetito::Felvetel);
  connect(sav_->btElozo, &QAbstractButton::clicked, this, [this] { Elozo(); });
  connect(sav_->btKovetkezo, &QAbstractButton::clicked, this, [this] { Kovetkezo(); });
  connect(sav_->btValasz, &QPushButton::clicked, this, [this] {
    // An empty field is ignored; the validator leaves only digits to parse.
    if (!sav_->edValasz->text().isEmpty()) Valaszol(sav_->edValasz->text().toLongLong());
  });
  connect(sav_->btNemTudom, &QPushButton::clicked, this, &Diavetito::NemTudom);
  return sav_;
}

// --- The commands' display --------------------------------------------------

Diavetito::Figyelo::Figyelo(Diavetito& v, Panel p, bool indit, Kijelzo& tovabb)
    : v_(v), p_(p), t_(tovabb) {
  // Takes the stop condition that Dia1 sets only for a slide's last command, leaving varo_ empty
  // so that no later command inherits it.
  sz_ = std::exchange(v.varo_, std::nullopt);
  const int i = p == Panel::KMP ? 0 : 1;
  v.utolso_ = p;
  // The first command restarts the count at 1; later ones add 1, so a three-command run counts 1,
  // 2, 3.
  v.parancsok_[i] = indit ? 1 : v.parancsok_[i] + 1;
  v.lepesek_[i] = 0;
  v.vege_[i] = false;
}

// A command that ended on its own is marked so, and Pillanat then records a "vege" stop.
Diavetito::Figyelo::~Figyelo() { v_.vege_[p_ == Panel::KMP ? 0 : 1] = true; }

// Each delay is one step. When the stop condition says to pause, Megall(true) holds the slide
// here, and the delay is still passed on to the wrapped display.
void Diavetito::Figyelo::Kesleltet(int n) {
  ++v_.lepesek_[p_ == Panel::KMP ? 0 : 1];
  if (sz_ && sz_->Szunet()) v_.Megall(true);
  t_.Kesleltet(n);
}

void Diavetito::Figyelo::Magyaraz(Panel p, const Magyarazat& m) {
  if (sz_) sz_->Magyaraz(m);
  t_.Magyaraz(p, m);
}

// --- Presenting -------------------------------------------------------------

void Diavetito::Betolt(const Lecke& l) {
  lecke_ = l;
  aktualis_ = 0;
  kerdes_.reset();
  // A running slide is interrupted before the new lesson shows.
  if (fut_) Megszakit();
  Mutat();
  // Requests the first slide; it runs from the event loop.
  if (!lecke_.diak.empty()) Ugrik(0);
}

void Diavetito::Bezar() {
  // A lesson that is already empty and default has nothing to close.
  if (lecke_.diak.empty() && lecke_ == Lecke{}) return;
  lecke_ = Lecke{};
  // Clearing the request keeps the interrupted run from starting another slide.
  kert_.reset();
  if (fut_) Megszakit();
  Mutat();
}

std::optional<Lecke> Diavetito::Diakkal() const {
  if (lecke_.diak.empty()) return std::nullopt;
  return lecke_;
}

std::string Diavetito::SzovegJe(const Dia& d, Panel p) const {
  const std::optional<std::string>& sajat = p == Panel::KMP ? d.kmp : d.bm;
  // The slide's own text for the pane, else the lesson's.
  return sajat ? *sajat : (p == Panel::KMP ? lecke_.kmp : lecke_.bm);
}

void Diavetito::Mutat() {
  const int n = Db();
  if (n == 0) {
    if (sav_) sav_->Mutat(0, 0, {}, {});
  } else {
    const Dia& d = lecke_.diak[std::size_t(aktualis_)];
    // The lesson's strip makes way for the slide strip.
    if (r_.leckeSavRejt) r_.leckeSavRejt();
    Sav()->Mutat(aktualis_ + 1, n, d.cim, d.megjegyzes);
  }
  if (sav_) sav_->Pont(jo_, osszes_);
  for (QAction* a : {acLista, acKioszto, acTanari}) a->setEnabled(n > 0);
  // The next slide's title goes to the presenter view, "N. dia" when it has none.
  const Dia* kov = aktualis_ + 1 < n ? &lecke_.diak[std::size_t(aktualis_ + 1)] : nullptr;
  eloadoi_->Mutat(n ? aktualis_ + 1 : 0, n, n ? lecke_.diak[std::size_t(aktualis_)].tanari : QString(),
                  kov ? (kov->cim.isEmpty() ? tr("%1. dia").arg(aktualis_ + 2) : kov->cim) : QString());
}

void Diavetito::Ugrik(int i) {
  if (lecke_.diak.empty()) return;
  // Example: -1 becomes 0; 20 with five slides becomes 4.
  kert_ = std::clamp(i, 0, Db() - 1);
  // While a slide runs, the request ends it, and Futtat's loop then picks up kert_.
  if (fut_) {
    Megszakit();
    return;
  }
  // One timer at a time: further requests before it fires only change kert_.
  if (utemezve_) return;
  // From the event loop: the caller (a menu, a key, a test) returns first,
  // and the slide's held stop is not nested in it.
  utemezve_ = true;
  QTimer::singleShot(0, this, [this] {
    utemezve_ = false;
    Futtat();
  });
}

void Diavetito::Megszakit() {
  // The running slide ends: its question unanswered, its commands at their
  // next step, as when its texts change.
  if (kerdes_) kerdes_->varas.Enged();
  for (Panel p : {Panel::KMP, Panel::BM}) Sor(p).SzovegValtozott();
}

void Diavetito::Futtat() {
  // Guards against nesting, since the waits inside Dia1 run event loops that can call Ugrik.
  if (fut_) return;
  fut_ = true;
  // Takes one request after another until none is left or the stepper is quitting.
  while (kert_ && !r_.lepteto->Kilepes()) {
    const int i = *kert_;
    kert_.reset();
    Dia1(i);
  }
  fut_ = false;
}

void Diavetito::Dia1(int i) {
  if (i >= Db()) return;
  aktualis_ = i;
  megallt_ = false;
  const Dia d = lecke_.diak[std::size_t(i)];  // a copy: the list may change meanwhile
  kerdes_.reset();
  // The previous slide's question controls are cleared before the new slide shows.
  Sav()->Kerdez({}, false, {});
  Mutat();
  // The last slide's hold is let go: this one runs from its own state.
  if (r_.lepteto->btSzunet->isChecked()) r_.lepteto->btSzunet->setChecked(false);
  if (r_.vegrehajtas && r_.vegrehajtas->isChecked()) r_.vegrehajtas->setChecked(false);
  const std::string minta = MintaJa(d);
  r_.minta->setText(Dekodol(QByteArrayView(minta)));
  r_.panelekbe(SzovegJe(d, Panel::KMP), SzovegJe(d, Panel::BM));
  emit diaMutatva(i);
  // An unanswered or interrupted question ends the slide before its commands run.
  if (d.kerdes && !Kerdez(d, minta, SzovegJe(d, d.futas.kereses))) return;
  if (kert_ || r_.lepteto->Kilepes()) return;

  // The table-build setting is saved so that Megall can restore it after the slide's own setting.
  epitoVolt_ = r_.epito->Be();
  r_.epito->Bekapcsol(d.futas.tablaepites);
  // Stays true until Megall, so the slide stops once: inside a step or after the loop at 989.
  ugras_ = true;
  // The stepper's unit is 0 while the slide runs; Megall sets it back to the slider's tempo.
  r_.lepteto->Egyseg(0);
  for (std::int64_t k = 0; k < d.futas.parancsok && !kert_ && !r_.lepteto->Kilepes(); ++k) {
    // Only the last command watches for the stop. Example: with three commands, k = 0 and 1 run
    // through without it, k = 2 carries it, and only k = 0 starts the count afresh.
    if (k + 1 == d.futas.parancsok) varo_.emplace(d.futas.amig, d.futas.db);
    r_.parancs(d.futas.kereses, k == 0);
    // Cleared after each command in case no Figyelo took it.
    varo_.reset();
  }
  // A "vege" stop, a command that ended first, or a slide left on the way.
  if (ugras_) Megall(false);
}

void Diavetito::Megall(bool lepesnel) {
  ugras_ = false;
  r_.lepteto->Egyseg(r_.lepteto->tbTempo->value());
  r_.epito->Bekapcsol(epitoVolt_);
  // When another slide is already wanted, there is no hold and no megallt signal.
  if (kert_) return;
  // A stop inside a step holds the stepper there.
  if (lepesnel) r_.lepteto->Tart();
  megallt_ = true;
  emit megallt(aktualis_);
}

// --- The slide's question ---------------------------------------------------

bool Diavetito::Kerdez(const Dia& d, const std::string& minta, const std::string& szoveg) {
  const DiaKerdes& q = *d.kerdes;
  std::optional<std::int64_t> valasz = q.valasz;
  if (q.valaszFajta != DiaKerdes::Valasz::Szam) {
    // The answer is read from the slide's stop, worked out on its pattern and on the text of the
    // pane it searches.
    const DiaAllas a = DiaMegallas(d.futas, minta, szoveg);
    switch (q.valaszFajta) {
      case DiaKerdes::Valasz::Hasonlitasszam:
        valasz = a.hasonlitas;
        break;
      case DiaKerdes::Valasz::Kovetkezo:
        valasz = a.kovetkezo;
        break;
      case DiaKerdes::Valasz::Eltolas:
        valasz = a.eltolas;
        break;
      case DiaKerdes::Valasz::Szam:
        break;
    }
  }
  // An answer that the slide's stop does not have: nothing to ask.
  if (!valasz) return true;
  kerdes_.emplace();
  kerdes_->q = q;
  kerdes_->valasz = *valasz;
  kerdes_->panel = d.futas.kereses;
  // All questions but choices get the number field.
  sav_->Kerdez(q.szoveg.isEmpty() ? tr("Kérdés:") : q.szoveg, q.fajta != DiaKerdes::Fajta::Valasztas,
               q.lehetosegek);
  // Each choice button answers with its 1-based index.
  for (std::size_t j = 0; j < sav_->btLehetosegek.size(); ++j)
    connect(sav_->btLehetosegek[j], &QPushButton::clicked, this, [this, j] { Valaszol(std::int64_t(j) + 1); });
  // A place question takes clicks on its pane through this filter, until the wait below ends.
  if (q.fajta == DiaKerdes::Fajta::Hely) Sor(kerdes_->panel).mm->viewport()->installEventFilter(this);
  emit diaMutatva(aktualis_);
  // Waits until varas is released, either by an answer in Valaszol or by Megszakit.
  r_.lepteto->Var(kerdes_->varas);
  Sor(kerdes_->panel).mm->viewport()->removeEventFilter(this);
  const bool kesz = kerdes_->kesz;
  kerdes_.reset();
  // The slide goes on only when it was answered and no other slide was requested meanwhile.
  return kesz && !kert_;
}

void Diavetito::Valaszol(std::int64_t v) {
  // Each question counts one answer only.
  if (!kerdes_ || kerdes_->kesz) return;
  Kerdes& k = *kerdes_;
  k.kesz = true;
  const bool jo = v == k.valasz;
  ++osszes_;
  if (jo) ++jo_;
  QString helyes = QString::number(k.valasz);
  // A choice's right answer is shown with its text when in range; example: answer 2 of [a, b, c]
  // gives "2. b".
  if (k.q.fajta == DiaKerdes::Fajta::Valasztas && k.valasz >= 1 &&
      k.valasz <= std::int64_t(k.q.lehetosegek.size()))
    helyes = QStringLiteral("%1. %2").arg(k.valasz).arg(k.q.lehetosegek[std::size_t(k.valasz - 1)]);
  sav_->Valaszolt(jo ? tr("Jó válasz!") : tr("Nem jó; a helyes válasz: %1.").arg(helyes), jo);
  sav_->Pont(jo_, osszes_);
  k.varas.Enged();
}

void Diavetito::NemTudom() {
  if (!kerdes_ || kerdes_->kesz) return;
  // Counted, as a wrong answer: the right one is shown.
  Valaszol(kerdes_->valasz == 0 ? -1 : -kerdes_->valasz);
}

// --- Keys and clicks ----------------------------------------------------------

bool Diavetito::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type t = e->type();
  // Clicks are intercepted only on the viewport of the question's pane, and only while a place
  // question waits.
  if (kerdes_ && !kerdes_->kesz && kerdes_->q.fajta == DiaKerdes::Fajta::Hely &&
      o == Sor(kerdes_->panel).mm->viewport()) {
    // A click on the slide's pane answers where; nothing of the pane changes.
    if (t == QEvent::MouseButtonPress) {
      auto* me = static_cast<QMouseEvent*>(e);
      if (me->button() == Qt::LeftButton) {
        const std::int64_t p = Sor(kerdes_->panel).mm->KarakterHelyen(me->position().toPoint());
        sav_->edValasz->setText(QString::number(p));
        Valaszol(p);
      }
      // The press is consumed whatever the button, so the pane's cursor never moves.
      return true;
    }
    if (t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick) return true;
  }
  // Past this point only key events count, and only while slides exist.
  if (t != QEvent::KeyPress && t != QEvent::ShortcutOverride) return false;
  if (lecke_.diak.empty()) return false;
  auto* w = qobject_cast<QWidget*>(o);
  // Keys in other windows, dialogs included, are left alone.
  if (!w || w->window() != ablak_) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  // The keypad flag is ignored, so keypad Page Up/Down work too.
  const Qt::KeyboardModifiers mod = k->modifiers() & ~Qt::KeypadModifier;
  std::function<void()> tett;
  if (mod == Qt::NoModifier && k->key() == Qt::Key_PageDown) tett = [this] { Kovetkezo(); };
  if (mod == Qt::NoModifier && k->key() == Qt::Key_PageUp) tett = [this] { Elozo(); };
  if (mod == Qt::ControlModifier && k->key() == Qt::Key_Home) tett = [this] { Ugrik(0); };
  if (mod == Qt::ControlModifier && k->key() == Qt::Key_End) tett = [this] { Ugrik(Db() - 1); };
  if (!tett) return false;
  // Accepting ShortcutOverride keeps shortcuts from taking these keys; the action runs on KeyPress
  // only, so once per press.
  e->accept();
  if (t == QEvent::KeyPress) tett();
  return true;
}

// --- Recording and editing ------------------------------------------------------

Dia Diavetito::Pillanat() const {
  // Records the pane that ran a command last.
  const Panel p = utolso_;
  const int i = p == Panel::KMP ? 0 : 1;
  Dia d;
  d.futas.kereses = p;
  // At least one command. A pane whose last command ended records a "vege" stop; otherwise the
  // steps taken, at least 1.
  d.futas.parancsok = std::max<std::int64_t>(1, parancsok_[i]);
  if (vege_[i] && parancsok_[i] > 0) {
    d.futas.amig = DiaAmig::Vege;
  } else {
    d.futas.amig = DiaAmig::Lepes;
    d.futas.db = std::max<std::int64_t>(1, lepesek_[i]);
  }
  d.futas.tablaepites = r_.epito->Be();
  const std::string minta = MintaBajtok(r_.minta->text()).toStdString();
  const std::string kmp = r_.kmp->mm->Bajtok(), bm = r_.bm->mm->Bajtok();
  const bool ures = lecke_ == Lecke{};  // a new lesson takes these texts as its own
  // A slide keeps only what differs from the lesson; the rest it takes from the lesson.
  if (!ures && minta != lecke_.minta) d.minta = minta;
  if (!ures && kmp != lecke_.kmp) d.kmp = kmp;
  if (!ures && bm != lecke_.bm) d.bm = bm;
  return d;
}

void Diavetito::Felvesz(const Dia& d) {
  // A lesson that is still empty and default takes the current pattern and texts as its own.
  if (lecke_.diak.empty() && lecke_ == Lecke{}) {
    lecke_.minta = MintaBajtok(r_.minta->text()).toStdString();
    lecke_.kmp = r_.kmp->mm->Bajtok();
    lecke_.bm = r_.bm->mm->Bajtok();
  }
  // The new slide goes after the current one, or first into an empty list, and becomes current.
  const std::size_t hova = lecke_.diak.empty() ? 0 : std::size_t(aktualis_) + 1;
  lecke_.diak.insert(lecke_.diak.begin() + std::ptrdiff_t(hova), d);
  aktualis_ = int(hova);
  Mutat();
}

void Diavetito::DiakBeallit(std::vector<Dia> diak, int i) {
  lecke_.diak = std::move(diak);
  // Example: i = 9 with four slides selects slide 3 (index 3).
  aktualis_ = lecke_.diak.empty() ? 0 : std::clamp(i, 0, Db() - 1);
  Mutat();
}

void Diavetito::Felvetel() {
  Dia d = Pillanat();
  const bool jo = szerkesztoHelyett ? szerkesztoHelyett(d) : DiaSzerkeszto::Szerkeszt(ablak_, d, true);
  if (jo) Felvesz(d);
}

void Diavetito::Lista() {
  // The list edits a copy; only OK applies it, and "Ugrás" then runs the chosen slide.
  DiaLista l(ablak_, lecke_.diak, aktualis_, szerkesztoHelyett);
  if (l.exec() != QDialog::Accepted) return;
  DiakBeallit(l.Diak(), l.Kivalasztott());
  if (l.Ugras()) Ugrik(l.Kivalasztott());
}

// --- The handout --------------------------------------------------------------

namespace {

// A text character as the handout shows it.
QString Karakter(unsigned char c) {
  // CR, LF and space become visible symbols; any other byte is decoded alone and escaped.
  if (c == '\r') return QStringLiteral("␍");
  if (c == '\n') return QStringLiteral("␊");
  if (c == ' ') return QStringLiteral("␣");
  return Dekodol(QByteArrayView(reinterpret_cast<const char*>(&c), 1)).toHtmlEscaped();
}

}  // namespace

QString Diavetito::KiosztoHtml(bool tanari) const {
  QString h = QStringLiteral("<html><body>");
  h += QStringLiteral("<h1>%1</h1>").arg((lecke_.cim.isEmpty() ? tr("Diák") : lecke_.cim).toHtmlEscaped());
  if (tanari) h += QStringLiteral("<p><i>%1</i></p>").arg(tr("Tanári példány").toHtmlEscaped());
  for (std::size_t i = 0; i < lecke_.diak.size(); ++i) {
    const Dia& d = lecke_.diak[i];
    const std::string minta = MintaJa(d);
    const std::string szoveg = SzovegJe(d, d.futas.kereses);
    const DiaAllas a = DiaMegallas(d.futas, minta, szoveg);
    h += QStringLiteral("<h2>%1. %2</h2>").arg(i + 1).arg(d.cim.toHtmlEscaped());
    if (!d.megjegyzes.isEmpty()) h += QStringLiteral("<p>%1</p>").arg(d.megjegyzes.toHtmlEscaped());
    // The alignment at the stop: the text around it, the pattern under it,
    // the compared place marked.
    const std::int64_t m = std::int64_t(minta.size()), n = std::int64_t(szoveg.size());
    // Where the pattern lies at the stop. KMP uses K for an Illeszt event and k otherwise; BM
    // aligns the pattern's end at P (Atlep) or e. Example: m = 4, P = 10 gives 7.
    std::int64_t kezdet = a.start;
    if (a.magyarazat) {
      const Magyarazat& x = *a.magyarazat;
      kezdet = d.futas.kereses == Panel::KMP ? (x.fajta == Esemeny::Illeszt ? x.K : x.k)
               : x.fajta == Esemeny::Atlep   ? x.P - m + 1
                                             : x.e - m + 1;
    }
    // Eight characters of context on each side, clipped to positions 1..n; positions count from 1,
    // hence p - 1 below.
    const std::int64_t tol = std::max<std::int64_t>(1, std::min<std::int64_t>(kezdet, a.start) - 8);
    const std::int64_t ig = std::min<std::int64_t>(n, std::max<std::int64_t>(kezdet + m, a.start + a.hossz) + 8);
    QString sor1, sor2, sor3;
    for (std::int64_t p = tol; p <= ig; ++p) {
      const QString c = Karakter(static_cast<unsigned char>(szoveg[std::size_t(p - 1)]));
      // The occurrence [start, start + hossz) is highlighted.
      const bool kiemelt = p >= a.start && p < a.start + a.hossz;
      sor1 += kiemelt ? QStringLiteral("<b style=\"background:#ffe680\">%1</b>").arg(c) : c;
      // The pattern's row sits under the text from kezdet on, and is blank outside it.
      const std::int64_t j = p - kezdet;
      sor2 += a.magyarazat && j >= 0 && j < m ? Karakter(static_cast<unsigned char>(minta[std::size_t(j)]))
                                              : QStringLiteral(" ");
      QString jel = QStringLiteral(" ");
      // ✓ or ✗ goes under position P for a match or a mismatch event.
      if (a.magyarazat && a.magyarazat->P == p && a.magyarazat->fajta == Esemeny::Egyezik) jel = QStringLiteral("✓");
      if (a.magyarazat && a.magyarazat->P == p && a.magyarazat->fajta == Esemeny::Elter) jel = QStringLiteral("✗");
      sor3 += jel;
    }
    h += QStringLiteral("<pre>%1\n%2\n%3</pre>").arg(sor1, sor2, sor3);
    h += QStringLiteral("<p>%1</p>")
             .arg(tr("%1 – Hasonlításszám: %2").arg(d.futas.kereses == Panel::KMP ? QStringLiteral("KMP") : QStringLiteral("BM"))
                      .arg(a.hasonlitas).toHtmlEscaped());
    if (d.kerdes) {
      h += QStringLiteral("<p><b>%1</b> %2</p>").arg(tr("Kérdés:").toHtmlEscaped(), d.kerdes->szoveg.toHtmlEscaped());
      for (std::size_t j = 0; j < d.kerdes->lehetosegek.size(); ++j)
        h += QStringLiteral("<p>&nbsp;&nbsp;%1. %2</p>").arg(j + 1).arg(d.kerdes->lehetosegek[j].toHtmlEscaped());
      if (tanari) {
        const DiaKerdes& q = *d.kerdes;
        std::optional<std::int64_t> v = q.valasz;
        if (q.valaszFajta == DiaKerdes::Valasz::Hasonlitasszam) v = a.hasonlitas;
        if (q.valaszFajta == DiaKerdes::Valasz::Kovetkezo) v = a.kovetkezo;
        if (q.valaszFajta == DiaKerdes::Valasz::Eltolas) v = a.eltolas;
        h += QStringLiteral("<p><b>%1</b> %2</p>")
                 .arg(tr("Válasz:").toHtmlEscaped(), v ? QString::number(*v) : QStringLiteral("–"));
      }
    }
    if (tanari && !d.tanari.isEmpty())
      h += QStringLiteral("<p><b>%1</b> %2</p>").arg(tr("Tanári jegyzet:").toHtmlEscaped(), d.tanari.toHtmlEscaped());
  }
  h += QStringLiteral("</body></html>");
  return h;
}

bool Diavetito::Nyomtat(QPrinter& nyomtato, bool tanari) const {
  QTextDocument doc;
  doc.setHtml(KiosztoHtml(tanari));
  doc.print(&nyomtato);
  // The printer reports Error when the document could not be laid out on it.
  return nyomtato.printerState() != QPrinter::Error;
}

void Diavetito::Nyomtatas(bool tanari) {
  QPrinter nyomtato;
  if (nyomtatoHelyett) {
    if (!nyomtatoHelyett(nyomtato)) return;
  } else {
    QPrintDialog d(&nyomtato, ablak_);
    d.setWindowTitle(tanari ? tr("Tanári példány nyomtatása") : tr("A diák nyomtatása"));
    if (d.exec() != QDialog::Accepted) return;
  }
  Nyomtat(nyomtato, tanari);
}

}  // namespace szk
