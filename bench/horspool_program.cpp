// The plain search a whole trace-tool process is measured against: reads the
// file, finds every occurrence (overlapping ones too) with
// std::boyer_moore_horspool_searcher and prints their starts, one a line.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::FILE* f = std::fopen(argv[2], "rb");
  if (!f) return 2;
  std::string s;
  char puffer[1 << 16];
  for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;) s.append(puffer, n);
  std::fclose(f);
  const std::string p = argv[1];
  const std::boyer_moore_horspool_searcher k(p.begin(), p.end());
  for (auto it = s.begin();;) {
    it = std::search(it, s.end(), k);
    if (it == s.end()) break;
    std::printf("%zu\n", std::size_t(it - s.begin()) + 1);
    ++it;
  }
}
