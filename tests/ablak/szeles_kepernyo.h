// For window tests on the offscreen platform: a screen as wide as a user's
// (1280 × 800), so that the explanation panel beside the window gets its
// full width. Made before the application object, kept until the end.
#pragma once

#include <QDir>
#include <QTemporaryFile>
#include <QtGlobal>

class SzelesKepernyo {
 public:
  SzelesKepernyo() : fajl_(QDir::temp().filePath(QStringLiteral("szk_kepernyo_XXXXXX.json"))) {
    if (!fajl_.open()) return;
    fajl_.write(R"({"screens": [{"name": "K", "x": 0, "y": 0, "width": 1280, "height": 800,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    fajl_.flush();
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + fajl_.fileName().toLocal8Bit());
  }

 private:
  QTemporaryFile fajl_;
};
