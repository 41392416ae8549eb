// For window tests on the offscreen platform: a screen as wide as a user's
// (1280 × 800 unless told), so that the explanation panel beside the window
// gets its full width. Made before the application object, kept until the end.
#pragma once

#include <QDir>
#include <QByteArray>
#include <QTemporaryFile>
#include <QtGlobal>

class SzelesKepernyo {
 public:
  explicit SzelesKepernyo(int szeles = 1280, int magas = 800)
      : fajl_(QDir::temp().filePath(QStringLiteral("szk_kepernyo_XXXXXX.json"))) {
    if (!fajl_.open()) return;
    fajl_.write(R"({"screens": [{"name": "K", "x": 0, "y": 0, "width": )" + QByteArray::number(szeles) +
                R"(, "height": )" + QByteArray::number(magas) +
                R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    fajl_.flush();
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + fajl_.fileName().toLocal8Bit());
  }

 private:
  QTemporaryFile fajl_;
};
