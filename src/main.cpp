// The executable: parses the command line and hands the run over, to the autoplayer,
// to the script driver (headless) or to the window.

#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/WindowRun.h"
#include "automation/Headless.h"
#include "platform/Version.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = mv::parseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "munchvale: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(mv::usageText().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("munchvale %s\n", mv::buildVersion());
    return 0;
  }
  if (options->autoplay) return mv::runAutoplay(*options);
  return options->headless ? mv::runHeadless(*options) : mv::runWindow(*options);
}
