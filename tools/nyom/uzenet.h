// The trace tool's messages: translated like the window's texts (nyelv.h),
// with the user's arguments and file names put in byte for byte.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

namespace szk {

// The translation context of the trace tool's texts.
struct NyomSzoveg {
  Q_DECLARE_TR_FUNCTIONS(szk::Nyom)
};

// `szoveg` (a translated text) with %1, %2, … replaced by `args`, which are
// put in as they are: a name need not be valid text in any encoding.
inline std::string NyomUzenet(const QString& szoveg,
                              std::initializer_list<std::string_view> args = {}) {
  const std::string s = szoveg.toStdString();
  std::string ki;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const std::size_t n = i + 1 < s.size() ? std::size_t(s[i + 1] - '0') : 0;
    if (s[i] == '%' && n >= 1 && n <= args.size() && n <= 9) {
      ki += *(args.begin() + (n - 1));
      ++i;
    } else {
      ki += s[i];
    }
  }
  return ki;
}

}  // namespace szk
