// The race drawn: a row per runner (the two searches, then the chosen
// variants), each with its name and count, the text as a strip with the
// runner's current alignment over it and the character it reads, and its
// heat strip filling in below; a finished runner shows its total and its
// place. The line above the rows says who leads, and by how much.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "kiserlet/verseny.h"

class QPainter;

namespace szk {

class VersenyNezet : public QWidget {
  Q_OBJECT

 public:
  explicit VersenyNezet(QWidget* szulo = nullptr);

  struct Futo {
    QString nev;  // "KMP", "BM" or the variant's name
    VersenyFutas futas;
  };
  // A new race from its start; the text is drawn when short enough.
  void Beallit(std::vector<Futo> futok, Pillanatkep szoveg);
  // Every runner `db` ticks further (not past its end); true while one is
  // still running afterwards.
  bool Lep(std::int64_t db);
  // Back to the start of the same race.
  void Elolrol();

  const std::vector<Futo>& Futok() const { return futok_; }
  std::int64_t Tick() const { return tick_; }
  bool Vege() const;
  // A runner's count so far, and its place (1-based) once it has finished,
  // else 0; equal totals share a place.
  std::int64_t Db(std::size_t i) const;
  int Helyezes(std::size_t i) const;
  // The lead in words: "a BM 312 hasonlítással előrébb"; empty before the
  // start or with fewer than two runners.
  QString Elony() const;

  void Rajzol(QPainter& p, const QSize& meret) const;
  QSize sizeHint() const override { return {760, 420}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::vector<Futo> futok_;
  std::vector<HoSav> hok_;  // each runner's heat so far
  Pillanatkep szoveg_;
  std::int64_t tick_ = 0;
};

}  // namespace szk
