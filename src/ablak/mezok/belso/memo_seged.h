// What the parts of the pane (memo*.cpp) share: converting between the
// byte model's lines and the document's characters.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QTextBlock>
#include <string>
#include <string_view>
#include <vector>

#include "sorterkep/sorterkep.h"

namespace szk::memo {

inline QByteArrayView Nezet(std::string_view s) {
  return QByteArrayView(s.data(), qsizetype(s.size()));
}

// The pane's characters for lines; one character per byte, so each line is
// a slice of the decoded whole.
QString Kep(const std::vector<Sorterkep::Sor>& sorok);

// The bytes of document blocks b0..b1, converted in one go. Sets `hianyzo`
// when a character had to become "?".
std::vector<std::string> Tartalmak(const QTextBlock& b0, const QTextBlock& b1, bool& hianyzo);

}  // namespace szk::memo
