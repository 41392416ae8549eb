// A text pane: a QPlainTextEdit whose text is kept as the searches see it,
// Windows-1250 bytes with every line break as it came (CR LF when typed or
// pasted, lone CR and lone LF when loaded).
//
// The byte model (a Sorterkep) is the truth; the document only shows it,
// one block per pane line. Edits made in the document reach the model
// through contentsChange, one line range at a time: the lines that held the
// change are replaced by the blocks that now hold it, each new break being
// a typed one (CR LF). Undo and redo are the pane's own and work on the
// model, since the document cannot tell a lone LF from a CR LF.
#pragma once

#include <QPlainTextEdit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sorterkep/sorterkep.h"

class QMimeData;

namespace szk {

class Memo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit Memo(QWidget* parent = nullptr);

  // The text as bytes, shared: it stays as it is while the caller holds it.
  Pillanatkep Szoveg() const { return terkep_.Pillanat(); }
  const std::string& Bajtok() const { return terkep_.Bajtok(); }

  // Replaces the whole text with `bajtok`, byte for byte, as one change and
  // one undo step. When `masik` is given and holds other bytes, it gets the
  // same text as Masol would give it, without reading this pane back.
  void SzovegBeallit(std::string bajtok, Memo* masik = nullptr);

  // Makes the text that of `forras`, as SzovegBeallit would; the two panes
  // share the bytes until either changes them.
  void Masol(const Memo& forras);

  // Shows the 1-based text range start .. start + hossz - 1: puts the caret
  // before start and scrolls it into view, then selects the range without
  // scrolling again. A range past the end ends there. The keyboard focus
  // stays where it is; the selection shows in the focused colours anyway.
  // While the user holds the caret (Kezben), the range is drawn as the
  // selection is (Kiemelt) and scrolled into view, and the caret and the
  // selection stay the user's.
  void Kijelol(std::int32_t start, std::int32_t hossz);
  // The document position where the text's byte at 1-based `pozicio`
  // shows, by the pane's own line model (CR LF one break, soft breaks).
  std::int64_t DokPozicio(std::int64_t pozicio) const { return terkep_.DokPoz(pozicio - 1, false); }

  // Whether the user holds the caret: placed it or a selection with the
  // mouse, or pressed a key (other than copying) in the pane, or pasted or
  // dropped into it. Keys then go to the user's caret, never to a range a
  // step showed.
  bool Kezben() const { return kezben_; }
  // The steps' highlight is the pane's selection again; the drawn one goes.
  void Elenged();
  // The pane positions [first, second) of the range Kijelol draws beside
  // the user's caret; empty when it draws none.
  std::pair<int, int> Kiemelt() const;

  // The 1-based text position of the character drawn at `hely` (viewport
  // coordinates): a click right of a line's end names its break's first
  // byte, one past the text's end n + 1. Changes nothing.
  std::int64_t KarakterHelyen(const QPoint& hely) const;

  // Inserts `szoveg` at the caret as typed text: every line break becomes
  // CR LF, a character Windows-1250 lacks becomes "?".
  void Beszur(const QString& szoveg);

  // What dropping the pane's own selection [tol, ig) at pane position `cel`
  // does: with `mozgat` the selection moves there, else a copy goes there.
  // The removal and the insertion are two edits, so that no break between
  // the two places is taken for a typed one.
  void Athelyez(int tol, int ig, int cel, bool mozgat);

  // Undo and redo of the pane's edits; false when there was none.
  bool Visszavon();

  // The undo history keeps at most this many replaced bytes (with what the
  // redo history holds), dropping its oldest steps; its latest step is
  // always kept, so even a load larger than the budget can be undone.
  static constexpr std::size_t kTortenetKeret = std::size_t{16} << 20;
  void TortenetKeret(std::size_t bajt) { keret_ = bajt; Korlatoz(); }
  std::size_t TortenetBajt() const { return tortenetBajt_; }
  bool Ujra();

  // The text as the document shows it, with every break as the model says:
  // equal to Bajtok() whenever the two are in step.
  std::string DokumentumSzovege() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void insertFromMimeData(const QMimeData* forras) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  // One edit: bytes [tol, tol + hossz) are now there where `regi` was.
  struct Lepes {
    std::int64_t tol;
    std::string regi;
    std::int64_t hossz;
    int csoport = 0;  // steps of one group are undone and redone together
  };

  void Mutat(const QString& kep, std::string regi);
  void Atvesz();
  void Rajzol(int dokTol, int dokIg);
  // Frames pane positions [dokTol, dokIg) under the projector contrast.
  void KeretRajzol(int dokTol, int dokIg);
  void Lathatova(int dokPoz);
  void Valtozott(int poz, int torolt, int hozzaadott);
  void Feljegyez(Lepes l);
  void Korlatoz();
  bool Alkalmaz(std::vector<Lepes>& honnan, std::vector<Lepes>& hova);
  bool AlkalmazEgyet(std::vector<Lepes>& honnan, std::vector<Lepes>& hova);
  std::string BajtjaiKozt(int dokTol, int dokIg) const;
  void SorokatMutat(int elso, int utolso, const std::vector<Sorterkep::Sor>& uj);
  void Javit();
  void Tagol();
  void Osszevon(int tol, int ig);
  void TorestElhagy(int sor, int utolso, const std::vector<Sorterkep::Sor>& uj);
  std::int64_t BajtPoz(int dokPoz) const;
  struct KurzorBajt {
    std::int64_t horgony, hely;
  };
  KurzorBajt KurzorBajtban() const;
  void KurzorVissza(const KurzorBajt& k);

  Sorterkep terkep_;
  // The bytes the last Kijelol named, and the pane selection it made: while
  // that selection stands, the breaks in it show which of their bytes it
  // names.
  std::int64_t kijeloltTol_ = 0, kijeloltIg_ = 0;
  int kijeloltDokTol_ = -1, kijeloltDokIg_ = -1;
  bool kezben_ = false;            // the user holds the caret
  bool programKijeloles_ = false;  // the selection is the one Kijelol made
  std::vector<Lepes> visszavonas_, ujra_;
  bool sajat_ = false;        // the pane itself is changing the document
  bool egyesithet_ = false;   // the last edit was typing that may grow
  bool javitasVar_ = false;   // a character to show as "?" is queued
  bool tagolasVar_ = false;   // a line too long for the pane is to be cut
  bool csoportban_ = false;   // the next step joins the last one's group
  int csoportDb_ = 0;
  std::size_t keret_ = kTortenetKeret;
  std::size_t tortenetBajt_ = 0;  // replaced bytes held by both histories
};

}  // namespace szk
