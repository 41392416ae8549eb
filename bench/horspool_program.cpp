// The plain search a whole trace-tool process is measured against: reads the
// file, finds every match the program's searches find (overlapping and
// hyphenated ones too, horspool.h) and writes a line per match, its start
// and length as the trace's vege line gives them.
#include <charconv>
#include <cstdio>
#include <string>

#include "horspool.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::FILE* f = std::fopen(argv[2], "rb");
  if (!f) return 2;
  std::string s;
  char puffer[1 << 16];
  for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;) s.append(puffer, n);
  std::fclose(f);
  std::string ki;
  for (const szk::meres::Talalat& t : szk::meres::HorspoolTalalatok(s, argv[1])) {
    char sor[48];
    char* p = std::to_chars(sor, sor + 20, t.start).ptr;
    *p++ = ' ';
    p = std::to_chars(p, p + 20, t.hossz).ptr;
    *p++ = '\n';
    ki.append(sor, p);
    if (ki.size() >= sizeof puffer) {
      std::fwrite(ki.data(), 1, ki.size(), stdout);
      ki.clear();
    }
  }
  std::fwrite(ki.data(), 1, ki.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
