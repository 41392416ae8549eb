/*
 * Parses the gift command's arguments in order, then reads the lesson file and writes its GIFT
 * quiz to the stream as raw bytes. Faults from both the parsing and the reading reach the caller
 * as GiftParancsHiba.
 */
#include "gift_parancs.h"

#include <QFile>

#include "eredmeny/gift.h"
#include "lecke/lecke.h"
#include "szovegbe/nyelv.h"
#include "uzenet.h"

namespace szk {

std::optional<std::string> GiftErtelmez(const std::vector<std::string>& args) {
  std::optional<std::string> lecke;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& s = args[i];
    // ertek moves the loop's i past the value it returns, and throws when the option is the last
    // word.
    const auto ertek = [&]() -> const std::string& {
      if (i + 1 >= args.size())
        throw GiftParancsHiba(NyomUzenet(NyomSzoveg::tr("A(z) %1 után hiányzik az érték."), {s}));
      return args[++i];
    };
    if (s == "--help") return std::nullopt;
    if (s == "--lecke") {
      lecke = ertek();
    } else if (s == "--nyelv") {
      const std::string& v = ertek();
      try {
        ParancssoriNyelv({QString(), QStringLiteral("--nyelv"), QString::fromStdString(v)});
      } catch (const NyelvHiba& h) {
        throw GiftParancsHiba(h.what());
      }
    } else if (s.size() > 2 && s.starts_with("--")) {
      throw GiftParancsHiba(NyomUzenet(NyomSzoveg::tr("Ismeretlen kapcsoló: %1"), {s}));
    } else {
      throw GiftParancsHiba(NyomUzenet(NyomSzoveg::tr("Fölösleges argumentum: %1"), {s}));
    }
  }
  if (!lecke)
    throw GiftParancsHiba(NyomUzenet(NyomSzoveg::tr("A gift parancsnak kell a --lecke LECKE.")));
  return lecke;
}

void GiftKiir(const std::string& lecke, std::ostream& ki) {
  Lecke l;
  try {
    // decodeName turns the name's bytes into a QString by the local file-name encoding.
    l = LeckeOlvas(QFile::decodeName(QByteArray::fromStdString(lecke)));
  } catch (const LeckeHiba& h) {
    throw GiftParancsHiba(h.what());
  }
  const QByteArray gift = LeckeGift(l);
  ki.write(gift.constData(), gift.size());
}

}  // namespace szk
