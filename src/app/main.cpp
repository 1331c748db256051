#include <cstdio>
#include <cstring>

#include "app/program.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s %s\n", PROGRAM_NAME, PROGRAM_VERSION);
    return 0;
  }
  std::fprintf(stderr, "plyme: the editor is not built yet\n");
  return 2;
}
