// Where the explanation panel goes: beside the window, which grows by it;
// and where its parts go inside it.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/alap/nagyito.h"
#include "ablak/magyarazat/tablaepites_nezet.h"

namespace szk {

void PanelMutat(QWidget& ablak, MagyarazoPanel& panel, bool latszik) {
  constexpr int kAblakW = 660, kAblakH = 580, kPanelW = 400, kFelso = 35;
  if (!latszik) {
    panel.hide();
    ablak.resize(kAblakW, ablak.height());  // the height is the question strip's business
    return;
  }
  int w = kPanelW;
  QScreen* s = ablak.screen();
  const int keret = ablak.frameGeometry().width() - ablak.width();
  if (s) w = std::clamp(s->availableGeometry().width() - keret - kAblakW, 0, kPanelW);
  panel.setGeometry(kAblakW, kFelso, w, kAblakH - kFelso);
  panel.setVisible(w > 0);
  ablak.resize(kAblakW + w, ablak.height());
  if (s && ablak.isVisible()) {
    // Grown past the screen's right edge: moved left just enough.
    const QRect g = ablak.frameGeometry();
    const int jobb = g.left() + keret + kAblakW + w - 1;
    const int tul = jobb - s->availableGeometry().right();
    if (tul > 0) ablak.move(std::max(s->availableGeometry().left(), ablak.x() - tul), ablak.y());
  }
}

void MagyarazoPanel::ReszeketMeretez() {
  kdKod->setFixedHeight(kdKod->sizeHint().height());
  // Room for a step's sentence with its bridge's or shift's after it and,
  // below, why the entry read passes over no match: together they take
  // eight lines at most steps.
  saMondat->setFixedHeight(8 * lbMondat->fontMetrics().height() + N(this, 4));
  saMondat->widget()->layout()->setSpacing(N(this, 4));
}

void MagyarazoPanel::Elrendez() {
  // The designed lengths at the window's zoom; the parts' own sizes follow
  // their fonts, which the zoom scales.
  const auto n = [this](int hossz) { return N(this, hossz); };
  const int w = width(), bal = n(8), sz = std::max(0, w - n(16)), koz = n(4);
  ReszeketMeretez();
  const int sorM = std::max(n(24), cbPanel->sizeHint().height());
  int y = 0;
  const int fejW = lbFej->sizeHint().width();
  lbFej->setGeometry(bal, y, fejW, sorM);
  cbPanel->setGeometry(bal + fejW + n(6), y, std::max(n(60), cbPanel->sizeHint().width()), sorM);
  // The step counter right-aligned in what the header leaves, never cut.
  const int holX = cbPanel->geometry().right() + n(6);
  lbHol->setGeometry(holX, y, std::max(0, bal + sz - holX), sorM);
  lbHol->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  y += sorM + koz;
  kdKod->setGeometry(bal, y, sz, kdKod->height());
  y += kdKod->height() + koz;
  const int ketSor = 2 * lbValtozok->fontMetrics().height() + 2;
  lbValtozok->setGeometry(bal, y, sz, ketSor);
  lbValtozok->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  y += ketSor + koz;
  saMondat->setGeometry(bal, y, sz, saMondat->height());
  y += saMondat->height() + koz;
  const int nzM = nzIllesztes->sizeHint().height();
  nzIllesztes->setGeometry(bal, y, sz, nzM);
  nzTablaepites->setGeometry(nzIllesztes->geometry());
  y += nzM + koz;
  const int gombM = std::max(n(24), btElozo->sizeHint().height());
  int x = bal;
  for (QToolButton* b : {btElso, btElozo, btKovetkezo, btUtolso}) {
    const int bw = std::max(n(30), b->sizeHint().width());
    b->setGeometry(x, y, bw, gombM);
    x += bw + koz;
  }
  // The setting at the row's end, the slider between.
  const int chW = chTablaepites->sizeHint().width();
  chTablaepites->setGeometry(std::max(x, bal + sz - chW), y, chW, gombM);
  slLepes->setGeometry(x + koz, y, std::max(0, bal + sz - chW - x - 2 * koz), gombM);
  y += gombM + koz;
  tvIllesztesek->setGeometry(bal, y, sz, std::max(0, height() - y - koz));
  // The table's rows and columns follow the font too, and so does its
  // header, which on some platforms keeps the font it was made with.
  tvIllesztesek->horizontalHeader()->setFont(tvIllesztesek->font());
  tvIllesztesek->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  modell_->OszlopokatMeretez(tvIllesztesek, oszlopok_[0], oszlopok_[1], oszlopok_[2]);
}

}  // namespace szk
