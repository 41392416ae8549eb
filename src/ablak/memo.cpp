#include "ablak/memo.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTextLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>

#include "szovegbe/kodlap.h"

namespace szk {
namespace {

QByteArrayView Nezet(std::string_view s) { return QByteArrayView(s.data(), qsizetype(s.size())); }

// The pane's characters for lines; one character per byte, so each line is
// a slice of the decoded whole.
QString Kep(const std::vector<Sorterkep::Sor>& sorok) {
  std::size_t hossz = 0;
  for (const auto& s : sorok) hossz += s.tartalom.size() + 1;
  std::string egyben;
  egyben.reserve(hossz);
  for (std::size_t i = 0; i < sorok.size(); ++i) {
    if (i > 0) egyben += '\n';
    egyben += sorok[i].tartalom;
  }
  return Dekodol(Nezet(egyben));
}

// The bytes of document blocks b0..b1, converted in one go. Sets `hianyzo`
// when a character had to become "?".
std::vector<std::string> Tartalmak(const QTextBlock& b0, const QTextBlock& b1, bool& hianyzo) {
  QTextCursor c(b0);
  c.setPosition(b1.position() + b1.length() - 1, QTextCursor::KeepAnchor);
  // selectedText() keeps every character (a no-break space too) and puts
  // U+2029 between blocks; no block holds an LF, so LF can stand for it.
  QString t = c.selectedText();
  t.replace(QChar::ParagraphSeparator, QChar(u'\n'));
  bool h = false;
  const QByteArray k = Kodol(t, &h);
  hianyzo = hianyzo || h;
  std::vector<std::string> ki;
  qsizetype tol = 0;
  while (true) {
    const qsizetype ig = k.indexOf('\n', tol);
    ki.emplace_back(k.constData() + tol, std::size_t((ig < 0 ? k.size() : ig) - tol));
    if (ig < 0) break;
    tol = ig + 1;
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
  document()->setUndoRedoEnabled(false);
  // A search highlights a pane that may not have the focus: its selection
  // looks the same either way.
  QPalette p = palette();
  for (QPalette::ColorRole r : {QPalette::Highlight, QPalette::HighlightedText})
    p.setBrush(QPalette::Inactive, r, p.brush(QPalette::Active, r));
  setPalette(p);
  connect(document(), &QTextDocument::contentsChange, this, &Memo::Valtozott);
}

void Memo::SzovegBeallit(std::string bajtok, Memo* masik) {
  std::string regi = terkep_.Elvesz();
  terkep_.Beallit(std::move(bajtok));
  // One character per byte: the pane's text is the decoded whole with every
  // break made a newline and one inserted at every soft break, written in
  // one pass.
  QString kep(qsizetype(terkep_.DokHossz()), Qt::Uninitialized);
  {
    QChar* ki = kep.data();
    bool elso = true;
    terkep_.Sorok([&](std::string_view sor) {
      if (!elso) *ki++ = QChar(u'\n');
      elso = false;
      DekodolIde(Nezet(sor), ki);
      ki += qsizetype(sor.size());
    });
  }
  Mutat(kep, std::move(regi));
  // The other pane takes the same pane text rather than reading it back
  // out of this one's document.
  if (masik && masik != this && !masik->terkep_.Egyezik(terkep_)) {
    std::string masikRegi = masik->terkep_.Elvesz();
    masik->terkep_ = terkep_;
    masik->Mutat(kep, std::move(masikRegi));
  }
}

void Memo::Masol(const Memo& forras) {
  std::string regi = terkep_.Elvesz();
  terkep_ = forras.terkep_;
  QString kep = forras.document()->toRawText();
  kep.replace(QChar::ParagraphSeparator, QChar(u'\n'));
  Mutat(kep, std::move(regi));
}

// Shows the model's new whole text `kep`; `regi` is what it replaced.
void Memo::Mutat(const QString& kep, std::string regi) {
  sajat_ = true;
  setPlainText(kep);
  sajat_ = false;
  Feljegyez({0, std::move(regi), terkep_.Hossz()});
  egyesithet_ = false;
}

void Memo::Kijelol(std::int32_t start, std::int32_t hossz) {
  const std::int64_t b0 = std::int64_t{start} - 1;
  const std::int64_t d0 = terkep_.DokPoz(b0, false);
  const std::int64_t d1 = hossz > 0 ? std::max(d0, terkep_.DokPoz(b0 + hossz, true)) : d0;
  kijeloltTol_ = b0;
  kijeloltIg_ = b0 + std::max<std::int32_t>(hossz, 0);
  kijeloltDokTol_ = int(d0);
  kijeloltDokIg_ = int(d1);
  // The focus stays where it is, so that typing elsewhere during a search
  // goes where the user typed; the palette keeps the highlight visible.
  // One cursor update: the caret is at the start, so the start is what the
  // pane scrolls into view, and the selection is painted once.
  QTextCursor c(document());
  c.setPosition(int(d1));
  c.setPosition(int(d0), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

// A selected line break is drawn as the bytes it is, named as the table
// labels name them: "CR", "LF". A step that names only one byte of a CR LF
// shows only that one, so the two cannot be taken for each other; the text
// itself is not touched.
void Memo::paintEvent(QPaintEvent* e) {
  QPlainTextEdit::paintEvent(e);
  const QTextCursor c = textCursor();
  if (!c.hasSelection()) return;
  const int dTol = c.selectionStart(), dIg = c.selectionEnd();
  const bool lepes = dTol == kijeloltDokTol_ && dIg == kijeloltDokIg_;
  QPainter p(viewport());
  QFont f = font();
  f.setPixelSize(std::max(7, f.pixelSize() > 0 ? f.pixelSize() * 3 / 4 : 9));
  p.setFont(f);
  const QPalette& pal = palette();
  const QPointF eltolas = contentOffset();
  for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
    const QRectF doboz = blockBoundingGeometry(b).translated(eltolas);
    if (doboz.top() > viewport()->height()) break;
    const int vege = b.position() + b.length() - 1;  // the break after the line
    if (vege < dTol || vege >= dIg || !b.next().isValid()) continue;
    const int sor = b.blockNumber();
    if (sor + 1 >= terkep_.SorDb()) break;
    const Sortores t = terkep_.Elotte(sor + 1);
    if (t == Sortores::Puha) continue;
    const std::int64_t bajt = terkep_.BajtKezdet(sor) + terkep_.SorHossz(sor);
    const auto benne = [&](std::int64_t i) { return !lepes || (i >= kijeloltTol_ && i < kijeloltIg_); };
    QString jel;
    if (t == Sortores::CRLF) {
      if (benne(bajt)) jel += QStringLiteral("CR");
      if (benne(bajt + 1)) jel += jel.isEmpty() ? QStringLiteral("LF") : QStringLiteral(" LF");
    } else {
      jel = t == Sortores::CR ? QStringLiteral("CR") : QStringLiteral("LF");
    }
    if (jel.isEmpty()) continue;
    const QTextLayout* l = b.layout();
    if (!l || l->lineCount() == 0) continue;
    const QTextLine utolso = l->lineAt(l->lineCount() - 1);
    const QRectF hely(doboz.left() + utolso.x() + utolso.naturalTextWidth(), doboz.top() + utolso.y(),
                      QFontMetricsF(f).horizontalAdvance(jel) + 2, utolso.height());
    p.fillRect(hely, pal.brush(QPalette::Active, QPalette::Highlight));
    p.setPen(pal.color(QPalette::Active, QPalette::HighlightedText));
    p.drawText(hely, Qt::AlignLeft | Qt::AlignVCenter, jel);
  }
}

std::string Memo::DokumentumSzovege() const {
  bool hianyzo = false;
  const auto t = Tartalmak(document()->begin(), document()->lastBlock(), hianyzo);
  std::string ki;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (i > 0) {
      switch (i < std::size_t(terkep_.SorDb()) ? terkep_.Elotte(int(i)) : Sortores::CRLF) {
        case Sortores::CRLF: ki += "\r\n"; break;
        case Sortores::CR: ki += '\r'; break;
        case Sortores::LF: ki += '\n'; break;
        case Sortores::Puha: break;
      }
    }
    ki += t[i];
  }
  return ki;
}

void Memo::Beszur(const QString& szoveg) {
  static const QRegularExpression kTores(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
  QString t = szoveg;
  t.replace(kTores, QStringLiteral("\n"));
  QTextCursor c = textCursor();
  c.insertText(Tisztit(t));  // one document change: one model edit
  setTextCursor(c);
  ensureCursorVisible();
}

// --- Undo and redo ---------------------------------------------------------

void Memo::Feljegyez(Lepes l) {
  if (l.regi.empty() && l.hossz == 0) return;  // nothing changed in the text
  for (const Lepes& u : ujra_) tortenetBajt_ -= u.regi.size();
  ujra_.clear();
  l.csoport = csoportban_ && !visszavonas_.empty() ? visszavonas_.back().csoport : ++csoportDb_;
  // Typing one character after another is undone as one step.
  if (egyesithet_ && !visszavonas_.empty()) {
    Lepes& elozo = visszavonas_.back();
    if (l.regi.empty() && elozo.regi.empty() && l.tol == elozo.tol + elozo.hossz) {
      elozo.hossz += l.hossz;
      return;
    }
  }
  tortenetBajt_ += l.regi.size();
  visszavonas_.push_back(std::move(l));
  Korlatoz();
}

// Drops the undo history's oldest groups while both histories together hold
// more than the budget, never its latest group. The redo history is left
// whole, so whatever was undone can be redone all the way.
void Memo::Korlatoz() {
  while (tortenetBajt_ > keret_ && !visszavonas_.empty() &&
         visszavonas_.front().csoport != visszavonas_.back().csoport) {
    const int csoport = visszavonas_.front().csoport;
    std::size_t n = 0;
    for (; n < visszavonas_.size() && visszavonas_[n].csoport == csoport; ++n)
      tortenetBajt_ -= visszavonas_[n].regi.size();
    visszavonas_.erase(visszavonas_.begin(), visszavonas_.begin() + std::ptrdiff_t(n));
  }
}

bool Memo::Visszavon() { return Alkalmaz(visszavonas_, ujra_); }
bool Memo::Ujra() { return Alkalmaz(ujra_, visszavonas_); }

// Takes the last step off `honnan`, puts its old bytes back, and leaves the
// step that reverses it on `hova`.
bool Memo::Alkalmaz(std::vector<Lepes>& honnan, std::vector<Lepes>& hova) {
  egyesithet_ = false;
  if (honnan.empty()) return false;
  const int csoport = honnan.back().csoport;
  while (!honnan.empty() && honnan.back().csoport == csoport) AlkalmazEgyet(honnan, hova);
  Korlatoz();
  return true;
}

bool Memo::AlkalmazEgyet(std::vector<Lepes>& honnan, std::vector<Lepes>& hova) {
  Lepes l = std::move(honnan.back());
  honnan.pop_back();
  tortenetBajt_ -= l.regi.size();
  const std::int64_t veg = l.tol + l.hossz;
  // The whole lines that hold the step; the first keeps the break before it.
  const int elso = terkep_.SorBajtPoz(l.tol);
  int utolso = terkep_.SorBajtPoz(veg);
  // A step that ends inside a break takes the line after it too.
  if (veg > terkep_.BajtKezdet(utolso) + terkep_.SorHossz(utolso)) ++utolso;
  const std::int64_t tol = terkep_.BajtKezdet(elso);
  const std::int64_t ig = terkep_.BajtKezdet(utolso) + terkep_.SorHossz(utolso);
  std::string uj = terkep_.Reszlet(tol, l.tol) + l.regi + terkep_.Reszlet(veg, ig);
  Lepes ellentett{l.tol, terkep_.Reszlet(l.tol, veg), static_cast<std::int64_t>(l.regi.size()),
                  l.csoport};
  std::vector<Sorterkep::Sor> sorok = Sorterkep::Feloszt(uj);
  sorok.front().elotte = terkep_.Elotte(elso);
  SorokatMutat(elso, utolso, sorok);
  Osszevon(elso - 1, elso + int(sorok.size()));
  tortenetBajt_ += ellentett.regi.size();
  hova.push_back(std::move(ellentett));
  QTextCursor c(document());
  c.setPosition(int(terkep_.DokPoz(l.tol + std::int64_t(l.regi.size()), true)));
  setTextCursor(c);
  return true;
}

// Replaces lines elso..utolso in the model and in the document.
void Memo::SorokatMutat(int elso, int utolso, const std::vector<Sorterkep::Sor>& uj) {
  QTextCursor c(document());
  c.setPosition(int(terkep_.DokKezdet(elso)));
  c.setPosition(int(terkep_.DokKezdet(utolso) + terkep_.SorHossz(utolso)), QTextCursor::KeepAnchor);
  sajat_ = true;
  c.insertText(Kep(uj));
  sajat_ = false;
  terkep_.Csere(elso, utolso, uj);
}

// --- Input -----------------------------------------------------------------

void Memo::keyPressEvent(QKeyEvent* e) {
  if (isReadOnly()) return QPlainTextEdit::keyPressEvent(e);
  if (e->matches(QKeySequence::Undo)) return void(Visszavon());
  if (e->matches(QKeySequence::Redo)) return void(Ujra());
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const auto mod = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (enter && mod == Qt::NoModifier) {
    egyesithet_ = false;  // a line break is a step of its own
    Beszur(QStringLiteral("\n"));
    return;
  }
  // A soft break is no character: Backspace and Delete pass over it to the
  // character beyond.
  if ((e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) &&
      e->modifiers() == Qt::NoModifier && !textCursor().hasSelection()) {
    QTextCursor c = textCursor();
    const int sor = c.blockNumber();
    const bool hatra = e->key() == Qt::Key_Backspace;
    if (hatra && c.atBlockStart() && sor > 0 && terkep_.Elotte(sor) == Sortores::Puha)
      c.movePosition(QTextCursor::PreviousCharacter);
    else if (!hatra && c.atBlockEnd() && sor + 1 < terkep_.SorDb() &&
             terkep_.Elotte(sor + 1) == Sortores::Puha)
      c.movePosition(QTextCursor::NextCharacter);
    setTextCursor(c);
  }
  const QString t = e->text();
  const QString tiszta = Tisztit(t);
  const bool gepel = !t.isEmpty() && t.front().isPrint();
  if (tiszta != t) {
    QKeyEvent masik(e->type(), e->key(), e->modifiers(), tiszta, e->isAutoRepeat(),
                    ushort(e->count()));
    QPlainTextEdit::keyPressEvent(&masik);
    e->setAccepted(masik.isAccepted());
  } else {
    QPlainTextEdit::keyPressEvent(e);
  }
  egyesithet_ = gepel;
}

void Memo::inputMethodEvent(QInputMethodEvent* e) {
  const QString tiszta = Tisztit(e->commitString());
  if (tiszta == e->commitString()) return QPlainTextEdit::inputMethodEvent(e);
  QInputMethodEvent masik(e->preeditString(), e->attributes());
  masik.setCommitString(tiszta, e->replacementStart(), e->replacementLength());
  QPlainTextEdit::inputMethodEvent(&masik);
}

void Memo::insertFromMimeData(const QMimeData* forras) {
  egyesithet_ = false;  // a paste or drop is a step of its own
  if (forras && forras->hasText()) Beszur(forras->text());
}

void Memo::dropEvent(QDropEvent* e) {
  // A drag starts from the viewport, which is what the drop names.
  if ((e->source() == this || e->source() == viewport()) && !isReadOnly() &&
      textCursor().hasSelection()) {
    const QTextCursor forras = textCursor();
    const bool mozgat = e->dropAction() == Qt::MoveAction;
    Athelyez(forras.selectionStart(), forras.selectionEnd(),
             cursorForPosition(e->position().toPoint()).position(), mozgat);
    e->setDropAction(mozgat ? Qt::MoveAction : Qt::CopyAction);
    e->accept();
    return;
  }
  QPlainTextEdit::dropEvent(e);
}

void Memo::Athelyez(int tol, int ig, int cel, bool mozgat) {
  if (cel >= tol && cel <= ig) return;  // dropped onto itself
  // The moved text from the model: its breaks as they are, soft ones left
  // out; Beszur makes each a typed break.
  const QString szoveg = Dekodol(Nezet(BajtjaiKozt(tol, ig)));
  egyesithet_ = false;
  QTextCursor hova(document());
  hova.setPosition(cel);  // follows the removal, whatever it takes
  if (mozgat) {
    QTextCursor c(document());
    c.setPosition(tol);
    c.setPosition(ig, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }
  setTextCursor(hova);
  csoportban_ = mozgat;  // a move is undone as one step
  Beszur(szoveg);
  csoportban_ = false;
}

std::string Memo::BajtjaiKozt(int dokTol, int dokIg) const {
  const std::int64_t tol = BajtPoz(dokTol), ig = BajtPoz(dokIg);
  return terkep_.Reszlet(tol, ig);
}

QMimeData* Memo::createMimeDataFromSelection() const {
  // Copied text is the text's own: no soft break becomes a line break.
  auto* adat = new QMimeData;
  const QTextCursor c = textCursor();
  adat->setText(Dekodol(Nezet(BajtjaiKozt(c.selectionStart(), c.selectionEnd()))));
  return adat;
}

void Memo::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = createStandardContextMenu(e->pos());
  // The standard entries drive the document's own undo, which this pane
  // does not use.
  for (QAction* a : menu->actions()) {
    const bool vissza = a->objectName() == QLatin1String("edit-undo");
    if (!vissza && a->objectName() != QLatin1String("edit-redo")) continue;
    a->disconnect();
    a->setEnabled(!isReadOnly() && !(vissza ? visszavonas_ : ujra_).empty());
    connect(a, &QAction::triggered, this, vissza ? &Memo::Visszavon : &Memo::Ujra);
  }
  menu->exec(e->globalPos());
  delete menu;
}

// --- Keeping the model in step ---------------------------------------------

// The document changed at pane position `poz`: `torolt` characters went and
// `hozzaadott` came. The lines that held the removed range are replaced in
// the model by the blocks that now hold the added range.
void Memo::Valtozott(int poz, int torolt, int hozzaadott) {
  if (sajat_) return;
  const std::int64_t regiHossz = terkep_.DokHossz();
  const std::int64_t ujHossz = document()->characterCount() - 1;
  // Qt counts the document's final paragraph mark in some changes.
  const std::int64_t p = std::clamp<std::int64_t>(poz, 0, std::min(regiHossz, ujHossz));
  const std::int64_t toroltVeg = std::clamp<std::int64_t>(std::int64_t{poz} + torolt, p, regiHossz);
  const std::int64_t ujVeg = std::clamp<std::int64_t>(std::int64_t{poz} + hozzaadott, p, ujHossz);
  int elso = terkep_.SorDokPoz(p);
  int utolso = terkep_.SorDokPoz(toroltVeg);
  QTextBlock b0 = document()->findBlock(int(p));
  QTextBlock b1 = document()->findBlock(int(ujVeg));
  if (b0.blockNumber() != elso) {
    // Never expected; fall back to the whole text rather than drift.
    elso = 0;
    utolso = terkep_.SorDb() - 1;
    b0 = document()->begin();
    b1 = document()->lastBlock();
  }

  bool hianyzo = false;
  const std::vector<std::string> tartalmak = Tartalmak(b0, b1, hianyzo);
  std::vector<Sorterkep::Sor> uj;
  uj.reserve(tartalmak.size());
  for (std::size_t i = 0; i < tartalmak.size(); ++i)
    uj.push_back({i == 0 ? terkep_.Elotte(elso) : Sortores::CRLF, tartalmak[i]});

  const std::int64_t tol = terkep_.BajtKezdet(elso);
  const std::int64_t ig = terkep_.BajtKezdet(utolso) + terkep_.SorHossz(utolso);
  std::string regi = terkep_.Reszlet(tol, ig);
  terkep_.Csere(elso, utolso, uj);
  const int ujUtolso = elso + int(uj.size()) - 1;
  const std::int64_t hossz = terkep_.BajtKezdet(ujUtolso) + terkep_.SorHossz(ujUtolso) - tol;

  // Record only what changed, so that typing merges into one undo step.
  std::size_t eleje = 0;
  const std::string most = terkep_.Reszlet(tol, tol + hossz);
  while (eleje < regi.size() && eleje < most.size() && regi[eleje] == most[eleje]) ++eleje;
  std::size_t vege = 0;
  while (vege < regi.size() - eleje && vege < most.size() - eleje &&
         regi[regi.size() - 1 - vege] == most[most.size() - 1 - vege])
    ++vege;
  Feljegyez({tol + std::int64_t(eleje), regi.substr(eleje, regi.size() - eleje - vege),
             hossz - std::int64_t(eleje + vege)});
  if (hianyzo) Javit();
  Osszevon(elso - 1, ujUtolso + 1);
  for (int i = elso; i <= ujUtolso; ++i)
    if (terkep_.SorHossz(i) > kMaxSorHossz && !tagolasVar_) {
      tagolasVar_ = true;
      QTimer::singleShot(0, this, &Memo::Tagol);
    }
}

// Drops the pane break before line `sor` and puts `uj` in the model in
// place of lines sor - 1 .. utolso; the text's bytes stay, and so do the
// caret and the selection.
void Memo::TorestElhagy(int sor, int utolso, const std::vector<Sorterkep::Sor>& uj) {
  const KurzorBajt k = KurzorBajtban();
  QTextCursor t(document());
  t.setPosition(int(terkep_.DokKezdet(sor) - 1));
  t.setPosition(int(terkep_.DokKezdet(sor)), QTextCursor::KeepAnchor);
  sajat_ = true;
  t.removeSelectedText();
  sajat_ = false;
  terkep_.Csere(sor - 1, utolso, uj);
  KurzorVissza(k);
}

// Lines tol..ig after an edit, made as the text would be read anew:
void Memo::Osszevon(int tol, int ig) {
  // a soft break beside an empty line cuts nothing, so the two are one;
  for (int i = std::max(tol, 1); i <= ig + 1 && i < terkep_.SorDb(); ++i) {
    if (terkep_.Elotte(i) != Sortores::Puha ||
        (terkep_.SorHossz(i) != 0 && terkep_.SorHossz(i - 1) != 0))
      continue;
    TorestElhagy(i, i, {{terkep_.Elotte(i - 1), std::string(terkep_.Tartalom(i - 1)) +
                                                     std::string(terkep_.Tartalom(i))}});
    --i;
    --ig;
  }
  // a lone CR and a lone LF with an empty line between are the bytes CR LF.
  for (int i = std::max(tol, 1); i <= ig && i + 1 < terkep_.SorDb(); ++i) {
    if (terkep_.SorHossz(i) != 0 || terkep_.Elotte(i) != Sortores::CR ||
        terkep_.Elotte(i + 1) != Sortores::LF)
      continue;
    TorestElhagy(i, i + 1,
                 {{terkep_.Elotte(i - 1), std::string(terkep_.Tartalom(i - 1))},
                  {Sortores::CRLF, std::string(terkep_.Tartalom(i + 1))}});
    --ig;
  }
}

std::int64_t Memo::KarakterHelyen(const QPoint& hely) const {
  QTextCursor c = cursorForPosition(hely);
  // cursorForPosition gives the nearer edge; the character is the one
  // whose box holds the point.
  if (c.position() > c.block().position() && hely.x() < cursorRect(c).x()) c.movePosition(QTextCursor::Left);
  return BajtPoz(c.position()) + 1;
}

std::int64_t Memo::BajtPoz(int dokPoz) const {
  const int sor = terkep_.SorDokPoz(dokPoz);
  return terkep_.BajtKezdet(sor) + std::min<std::int64_t>(dokPoz - terkep_.DokKezdet(sor), terkep_.SorHossz(sor));
}

// A typed or pasted line too long for the pane is cut softly, as a loaded
// one is: the text stays as it is, the caret and selection where they were.
void Memo::Tagol() {
  tagolasVar_ = false;
  const KurzorBajt k = KurzorBajtban();
  for (int i = terkep_.HosszuSor(0, kMaxSorHossz); i >= 0; i = terkep_.HosszuSor(i + 1, kMaxSorHossz)) {
    std::vector<Sorterkep::Sor> darabok = Sorterkep::Feloszt(terkep_.Tartalom(i));
    darabok.front().elotte = terkep_.Elotte(i);
    SorokatMutat(i, i, darabok);
    i += int(darabok.size()) - 1;
  }
  KurzorVissza(k);
}

// The caret and the selection's anchor as text offsets, which a change of
// pane lines alone leaves as they are.
Memo::KurzorBajt Memo::KurzorBajtban() const {
  const QTextCursor c = textCursor();
  return {BajtPoz(c.anchor()), BajtPoz(c.position())};
}

void Memo::KurzorVissza(const KurzorBajt& k) {
  QTextCursor c(document());
  c.setPosition(int(terkep_.DokPoz(k.horgony, false)));
  c.setPosition(int(terkep_.DokPoz(k.hely, false)), QTextCursor::KeepAnchor);
  setTextCursor(c);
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
      sajat_ = true;
      c.insertText(tiszta);
      sajat_ = false;
    }
  });
}

}  // namespace szk
