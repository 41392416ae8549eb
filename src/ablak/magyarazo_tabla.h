// The explanation panel's trace table: one row an alignment.
#pragma once

#include <QAbstractTableModel>

#include <cstdint>

#include "kereses/kijelzo.h"
#include "kereses/szoveg.h"
#include "naplo/naplo.h"

class QTableView;

namespace szk {

class Visszajatszo;

// The trace table's rows, read from Visszajatszo::Sorok.
class IllesztesModell : public QAbstractTableModel {
  Q_OBJECT

 public:
  IllesztesModell(Visszajatszo& v, QObject* szulo = nullptr);
  void Frissit(Panel p);
  int rowCount(const QModelIndex& = {}) const override;
  int columnCount(const QModelIndex& = {}) const override { return 5; }
  QVariant data(const QModelIndex& i, int szerep) const override;
  QVariant headerData(int oszlop, Qt::Orientation o, int szerep) const override;

  // Sizes the columns of `t`, which shows this model, from its fonts: each
  // as wide as its header and the widest value a row can hold for a text of
  // `szovegHossz` bytes, a pattern of `mintaHossz` and `sorok` rows (by
  // default the largest there can be), so that no number is cut; the result
  // column takes what is left. Fixed widths, so that a step measures no
  // row; a width that stays the same is not set again.
  void OszlopokatMeretez(QTableView* t, std::int64_t szovegHossz = kMaxSzoveg,
                         std::int64_t mintaHossz = kMaxMinta,
                         std::int64_t sorok = std::int64_t(Lepesnaplo::kKorlat)) const;

 private:
  Visszajatszo& v_;
  Panel panel_ = Panel::KMP;
  int sorok_ = 0;
};

}  // namespace szk
