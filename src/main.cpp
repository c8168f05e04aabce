#include <cstdio>

#include "platform/Version.h"

int main() {
  std::printf("munchvale %s\n", mv::buildVersion());
  return 0;
}
