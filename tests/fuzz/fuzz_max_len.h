#pragma once
// A default input length for the fuzz targets that reaches deeply nested level files (300,000 empty
// elements make a file of about 2 MB). Called from LLVMFuzzerInitialize, which runs before libFuzzer reads
// its flags; a -max_len given on the command line is left as it is.
#include <cstring>
#include <vector>

inline void AddDefaultMaxLen(int* argc, char*** argv) {
  if (!argc || !argv || *argc < 1) return;
  for (int i = 1; i < *argc; ++i) {
    if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return;
  }
  static std::vector<char*> args;
  static char flag[] = "-max_len=2500000";
  args.assign(*argv, *argv + *argc);
  args.insert(args.begin() + 1, flag);
  args.push_back(nullptr);
  *argc += 1;
  *argv = args.data();
}
