// The benchmark runner: Google Benchmark's usual output, then the table of figures
// beside their floors. With --report=FILE it also writes that table as a Markdown
// report with the date and the machine's facts. `--busy-day-resident` is not a
// benchmark: the child process whose memory the busy-day memory row measures.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "support/Day.h"
#include "support/Machine.h"
#include "support/Table.h"

namespace {

// Compared as a prefix, so the path is whatever follows the equals sign. `--report=out.md` gives
// `out.md`, and the bare flag gives an empty path, which writes no report.
constexpr const char* kReportFlag = "--report=";

// The order of the report's tables.
const std::vector<std::string> kSections = {"Frame budget",  "Window loop", "Start-up",   "Memory", "Idle",
                                            "Window frames", "Headless",    "Save store", "Lists",  "Build"};

// Copied unchanged to the end of the report, so its line breaks and two-space indents are part of
// the Markdown. A closing parenthesis directly followed by a double quote would end this raw
// string early.
constexpr const char* kNotes = R"(## Notes

- Each figure comes from the real game (the App and its screens, or the executable)
  and its floor from the least program doing the same job, measured in alternating
  pairs so that both meet the same load of the machine; the spread is the lowest and
  highest ratio of those pairs. The machine is shared, so figures move from run to run.
- Frame budget: one frame is the game's clock moved by a frame (33.3 ms) and the
  screen drawn and shown, wall time; the budget of 30 frames a second is 33.3 ms. The
  window's renderer draws into a 640 x 1136 window under Xvfb; the software renderer
  is the one the automation's screenshot uses. The floor draws the same pictures,
  texts (as pictures made once), rectangles and rain drops at the same places straight
  from their textures with plain SDL, with the same kind of renderer, and nothing else.
  The game's window leaves out what is hidden and keeps unchanged parts of a screen in
  layers, which the floor does not, so a still screen may cost less than its floor.
  Under Xvfb the window's OpenGL is drawn on the CPU by llvmpipe's threads, so the CPU
  of a window frame can exceed its wall time.
- Start-up: process start to the first frame on show, against a plain SDL2 program
  that opens a window and its renderer and presents one frame, the same showing one
  full-screen picture, and the same with a line of text over it drawn with SDL_ttf in
  the game's font (the least a first frame showing what the title's shows costs); the
  peak memory is the largest resident set up to then. Under Xvfb the window's renderer
  is OpenGL on the CPU (llvmpipe): the first picture drawn makes it compile its
  texturing code, which alone touches some 11 MB more of its compiler's library, and
  SDL_ttf brings FreeType and HarfBuzz; the floors with a picture pay that as the game
  does. The rows "start-up of the floor with a picture and a text" give that floor
  beside the minimal one: the part of the minimal floor's ratios that no program
  showing a picture and a text escapes here.
- Memory at the busy day: the resident set of a process holding the App and its
  window on the busy day, beside a plain SDL2 program holding the same pictures loaded
  as textures in a window of the same size and drawn once. The game also holds its
  texts' textures, its fonts and the window's layers (each a texture of the window's
  size) that the floor has not.
- Headless days: whole business days played through the App headless, each order
  served as the balloon asks by the automation's commands (an order that needs an empty
  supply goes out without it); the floor is the engine's clock alone, with nothing on
  its stage, stepped frame by frame through the same game time, which costs next to
  nothing: the ratio is the whole cost of a day's rules, screens and commands.
- Autoplay: the seeded career of `--autoplay 200 --seed 2 --now 2026-11-28T19:00:00`
  played by the autoplayer through the App as the executable plays it (a launch for
  each evening, every screen looked at, every move decided and sent to the script
  driver, its report kept), against the same career replayed: the commands it sent,
  sent again to the script driver on the same launches with nothing looked at or
  decided; the replay must end with the same save. Both pay the game's own work alike,
  its durable saves (an fsync each, on the temporary folder's disk) included, so the
  ratio is the cost of looking and deciding; the budget is 25 days a second.
- Window loop: the busy day as the executable's window runs it (WindowHost::run
  ticking the App by the time that passed, 30 frames a second), each frame's work
  timed (its tick, draw and show, not the wait for the next frame), in pairs of
  stretches with the floor: the same frame's pictures, texts and shapes drawn from
  their textures and shown each frame by a plain SDL loop at the same rate. The
  measure says on how many frames a layer was built.
- Idle: the title screen left alone in a window, against one full-screen blended
  layer redrawn at 10 Hz; the aim holds for every pair.
)";

}  // namespace

// Returns 1 for an argument nobody knows or a report that could not be written, and otherwise 0
// whatever the figures are: a ratio past its aim does not change the exit status.
int main(int argc, char** argv) {
  // Tested before anything else and only as the first argument, so the child process never sets up
  // the benchmark library or gathers machine facts. What the call returns becomes the child's exit
  // status.
  if (argc > 1 && std::strcmp(argv[1], "--busy-day-resident") == 0) return mv::bench::busyDayResident();
  std::string reportPath;
  std::vector<char*> args;
  // Splits the command line: the report flag is kept here and the rest goes to Google Benchmark.
  // Starting at 0 keeps the program name in front, where the library expects it. If the flag is
  // given twice the last one wins.
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], kReportFlag, std::strlen(kReportFlag)) == 0)
      reportPath = argv[i] + std::strlen(kReportFlag);
    else
      args.push_back(argv[i]);
  }
  // Taken before the null is added, so the count leaves the terminator out, as argc does for argv.
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  // Facts and start time are read before any benchmark runs, so a load figure among them is not
  // raised by the benchmarks themselves.
  const auto facts = mv::bench::machineFacts();
  const std::string started = mv::bench::dateNow();
  // Initialize removes the flags it knows from the array and lowers the count to match. Whatever
  // is left after the program name is reported as unrecognized and stops the run, which is why the
  // report flag had to be taken out first.
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  // One reporter serves the whole run: it is handed the results as they come, and the console
  // table and the Markdown tables are both made from it afterwards.
  mv::bench::TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printTable(std::cout);
  benchmark::Shutdown();
  if (!reportPath.empty()) {
    // Opening empties an existing file, so each run replaces the previous report. It happens only
    // after the benchmarks have finished, so a run stopped earlier leaves the old report as it
    // was.
    std::ofstream out(reportPath);
    out << "# Munchvale performance report\n\n"
        << "Written by `scripts/bench-report` on " << started << " (this file is its output: run the command again"
        << " rather than editing it).\n\n";
    for (const auto& f : facts) out << "- " << f.name << ": " << f.value << "\n";
    out << "\nRatio = now / floor; spread = the lowest and highest ratio of the repeated pairs; aim = the highest"
           " ratio allowed (**OVER** when passed); budget = the most a figure may be in its own unit.\n";
    // The section list fixes the order of the tables, whatever order the benchmarks ran in.
    reporter.writeMarkdown(out, kSections);
    out << "\n" << kNotes;
    // A stream that failed to open stays failed through all the writes above, so this one test
    // covers the opening too.
    if (!out) {
      std::cerr << "could not write " << reportPath << "\n";
      return 1;
    }
    std::cout << "\nwrote " << reportPath << "\n";
  }
  return 0;
}
