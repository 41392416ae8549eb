// A stand-in for the system's libgcc_s.so.1, put in the current folder of a
// program under test: when the loader opens it, it leaves a mark at
// $SZK_HAMIS_JEL.
#include <cstdio>
#include <cstdlib>

__attribute__((constructor)) static void Betoltve() {
  if (const char* jel = std::getenv("SZK_HAMIS_JEL"))
    if (std::FILE* f = std::fopen(jel, "w")) std::fclose(f);
}
