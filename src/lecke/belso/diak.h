// Reading and writing the lesson's slides (lecke/diak.h has their form).
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <vector>

#include "lecke/diak.h"

namespace szk::lecke {

// The slides under "diak" in `o` (none when the key is missing); throws
// LeckeHiba naming the file `ut`, the slide's number and the fault.
std::vector<Dia> DiakBol(const QJsonObject& o, const QString& ut);

// The slides as the value of "diak", indented for a key of the lesson's
// top level.
QByteArray DiakJson(const std::vector<Dia>& diak);

}  // namespace szk::lecke

namespace szk::lecke {

// The lesson writer's string and a value as a message quotes it (lecke.cpp).
void JsonSzoveg(QByteArray& ki, const QString& s);
QString JsonErtek(const QJsonValue& v);

}  // namespace szk::lecke
