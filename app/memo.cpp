#include "memo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <array>

#include "kodlap.h"

namespace szk {
namespace {

// The block format property that names the break before a block; absent
// means CR LF, what typing makes.
constexpr int kTores = QTextFormat::UserProperty + 1;

Sortores Tores(const QTextBlock& b) {
  const QVariant v = b.blockFormat().property(kTores);
  return v.isValid() ? static_cast<Sortores>(v.toInt()) : Sortores::CRLF;
}

QTextBlockFormat Formatum(Sortores t) {
  QTextBlockFormat f;
  if (t != Sortores::CRLF) f.setProperty(kTores, static_cast<int>(t));
  return f;
}

QByteArrayView Nezet(std::string_view s) { return QByteArrayView(s.data(), qsizetype(s.size())); }

// Blocks b0..b1 of the document as lines of bytes, converted in one go. Sets
// `hianyzo` when a character had to become "?".
std::vector<Sorterkep::Sor> Sorok(const QTextBlock& b0, const QTextBlock& b1, bool& hianyzo) {
  QTextCursor c(b0);
  c.setPosition(b1.position() + b1.length() - 1, QTextCursor::KeepAnchor);
  // selectedText() keeps every character (a no-break space too) and puts
  // U+2029 between blocks; no block holds an LF, so LF can stand for it.
  QString t = c.selectedText();
  t.replace(QChar::ParagraphSeparator, QChar(u'\n'));
  const QByteArray k = Kodol(t, &hianyzo);
  std::vector<Sorterkep::Sor> ki;
  qsizetype tol = 0;
  for (QTextBlock b = b0;; b = b.next()) {
    qsizetype ig = k.indexOf('\n', tol);
    if (ig < 0 || b == b1) ig = k.size();
    ki.push_back({Tores(b), std::string(k.constData() + tol, std::size_t(ig - tol))});
    tol = ig + 1;
    if (b == b1) break;
  }
  return ki;
}

}  // namespace

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTabChangesFocus(true);
  connect(document(), &QTextDocument::contentsChange, this, &Memo::Valtozott);
}

void Memo::SzovegBeallit(std::string bajtok) {
  terkep_.Beallit(std::move(bajtok));

  // The most common break goes in as the inherited block format, so that a
  // uniform file needs no block touched one by one.
  std::array<int, 4> db{};
  for (int i = 1; i < terkep_.SorDb(); ++i) ++db[static_cast<int>(terkep_.Elotte(i))];
  const auto gyakori = static_cast<Sortores>(std::max_element(db.begin(), db.end()) - db.begin());

  // One character per byte, so the lines are slices at their byte offsets.
  const QString minden = Dekodol(Nezet(terkep_.Bajtok()));
  QString kep;
  kep.reserve(qsizetype(terkep_.DokHossz()));
  for (int i = 0; i < terkep_.SorDb(); ++i) {
    if (i > 0) kep += QChar(u'\n');
    kep += QStringView(minden).sliced(qsizetype(terkep_.BajtKezdet(i)), qsizetype(terkep_.SorHossz(i)));
  }

  sajat_ = true;
  QTextCursor c(document());
  c.beginEditBlock();
  c.select(QTextCursor::Document);
  c.removeSelectedText();
  c.setBlockFormat(Formatum(gyakori));
  c.setCharFormat(QTextCharFormat());
  c.insertText(kep);
  int i = 0;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next(), ++i)
    if (i > 0 && terkep_.Elotte(i) != gyakori) QTextCursor(b).setBlockFormat(Formatum(terkep_.Elotte(i)));
  c.endEditBlock();
  sajat_ = false;
  QTextCursor eleje(document());
  setTextCursor(eleje);
}

void Memo::Kijelol(std::int32_t start, std::int32_t hossz) {
  const std::int64_t b0 = std::int64_t{start} - 1;
  const std::int64_t d0 = terkep_.DokPoz(b0, false);
  const std::int64_t d1 = hossz > 0 ? std::max(d0, terkep_.DokPoz(b0 + hossz, true)) : d0;
  setFocus(Qt::OtherFocusReason);
  QTextCursor c(document());
  c.setPosition(int(d0));
  setTextCursor(c);  // scrolls the start into view
  // The caret stays at the start, so showing the selection scrolls no more.
  c.setPosition(int(d1));
  c.setPosition(int(d0), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

std::string Memo::DokumentumSzovege() const {
  bool hianyzo = false;
  Sorterkep t;
  t.Csere(0, 0, Sorok(document()->begin(), document()->lastBlock(), hianyzo));
  return t.Bajtok();
}

void Memo::Beszur(const QString& szoveg) {
  static const QRegularExpression kTores(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
  const QStringList sorok = szoveg.split(kTores);
  QTextCursor c = textCursor();
  c.beginEditBlock();
  c.removeSelectedText();
  for (qsizetype i = 0; i < sorok.size(); ++i) {
    if (i > 0) c.insertBlock(Formatum(Sortores::CRLF));
    c.insertText(Tisztit(sorok[i]));
  }
  c.endEditBlock();
  setTextCursor(c);
  ensureCursorVisible();
}

void Memo::keyPressEvent(QKeyEvent* e) {
  if (isReadOnly()) return QPlainTextEdit::keyPressEvent(e);
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const auto mod = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (enter && mod == Qt::NoModifier) {
    Beszur(QStringLiteral("\n"));
    e->accept();
    return;
  }
  const QString t = e->text();
  if (!t.isEmpty()) {
    const QString tiszta = Tisztit(t);
    if (tiszta != t) {
      QKeyEvent masik(e->type(), e->key(), e->modifiers(), tiszta, e->isAutoRepeat(),
                      ushort(e->count()));
      QPlainTextEdit::keyPressEvent(&masik);
      e->setAccepted(masik.isAccepted());
      return;
    }
  }
  QPlainTextEdit::keyPressEvent(e);
}

void Memo::inputMethodEvent(QInputMethodEvent* e) {
  const QString tiszta = Tisztit(e->commitString());
  if (tiszta == e->commitString()) return QPlainTextEdit::inputMethodEvent(e);
  QInputMethodEvent masik(e->preeditString(), e->attributes());
  masik.setCommitString(tiszta, e->replacementStart(), e->replacementLength());
  QPlainTextEdit::inputMethodEvent(&masik);
}

void Memo::insertFromMimeData(const QMimeData* forras) {
  if (forras && forras->hasText()) Beszur(forras->text());
}

// The document changed at pane position `poz`: `torolt` characters went and
// `hozzaadott` came. The lines that held the removed range are replaced in
// the model by the blocks that now hold the added range.
void Memo::Valtozott(int poz, int torolt, int hozzaadott) {
  if (sajat_) return;
  const std::int64_t regiHossz = terkep_.DokHossz();
  const std::int64_t ujHossz = document()->characterCount() - 1;
  const std::int64_t p = std::clamp<std::int64_t>(poz, 0, regiHossz);
  const std::int64_t toroltVeg = std::clamp<std::int64_t>(std::int64_t{poz} + torolt, p, regiHossz);
  const std::int64_t ujVeg = std::clamp<std::int64_t>(std::int64_t{poz} + hozzaadott, std::min(p, ujHossz), ujHossz);
  const int elso = terkep_.SorDokPoz(p);
  const int utolso = terkep_.SorDokPoz(toroltVeg);
  const QTextBlock b0 = document()->findBlock(int(std::min(p, ujHossz)));
  const QTextBlock b1 = document()->findBlock(int(ujVeg));
  if (!b0.isValid() || !b1.isValid() || b0.blockNumber() != elso) return TeljesSzinkron();

  bool hianyzo = false;
  terkep_.Csere(elso, utolso, Sorok(b0, b1, hianyzo));
  if (terkep_.SorDb() != document()->blockCount() || terkep_.DokHossz() != ujHossz)
    return TeljesSzinkron();
  if (hianyzo) Javit();
}

void Memo::TeljesSzinkron() {
  bool hianyzo = false;
  terkep_.Csere(0, terkep_.SorDb() - 1, Sorok(document()->begin(), document()->lastBlock(), hianyzo));
  if (hianyzo) Javit();
}

// A character the code page lacks reached the document by a way the input
// filters do not cover: the model already holds "?", so show it too.
void Memo::Javit() {
  if (javitasVar_) return;
  javitasVar_ = true;
  QTimer::singleShot(0, this, [this] {
    javitasVar_ = false;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
      const QString t = b.text();
      const QString tiszta = Tisztit(t);
      if (t == tiszta) continue;
      QTextCursor c(b);
      c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      c.insertText(tiszta);
    }
  });
}

}  // namespace szk
