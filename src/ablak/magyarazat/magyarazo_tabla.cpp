#include "ablak/magyarazat/magyarazo_tabla.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <climits>

#include "ablak/mezok/tablacimke.h"
#include "ablak/lepkedes/tablaepito.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "kereses/szoveg.h"
#include "naplo/naplo.h"

namespace szk {

IllesztesModell::IllesztesModell(Visszajatszo& v, QObject* szulo) : QAbstractTableModel(szulo), v_(v) {}

IllesztesModell::IllesztesModell(Visszajatszo& v, TablaEpito& e, QObject* szulo)
    : QAbstractTableModel(szulo), v_(v), e_(&e) {}

namespace {
const std::vector<EpitesSor> kNincs;
}  // namespace

// The shown build's rows, none without a builder.
const std::vector<EpitesSor>& IllesztesModell::Epitesek(Panel p) const {
  return e_ ? e_->EpitesSorok(p) : kNincs;
}

void IllesztesModell::Frissit(Panel p) {
  const int epitesDb = int(Epitesek(p).size());
  const int uj = int(epitesDb + v_.Sorok(p).size());
  const std::uint64_t epites = e_ ? e_->Sorszam(p) : 0;
  const std::uint64_t torlesek = v_.Torlesek(p), levagott = v_.Levagott(p);
  if (p != panel_ || epites != epites_ || torlesek != torlesek_ || levagott < levagott_) {
    beginResetModel();
    panel_ = p;
    epites_ = epites;
    torlesek_ = torlesek;
    levagott_ = levagott;
    sorok_ = uj;
    endResetModel();
    return;
  }
  if (levagott > levagott_) {
    // The oldest rows went with their steps past the record's limit: every
    // row moves up. Said as a change of every row and a change of the count
    // at the end, which costs the view nothing that grows with the rows; a
    // removal at the front would move each of its rows.
    levagott_ = levagott;
    if (uj < sorok_) {
      beginRemoveRows({}, uj, sorok_ - 1);
      sorok_ = uj;
      endRemoveRows();
    } else if (uj > sorok_) {
      beginInsertRows({}, sorok_, uj - 1);
      sorok_ = uj;
      endInsertRows();
    }
    if (sorok_ > 0) emit dataChanged(index(0, 0), index(sorok_ - 1, 4));
    return;
  }
  if (uj < sorok_) {
    beginResetModel();
    sorok_ = uj;
    endResetModel();
    return;
  }
  if (uj > sorok_) {
    beginInsertRows({}, sorok_, uj - 1);
    const int regi = sorok_;
    sorok_ = uj;
    endInsertRows();
    if (regi > 0) emit dataChanged(index(regi - 1, 0), index(regi - 1, 4));
  } else if (uj > 0) {
    emit dataChanged(index(uj - 1, 0), index(uj - 1, 4));
  }
}

int IllesztesModell::rowCount(const QModelIndex& szulo) const {
  return szulo.isValid() ? 0 : sorok_;
}

QVariant IllesztesModell::data(const QModelIndex& i, int szerep) const {
  const auto& epites = Epitesek(panel_);
  const auto& sorok = v_.SorokMost(panel_);
  if (!i.isValid() || i.row() >= sorok_) return {};
  if (szerep == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (i.row() < int(epites.size())) return EpitesAdat(epites[std::size_t(i.row())], i, szerep);
  // The search's rows as this model counted them: rows dropped since its
  // last update are still its own until it removes them.
  const std::int64_t j = std::int64_t(i.row()) - std::int64_t(epites.size()) + std::int64_t(levagott_) -
                         std::int64_t(v_.Levagott(panel_));
  if (j < 0 || j >= std::int64_t(sorok.size())) return {};
  const IllesztesSor& r = sorok[std::size_t(j)];
  // The upper search counts its loop's closing test once per alignment, so
  // a match counts m + 1: said where the number stands.
  const bool zaro = panel_ == Panel::KMP && r.eredmeny == IllesztesSor::Talalat;
  if (szerep == Qt::ToolTipRole && i.column() == 2 && zaro)
    return tr("m + 1 = %1: %2 egyezés, és egy a ciklus záró vizsgálatáért, amelyet a felső "
              "keresés illesztésenként egyszer számol")
        .arg(r.hasonlitas)
        .arg(r.hasonlitas - 1);
  if (szerep != Qt::DisplayRole && szerep != Qt::AccessibleTextRole) return {};
  switch (i.column()) {
    case 0: {
      // The alignment's number since the start, past the record's limit too.
      const qint64 n = qint64(i.row()) + 1 + qint64(levagott_);
      return n <= INT_MAX ? QVariant(int(n)) : QVariant(n);
    }
    case 1: return QString::number(r.kezdet);
    case 2:
      if (zaro) return tr("%1 (m + 1)").arg(r.hasonlitas);
      return r.hasonlitas;
    case 3:
      switch (r.eredmeny) {
        case IllesztesSor::Fut: return tr("…");
        case IllesztesSor::Elteres: return tr("eltérés");
        case IllesztesSor::Talalat: return tr("találat");
        case IllesztesSor::Atlepes: return tr("átlépés");
      }
      return {};
    case 4: return r.eltolas > 0 ? QStringLiteral("+%1").arg(r.eltolas) : QStringLiteral("–");
  }
  return {};
}

// A row of the table's build: the entry it builds, its comparisons and the
// value it got.
QVariant IllesztesModell::EpitesAdat(const EpitesSor& r, const QModelIndex& i, int szerep) const {
  if (szerep != Qt::DisplayRole && szerep != Qt::AccessibleTextRole) return {};
  const QString x = r.X >= 0 ? Lathato(static_cast<unsigned char>(r.X)) : QString();
  switch (i.column()) {
    case 0: return i.row() + 1;
    case 1:
      if (panel_ == Panel::KMP) return tr("i = %1").arg(r.I);
      return r.I == 0 ? tr("alap") : tr("P[%1] = %2").arg(r.I).arg(x);
    case 2: return r.hasonlitas;
    case 3:
      if (!r.kesz) return tr("…");
      if (panel_ == Panel::KMP) return tr("= %1").arg(r.ertek);
      return r.I == 0 ? tr("m = %1").arg(r.ertek) : tr("%1: %2").arg(x).arg(r.ertek);
    case 4: return QStringLiteral("–");
  }
  return {};
}

QVariant IllesztesModell::headerData(int oszlop, Qt::Orientation o, int szerep) const {
  if (o == Qt::Horizontal && oszlop == 2 && (szerep == Qt::ToolTipRole || szerep == Qt::AccessibleTextRole))
    return panel_ == Panel::KMP
               ? tr("Hasonlítások: amennyivel az illesztés a számlálót növelte; a felső keresés "
                    "illesztésenként egyet a ciklus záró vizsgálatáért is számol, ezért egy "
                    "találat m + 1")
               : tr("Hasonlítások: amennyivel az illesztés a számlálót növelte");
  if (o != Qt::Horizontal || szerep != Qt::DisplayRole) return {};
  switch (oszlop) {
    case 0: return tr("#");
    case 1: return tr("Kezdet");
    case 2: return tr("Hasonl.");
    case 3: return tr("Eredmény");
    case 4: return tr("Eltolás");
  }
  return {};
}

void IllesztesModell::OszlopokatMeretez(QTableView* t, std::int64_t szovegHossz,
                                        std::int64_t mintaHossz, std::int64_t sorok) const {
  QHeaderView* fej = t->horizontalHeader();
  const int cella = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + 2;
  const int fejMargo = 2 * t->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, fej) + 4;
  // The widest of each column: the last row, a start or end before the
  // text's start or at its end, or the table build's entry, the pattern's
  // count and shift.
  const QStringList ertekek[5] = {
      {QString::number(sorok)},
      {QString::number(-std::max(szovegHossz, mintaHossz)), QString::number(szovegHossz + 1),
       tr("i = %1").arg(mintaHossz), tr("P[%1] = %2").arg(mintaHossz).arg(Lathato(13)), tr("alap")},
      {tr("%1 (m + 1)").arg(mintaHossz + 1)},
      {tr("…"), tr("eltérés"), tr("találat"), tr("átlépés")},
      {QStringLiteral("+%1").arg(mintaHossz)}};
  for (int o = 0; o < 5; ++o) {
    int w = fej->fontMetrics().horizontalAdvance(headerData(o, Qt::Horizontal, Qt::DisplayRole).toString()) + fejMargo;
    for (const QString& e : ertekek[o]) w = std::max(w, t->fontMetrics().horizontalAdvance(e) + cella);
    if (fej->sectionResizeMode(o) != (o == 3 ? QHeaderView::Stretch : QHeaderView::Fixed))
      fej->setSectionResizeMode(o, o == 3 ? QHeaderView::Stretch : QHeaderView::Fixed);
    fej->setMinimumSectionSize(std::min(fej->minimumSectionSize(), w));
    if (o != 3 && fej->sectionSize(o) != w) fej->resizeSection(o, w);
  }
}

}  // namespace szk
