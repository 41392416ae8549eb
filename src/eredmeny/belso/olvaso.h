// A strict JSON reader (RFC 8259) that reads a value where the caller
// expects it, with nothing built in between: a result file's reading costs
// little more than going over its bytes once, which the class's merge of a
// thousand files needs. Faults of syntax throw Szintaxis with the byte
// where they are and what is wrong; what a value means is the caller's.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace szk::eredmeny {

class Olvaso {
 public:
  enum class Tipus : std::uint8_t { Objektum, Tomb, Szoveg, Szam, Logikai, Null };

  // A fault of syntax: the byte (from 0) and a translated reason.
  struct Szintaxis {
    qsizetype hol;
    QString ok;
  };

  explicit Olvaso(const QByteArray& json) : p_(json.constData()), eleje_(p_), vege_(p_ + json.size()) {}

  // The next value's type, by its first character. Throws at the end of
  // the input or before a character no value begins with.
  Tipus Kovetkezo();

  // Reads an object, calling `kulcsra(key)` for each key, which must read
  // or skip its value. Keys with escapes are decoded; a key is UTF-8 bytes.
  template <class F>
  void Objektum(F&& kulcsra) {
    Var('{');
    Mely(1);
    if (Nez() == '}') {
      ++p_;
      Mely(-1);
      return;
    }
    for (;;) {
      if (Nez() != '"') Hiba(Ok::Kulcs);
      const std::string_view k = Kulcs();
      Var(':');
      kulcsra(k);
      const char c = Nez();
      ++p_;
      if (c == '}') break;
      if (c != ',') --p_, Hiba(Ok::Varatlan);
    }
    Mely(-1);
  }

  // Reads an array, calling `elemre(i)` for each element, which must read
  // or skip it.
  template <class F>
  void Tomb(F&& elemre) {
    Var('[');
    Mely(1);
    if (Nez() == ']') {
      ++p_;
      Mely(-1);
      return;
    }
    for (qsizetype i = 0;; ++i) {
      elemre(i);
      const char c = Nez();
      ++p_;
      if (c == ']') break;
      if (c != ',') --p_, Hiba(Ok::Varatlan);
    }
    Mely(-1);
  }

  QString Szoveg();
  double Szam();
  bool Logikai();
  // Reads any value and forgets it.
  void Atugor();
  // Nothing but blanks may follow the top value.
  void Vege();

 private:
  enum class Ok : std::uint8_t { Varatlan, Veget, Kulcs, Szam, Escape, Vezerlo, Utf8, Mely, Utana };
  [[noreturn]] void Hiba(Ok ok) const;
  char Nez();  // the next character after blanks, not taken; throws at the end
  void Var(char c);
  void Mely(int d);
  std::string_view Kulcs();
  // The string's bytes, decoded into `ki` when it holds escapes; returns a
  // view of them either way.
  std::string_view Bajtok(std::string& ki);
  void Utf8Ellenoriz(std::string_view v);

  const char* p_;
  const char* eleje_;
  const char* vege_;
  int melyseg_ = 0;
  bool nemAscii_ = false;  // the last string read held bytes above 0x7F
  std::string kulcs_, szoveg_;  // reused buffers
};

}  // namespace szk::eredmeny
