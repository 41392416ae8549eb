// Presenting a lesson's slides (lecke/diak.h). Opening a lesson with slides
// shows its first slide: the slide's pattern and texts loaded, its question
// asked in the slide strip (diasav.h), then its commands run without pauses
// to its stop, where the search is held as "Szünet" holds it, so that the
// pane, its counter, the table label and the explanation panel show that
// very step. From there "Lépés", "Szünet" and the tempo go on live. Page Down
// and Page Up (a presentation remote), the strip's ◀ ▶, Ctrl+Home and
// Ctrl+End go to another slide, which starts again from its own state: a
// slide is the same however it was reached. Where a command stops is
// counted by gyakorlas/dia.h's DiaSzamlalo, the one the trace tool's silent
// run counts with.
//
// Every command of the window passes through a Figyelo, which also notes
// what "Dia felvétele" records: the search shown last, the commands pressed
// on its pane since its text was loaded, and the step it stands on.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "ablak/alap/lepteto.h"
#include "gyakorlas/dia.h"
#include "kereses/kijelzo.h"
#include "lecke/lecke.h"

class QAbstractButton;
class QAction;
class QLineEdit;
class QPrinter;
class QWidget;

namespace szk {

class AlsoSavok;

class DiaSav;
class EloadoiNezet;
class Kerdezo;
class PanelSor;
class TablaEpito;

class Diavetito : public QObject {
  Q_OBJECT

 public:
  // What the slides read and drive in the window.
  struct Ablakresz {
    QLineEdit* minta;
    PanelSor* kmp;
    PanelSor* bm;
    Lepteto* lepteto;
    Kerdezo* kerdezo;
    QAbstractButton* vegrehajtas;  // "Végrehajtás", off while a slide runs
    TablaEpito* epito;
    AlsoSavok* savok;  // where the slide strip goes
    // Both panes' texts, as a load puts them.
    std::function<void(std::string kmp, std::string bm)> panelekbe;
    // One command of a pane, as its "Keress!" (indit) or "Tovább!" runs it.
    std::function<void(Panel p, bool indit)> parancs;
    // Hides the lesson's own strip, whose place the slide strip takes.
    std::function<void()> leckeSavRejt;
  };

  Diavetito(QWidget* ablak, Ablakresz r);
  ~Diavetito() override;

  // "Dia felvétele", the slide list ("Diák…"), "Előadói nézet" and the two
  // handouts, for the lesson's menu.
  QAction* acFelvetel;
  QAction* acLista;
  QAction* acEloadoi;
  QAction* acKioszto;
  QAction* acTanari;

  // The slide strip, made when first needed.
  DiaSav* Sav();
  EloadoiNezet* Eloadoi() { return eloadoi_; }

  // A lesson is in the window: with slides, its first one is shown (once
  // the event loop runs); without, presenting ends.
  void Betolt(const Lecke& l);
  // No lesson any more (a text file was loaded).
  void Bezar();

  // The slides presented, and the one shown (from 0).
  int Db() const { return int(lecke_.diak.size()); }
  int Aktualis() const { return aktualis_; }
  // The lesson with its slides and its own texts, when slides are there.
  std::optional<Lecke> Diakkal() const;
  const Lecke& Leckeje() const { return lecke_; }

  // Goes to slide i (clamped); a running slide ends first.
  void Ugrik(int i);
  void Kovetkezo() { Ugrik(aktualis_ + 1); }
  void Elozo() { Ugrik(aktualis_ - 1); }

  // The slide being run to its stop: no pause waits, no question mode asks.
  bool Ugras() const { return ugras_; }
  // The current slide stands at its stop (or ran on from it).
  bool Megallt() const { return megallt_; }
  // The slide's question is open.
  bool KerdesNyitva() const { return kerdes_.has_value(); }
  // Answers the open question: a number, a text position, or a choice's
  // number from 1; or gives it up.
  void Valaszol(std::int64_t valasz);
  void NemTudom();
  std::pair<int, int> Pont() const { return {jo_, osszes_}; }

  // "Dia felvétele": the current moment of the last search shown, as a
  // slide; put after the current one (first of a new lesson if none).
  Dia Pillanat() const;
  void Felvesz(const Dia& d);
  // The slides edited in the list dialog: replaced, the current one `i`.
  void DiakBeallit(std::vector<Dia> diak, int i);

  // The handout: a block a slide; the teacher's copy with the answers and
  // notes.
  QString KiosztoHtml(bool tanari) const;
  bool Nyomtat(QPrinter& nyomtato, bool tanari) const;

  // Asked instead of the dialogs, for tests: the slide edited (false: a
  // cancel), the print dialog's printer.
  std::function<bool(Dia&)> szerkesztoHelyett;
  std::function<bool(QPrinter&)> nyomtatoHelyett;

  // In front of a command's display: counts its steps for the slides and
  // for recording, and holds the slide's last command at its stop.
  class Figyelo : public Kijelzo {
   public:
    Figyelo(Diavetito& v, Panel p, bool indit, Kijelzo& tovabb);
    ~Figyelo() override;
    std::string Minta() override { return t_.Minta(); }
    Pillanatkep Szoveg(Panel p) override { return t_.Szoveg(p); }
    void Kijelol(Panel p, std::int32_t s, std::int32_t h) override { t_.Kijelol(p, s, h); }
    void Kesleltet(int n) override;
    void Felirat(Panel p, std::int32_t db) override { t_.Felirat(p, db); }
    void TablaEpult(Panel p, const std::string& m) override { t_.TablaEpult(p, m); }
    void Eltolas(Panel p, int b) override { t_.Eltolas(p, b); }
    void Magyaraz(Panel p, const Magyarazat& m) override;

   private:
    Diavetito& v_;
    Panel p_;
    Kijelzo& t_;
    std::optional<DiaSzamlalo> sz_;
  };

 signals:
  // Slide i is shown: its question asked, or its stop reached.
  void diaMutatva(int i);
  void megallt(int i);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  PanelSor& Sor(Panel p) const { return p == Panel::KMP ? *r_.kmp : *r_.bm; }
  void Futtat();
  void Dia1(int i);
  // Asks slide d's question; false when the slide was left meanwhile.
  bool Kerdez(const Dia& d, const std::string& minta, const std::string& szoveg);
  void Megall(bool lepesnel);
  void Megszakit();
  void Mutat();
  void Felvetel();
  void Lista();
  void Nyomtatas(bool tanari);
  std::string MintaJa(const Dia& d) const { return d.minta ? *d.minta : lecke_.minta; }
  std::string SzovegJe(const Dia& d, Panel p) const;

  QWidget* ablak_;
  Ablakresz r_;
  DiaSav* sav_ = nullptr;
  EloadoiNezet* eloadoi_;
  Lecke lecke_;  // the lesson's own texts and its slides
  int aktualis_ = 0;
  std::optional<int> kert_;  // the slide to go to
  bool fut_ = false, utemezve_ = false, ugras_ = false, megallt_ = false;
  std::optional<DiaSzamlalo> varo_;  // for the slide's last command, when it starts
  bool epitoVolt_ = false;
  // The open question: its answer and its wait.
  struct Kerdes {
    DiaKerdes q;
    std::int64_t valasz;
    Panel panel;
    Lepteto::Varas varas;
    bool kesz = false;
  };
  std::optional<Kerdes> kerdes_;
  int jo_ = 0, osszes_ = 0;
  // For recording: the pane that searched last, its commands since its text
  // was loaded, the steps of its last command, and whether that ended.
  Panel utolso_ = Panel::KMP;
  std::int64_t parancsok_[2] = {0, 0}, lepesek_[2] = {0, 0};
  bool vege_[2] = {false, false};
};

}  // namespace szk
