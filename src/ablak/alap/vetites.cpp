/*
 * The projector flag is a property of the top-level window, so every widget follows the window it
 * is in. The frame, the mark pen and the mark font are all derived from that flag, and each falls
 * back to its plain value when the flag is off.
 */
#include "ablak/alap/vetites.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace szk {
namespace {

constexpr char kVetites[] = "szkVetites";

}  // namespace

bool Vetitve(const QWidget* w) { return w && w->window()->property(kVetites).toBool(); }

void VetitesBeallit(QWidget* ablak, bool be) { ablak->setProperty(kVetites, be); }

int KeretVastag(const QWidget* w) {
  if (!Vetitve(w)) return 0;
  return std::max(2, QFontMetrics(w->font()).height() / 8);
}

QColor KeretSzin() { return QColor(0x00, 0x00, 0x00); }

int JelVonal(const QWidget* w, int alap) {
  if (!Vetitve(w)) return alap;
  // A 4 px pen with a 2 px frame becomes lround(6.0) = 6 px.
  return std::max(KeretVastag(w), int(std::lround(alap * 1.5)));
}

QFont JelBetu(const QWidget* w, QFont alap) {
  if (!Vetitve(w)) return alap;
  alap.setBold(true);
  if (alap.pixelSize() > 0)
    alap.setPixelSize(int(std::lround(alap.pixelSize() * 1.4)));
  else
    alap.setPointSizeF(alap.pointSizeF() * 1.4);
  return alap;
}

}  // namespace szk
