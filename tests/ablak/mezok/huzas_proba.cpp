// A pane alone in a real window, for huzas_test.sh to drag its text with X
// events: prints where the drag starts and ends, then, once the drop is
// done (or time is up), the pane's bytes with CR and LF escaped.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "ablak/mezok/memo.h"

namespace {

std::string Lathato(const std::string& s) {
  std::string ki;
  for (const char c : s) ki += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
  return ki;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  szk::Memo m;
  m.setWindowTitle(QStringLiteral("huzas"));
  m.setGeometry(100, 100, 400, 200);
  m.show();
  m.SzovegBeallit("abcd\nefgh\rijkl");
  bool kesz = false;
  const auto kiir = [&] {
    if (std::exchange(kesz, true)) return;  // once, after the last change
    std::printf("BAJTOK %s\n", Lathato(m.Bajtok()).c_str());
    std::fflush(stdout);
    app.quit();
  };
  // The move is a removal then an insertion: report once both are done.
  QTimer csend;
  csend.setSingleShot(true);
  csend.setInterval(300);
  QObject::connect(&csend, &QTimer::timeout, &m, kiir);
  QObject::connect(&m, &QPlainTextEdit::textChanged, &csend, qOverload<>(&QTimer::start));
  QTimer::singleShot(500, &m, [&] {
    QTextCursor c(m.document());
    c.setPosition(0);
    c.setPosition(4, QTextCursor::KeepAnchor);  // "abcd"
    m.setTextCursor(c);
    QTextCursor a(m.document()), b(m.document());
    a.setPosition(2);
    b.setPosition(14);  // the end
    const QPoint p1 = m.viewport()->mapToGlobal(m.cursorRect(a).center());
    const QPoint p2 = m.viewport()->mapToGlobal(m.cursorRect(b).center() + QPoint(3, 0));
    std::printf("%d %d %d %d\n", p1.x(), p1.y(), p2.x(), p2.y());
    std::fflush(stdout);
  });
  QTimer::singleShot(15000, &m, kiir);
  return app.exec();
}
