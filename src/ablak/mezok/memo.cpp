#include "ablak/mezok/memo.h"

#include <QPainter>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "ablak/mezok/belso/memo_seged.h"
#include "szovegbe/kodlap.h"

namespace szk {

using memo::Nezet;
using memo::Tartalmak;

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
  programKijeloles_ = false;
  if (!extraSelections().isEmpty()) setExtraSelections({});  // of the old text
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
  // The two bytes of a CR LF are one place: a step from the CR to the LF
  // changes no selection, only the mark's name, which is painted anew.
  const bool ugyanott = kijeloltDokTol_ == int(d0) && kijeloltDokIg_ == int(d1) &&
                        (kijeloltTol_ != b0 || kijeloltIg_ != b0 + std::max<std::int32_t>(hossz, 0));
  kijeloltTol_ = b0;
  kijeloltIg_ = b0 + std::max<std::int32_t>(hossz, 0);
  kijeloltDokTol_ = int(d0);
  kijeloltDokIg_ = int(d1);
  if (ugyanott) viewport()->update();
  if (kezben_) {
    Rajzol(int(d0), int(d1));
    Lathatova(int(d0));
    return;
  }
  if (!extraSelections().isEmpty()) setExtraSelections({});
  // The focus stays where it is, so that typing elsewhere during a search
  // goes where the user typed; the palette keeps the highlight visible.
  // One cursor update: the caret is at the start, so the start is what the
  // pane scrolls into view, and the selection is painted once.
  QTextCursor c(document());
  c.setPosition(int(d1));
  c.setPosition(int(d0), QTextCursor::KeepAnchor);
  setTextCursor(c);
  programKijeloles_ = true;
}

// Draws pane positions [dokTol, dokIg) as the selection is drawn, beside
// the caret.
void Memo::Rajzol(int dokTol, int dokIg) {
  QTextEdit::ExtraSelection x;
  x.cursor = QTextCursor(document());
  x.cursor.setPosition(dokTol);
  x.cursor.setPosition(dokIg, QTextCursor::KeepAnchor);
  const QPalette& pal = palette();
  x.format.setBackground(pal.brush(QPalette::Active, QPalette::Highlight));
  x.format.setForeground(pal.brush(QPalette::Active, QPalette::HighlightedText));
  setExtraSelections({x});
}

// Scrolls pane position `dokPoz` into view, its line on top, without
// moving the caret.
void Memo::Lathatova(int dokPoz) {
  QTextCursor c(document());
  c.setPosition(dokPoz);
  const QRect r = cursorRect(c);
  if (r.top() >= 0 && r.bottom() <= viewport()->height()) return;
  const QTextBlock b = c.block();
  int sor = b.firstLineNumber();
  if (const QTextLayout* l = b.layout(); l && l->lineCount() > 0) {
    const QTextLine t = l->lineForTextPosition(dokPoz - b.position());
    if (t.isValid()) sor += t.lineNumber();
  }
  verticalScrollBar()->setValue(sor);
}

void Memo::Elenged() {
  kezben_ = false;
  if (!extraSelections().isEmpty()) setExtraSelections({});
}

// The user takes the caret. A step's highlight that is the selection now
// stays shown, drawn beside the caret, which goes to its start: the key
// that follows must not replace it.
void Memo::Atvesz() {
  if (kezben_) return;
  kezben_ = true;
  if (!programKijeloles_) return;
  programKijeloles_ = false;
  QTextCursor c = textCursor();
  const int tol = c.selectionStart(), ig = c.selectionEnd();
  if (tol == ig) return;
  Rajzol(tol, ig);
  c.setPosition(tol);
  setTextCursor(c);
}

std::pair<int, int> Memo::Kiemelt() const {
  const auto x = extraSelections();
  if (x.isEmpty()) return {0, 0};
  return {x.front().cursor.selectionStart(), x.front().cursor.selectionEnd()};
}

// A selected line break is drawn as the bytes it is, named as the table
// labels name them: "CR", "LF". A step that names only one byte of a CR LF
// shows only that one, so the two cannot be taken for each other; the text
// itself is not touched.
void Memo::paintEvent(QPaintEvent* e) {
  QPlainTextEdit::paintEvent(e);
  const QTextCursor c = textCursor();
  const auto [xTol, xIg] = Kiemelt();
  if (!c.hasSelection() && xTol == xIg) return;
  // The highlight drawn beside the caret, if any, is the step's.
  const bool rajzolt = xTol != xIg;
  const int dTol = rajzolt ? xTol : c.selectionStart(), dIg = rajzolt ? xIg : c.selectionEnd();
  const bool lepes = dTol == kijeloltDokTol_ && dIg == kijeloltDokIg_;
  if (lepes) KeretRajzol(dTol, dIg);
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

}  // namespace szk
