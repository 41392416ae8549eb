// The explanation panel's trace table: one row an alignment.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include <cstdint>

#include "kereses/kijelzo.h"
#include "kereses/szoveg.h"
#include "naplo/naplo.h"

class QTableView;

namespace szk {

struct EpitesSor;
class TablaEpito;
class Visszajatszo;

// The trace table's rows: a shown table build's (TablaEpito::EpitesSorok),
// then the search's, read from Visszajatszo::Sorok.
class IllesztesModell : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The search's rows only, or a shown build's before them (`e`).
  explicit IllesztesModell(Visszajatszo& v, QObject* szulo = nullptr);
  IllesztesModell(Visszajatszo& v, TablaEpito& e, QObject* szulo = nullptr);
  void Frissit(Panel p);
  int rowCount(const QModelIndex& = {}) const override;
  // The last row's number: past the record's limit the rows go on counting
  // from where the dropped ones left off.
  std::int64_t UtolsoSorszam() const { return std::int64_t(levagott_) + sorok_; }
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
  const std::vector<EpitesSor>& Epitesek(Panel p) const;
  QVariant EpitesAdat(const EpitesSor& r, const QModelIndex& i, int szerep) const;

  Visszajatszo& v_;
  TablaEpito* e_ = nullptr;
  Panel panel_ = Panel::KMP;
  int sorok_ = 0;
  std::uint64_t epites_ = 0;  // the build record the rows were counted for
  // The search rows' clearings and front drops the rows were counted for.
  std::uint64_t torlesek_ = 0, levagott_ = 0;
};

}  // namespace szk
