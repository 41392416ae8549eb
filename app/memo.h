// A text pane: a QPlainTextEdit whose text is kept as the searches see it,
// Windows-1250 bytes with every line break as it came (CR LF when typed or
// pasted, lone CR and lone LF when loaded).
//
// The byte model is the truth and the document only shows it. Each document
// block is one pane line; the block's format records which break stands
// before it, so the document describes the text exactly and undo and redo
// restore the breaks too. Edits reach the model through contentsChange,
// one block range at a time; text positions map to the pane by a binary
// search over the line map.
#pragma once

#include <QPlainTextEdit>
#include <cstdint>
#include <string>

#include "sorterkep.h"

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
  // one undo step.
  void SzovegBeallit(std::string bajtok);

  // Shows the 1-based text range start .. start + hossz - 1: focuses the
  // pane, puts the caret before start and scrolls it into view, then selects
  // the range without scrolling again. A range past the end ends there.
  void Kijelol(std::int32_t start, std::int32_t hossz);

  // The text as the document describes it, rebuilt from its blocks: equal
  // to Bajtok() whenever the model is in step.
  std::string DokumentumSzovege() const;

  // Inserts `szoveg` at the caret as typed text: every line break becomes
  // CR LF, a character Windows-1250 lacks becomes "?".
  void Beszur(const QString& szoveg);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void insertFromMimeData(const QMimeData* forras) override;

 private:
  void Valtozott(int poz, int torolt, int hozzaadott);
  void TeljesSzinkron();
  void Javit();

  Sorterkep terkep_;
  bool sajat_ = false;         // our own edit of the document is under way
  bool javitasVar_ = false;    // a character to replace by "?" is queued
};

}  // namespace szk
