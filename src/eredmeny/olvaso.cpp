/*
 * A pull reader for JSON over the bytes from p_ to vege_. The caller asks Kovetkezo what comes
 * next, then takes that value with Kulcs, Szoveg, Szam or Logikai, or skips it with Atugor, and
 * calls Vege at the end. Every fault goes through Hiba, which throws Szintaxis with the offset
 * from eleje_ and a translated reason. A string without escapes comes back as a view into the
 * input; an escaped one is built in kulcs_ or szoveg_, so a key's view lasts only until the next
 * key is read. Bajtok records in nemAscii_ whether the string just read needs UTF-8 checking.
 */
#include "eredmeny/belso/olvaso.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <charconv>

namespace szk::eredmeny {
namespace {

struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Eredmeny)
};

// Values nested deeper than this are refused, so that no file can run the
// skipping out of stack.
constexpr int kMaxMelyseg = 256;

bool Ures(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Encodes one code point as UTF-8, e.g. 0xE9 becomes C3 A9. A surrogate pair yields at most
// 0x10FFFF, so four bytes always suffice.
void Utf8(std::string& ki, std::uint32_t c) {
  if (c < 0x80) {
    ki += char(c);
  } else if (c < 0x800) {
    ki += char(0xC0 | (c >> 6));
    ki += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    ki += char(0xE0 | (c >> 12));
    ki += char(0x80 | ((c >> 6) & 0x3F));
    ki += char(0x80 | (c & 0x3F));
  } else {
    ki += char(0xF0 | (c >> 18));
    ki += char(0x80 | ((c >> 12) & 0x3F));
    ki += char(0x80 | ((c >> 6) & 0x3F));
    ki += char(0x80 | (c & 0x3F));
  }
}

}  // namespace

void Olvaso::Hiba(Ok ok) const {
  QString s;
  switch (ok) {
    case Ok::Varatlan: s = T::tr("váratlan karakter"); break;
    case Ok::Veget: s = T::tr("a szöveg idő előtt véget ér"); break;
    case Ok::Kulcs: s = T::tr("kulcs helyett más áll"); break;
    case Ok::Szam: s = T::tr("hibás szám"); break;
    case Ok::Escape: s = T::tr("hibás \\ jelsorozat egy szövegben"); break;
    case Ok::Vezerlo: s = T::tr("vezérlőkarakter egy szövegben"); break;
    case Ok::Utf8: s = T::tr("érvénytelen UTF-8"); break;
    case Ok::Mely: s = T::tr("túl mélyen egymásba ágyazott értékek"); break;
    case Ok::Utana: s = T::tr("az érték után még van valami"); break;
  }
  // The offset is wherever p_ stands, so Szam and the bad-escape case move p_ back first to report
  // the right place.
  throw Szintaxis{qsizetype(p_ - eleje_), s};
}

char Olvaso::Nez() {
  while (p_ < vege_ && Ures(*p_)) ++p_;
  if (p_ == vege_) Hiba(Ok::Veget);
  return *p_;
}

void Olvaso::Var(char c) {
  if (Nez() != c) Hiba(Ok::Varatlan);
  ++p_;
}

// Only going deeper than kMaxMelyseg fails, so a negative d never throws.
void Olvaso::Mely(int d) {
  melyseg_ += d;
  if (melyseg_ > kMaxMelyseg) Hiba(Ok::Mely);
}

Olvaso::Tipus Olvaso::Kovetkezo() {
  switch (Nez()) {
    case '{': return Tipus::Objektum;
    case '[': return Tipus::Tomb;
    case '"': return Tipus::Szoveg;
    case 't':
    case 'f': return Tipus::Logikai;
    case 'n': return Tipus::Null;
    default: break;
  }
  // Only a number starts with '-' or a digit; Szam checks the rest of its form.
  if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return Tipus::Szam;
  // Hiba always throws, so control never falls off the end.
  Hiba(Ok::Varatlan);
}

std::string_view Olvaso::Bajtok(std::string& ki) {
  Var('"');
  const char* kezd = p_;
  bool nemAscii = false;
  // The plain run: no escape, no quote, no control character.
  while (p_ < vege_ && *p_ != '"' && *p_ != '\\') {
    const auto c = static_cast<unsigned char>(*p_);
    if (c < 0x20) Hiba(Ok::Vezerlo);
    nemAscii |= c >= 0x80;
    ++p_;
  }
  // The input ended inside the string, before its closing quote.
  if (p_ == vege_) Hiba(Ok::Veget);
  std::string_view v;
  // No escapes: the view points into the input itself and nothing is copied.
  if (*p_ == '"') {
    v = std::string_view(kezd, std::size_t(p_ - kezd));
    ++p_;
  } else {
    // Copies the plain prefix, then decodes the rest into the buffer, one character or escape at a
    // time.
    ki.assign(kezd, std::size_t(p_ - kezd));
    while (true) {
      if (p_ == vege_) Hiba(Ok::Veget);
      const char c = *p_;
      if (c == '"') break;
      if (static_cast<unsigned char>(c) < 0x20) Hiba(Ok::Vezerlo);
      nemAscii |= static_cast<unsigned char>(c) >= 0x80;
      if (c != '\\') {
        ki += c;
        ++p_;
        continue;
      }
      // A backslash as the input's last byte.
      if (++p_ == vege_) Hiba(Ok::Veget);
      switch (*p_++) {
        case '"': ki += '"'; break;
        case '\\': ki += '\\'; break;
        case '/': ki += '/'; break;
        case 'b': ki += '\b'; break;
        case 'f': ki += '\f'; break;
        case 'n': ki += '\n'; break;
        case 'r': ki += '\r'; break;
        case 't': ki += '\t'; break;
        case 'u': {
          const auto negy = [this]() -> std::uint32_t {
            std::uint32_t v = 0;
            if (vege_ - p_ < 4) Hiba(Ok::Escape);
            const auto [q, ec] = std::from_chars(p_, p_ + 4, v, 16);
            if (ec != std::errc() || q != p_ + 4) Hiba(Ok::Escape);
            p_ += 4;
            return v;
          };
          std::uint32_t u = negy();
          if (u >= 0xD800 && u < 0xDC00) {
            // A pair of surrogates is one character; a lone one none.
            if (vege_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') Hiba(Ok::Escape);
            p_ += 2;
            const std::uint32_t lo = negy();
            if (lo < 0xDC00 || lo >= 0xE000) Hiba(Ok::Escape);
            u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
          } else if (u >= 0xDC00 && u < 0xE000) {
            Hiba(Ok::Escape);
          }
          Utf8(ki, u);
          break;
        }
        default: p_ -= 2, Hiba(Ok::Escape);  // at the backslash
      }
    }
    ++p_;
    v = ki;
  }
  // Set only after the whole string was read without a fault.
  nemAscii_ = nemAscii;
  return v;
}

// Only what is not ASCII needs the decoder's checking.
void Olvaso::Utf8Ellenoriz(std::string_view v) {
  // Pure ASCII is always valid UTF-8, so the decoder is skipped.
  if (!nemAscii_) return;
  QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString s = d.decode(QByteArrayView(v.data(), qsizetype(v.size())));
  if (d.hasError()) Hiba(Ok::Utf8);
}

std::string_view Olvaso::Kulcs() {
  const std::string_view v = Bajtok(kulcs_);
  Utf8Ellenoriz(v);
  return v;
}

QString Olvaso::Szoveg() {
  const std::string_view v = Bajtok(szoveg_);
  const QByteArrayView b(v.data(), qsizetype(v.size()));
  // ASCII bytes mean the same in Latin-1, so this converts without decoding.
  if (!nemAscii_) return QString::fromLatin1(b);
  QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString s = d.decode(b);
  if (d.hasError()) Hiba(Ok::Utf8);
  return s;
}

// The grammar is checked by hand first, so that from_chars converts only a span JSON allows.
// "-0.5e3" gives -500. "012" reads as 0 and leaves "12" for the next read. A value out of double's
// range, such as "1e400", fails at from_chars.
double Olvaso::Szam() {
  Nez();
  const char* kezd = p_;
  // The grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  const auto jegyek = [this] {
    const char* k = p_;
    while (p_ < vege_ && *p_ >= '0' && *p_ <= '9') ++p_;
    return p_ - k;
  };
  // A fault is told at the number's first character.
  const auto rossz = [&] {
    p_ = kezd;
    Hiba(Ok::Szam);
  };
  if (p_ < vege_ && *p_ == '-') ++p_;
  // After a leading 0 no more integer digits are taken.
  if (p_ < vege_ && *p_ == '0')
    ++p_;
  else if (jegyek() == 0)
    rossz();
  if (p_ < vege_ && *p_ == '.') {
    ++p_;
    if (jegyek() == 0) rossz();
  }
  if (p_ < vege_ && (*p_ == 'e' || *p_ == 'E')) {
    ++p_;
    if (p_ < vege_ && (*p_ == '+' || *p_ == '-')) ++p_;
    if (jegyek() == 0) rossz();
  }
  double d = 0;
  const auto [q, ec] = std::from_chars(kezd, p_, d);
  if (ec != std::errc() || q != p_) rossz();
  return d;
}

bool Olvaso::Logikai() {
  const char c = Nez();
  // Any character but 't' is matched against "false", so a stray letter fails here.
  const std::string_view szo = c == 't' ? "true" : "false";
  if (std::size_t(vege_ - p_) < szo.size() || std::string_view(p_, szo.size()) != szo) Hiba(Ok::Varatlan);
  p_ += szo.size();
  return c == 't';
}

// Nested values are skipped by recursion through Objektum and Tomb. Skipped strings are still
// UTF-8-checked, so an unread value must also be valid.
void Olvaso::Atugor() {
  switch (Kovetkezo()) {
    case Tipus::Objektum: Objektum([this](std::string_view) { Atugor(); }); return;
    case Tipus::Tomb: Tomb([this](qsizetype) { Atugor(); }); return;
    case Tipus::Szoveg: Utf8Ellenoriz(Bajtok(szoveg_)); return;
    case Tipus::Szam: Szam(); return;
    case Tipus::Logikai: Logikai(); return;
    case Tipus::Null:
      if (vege_ - p_ < 4 || std::string_view(p_, 4) != "null") Hiba(Ok::Varatlan);
      p_ += 4;
      return;
  }
}

// Whitespace after the value is allowed; anything else is a fault.
void Olvaso::Vege() {
  while (p_ < vege_ && Ures(*p_)) ++p_;
  if (p_ != vege_) Hiba(Ok::Utana);
}

}  // namespace szk::eredmeny
