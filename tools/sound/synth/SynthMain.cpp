// mv_synth SOURCE OUTPUT [--frames FILE]: renders a sound source to a WAV file, or to
// a Core Audio Format file when OUTPUT ends in ".caf". With --frames it also writes the
// rendered length in frames (one number) so later steps can check the encoded file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Synth.h"

namespace {

bool writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::string source, output, framesFile;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc)
      framesFile = argv[++i];
    else if (source.empty())
      source = a;
    else if (output.empty())
      output = a;
    else {
      std::cerr << "mv_synth: unexpected argument '" << a << "'\n";
      return 2;
    }
  }
  if (source.empty() || output.empty()) {
    std::cerr << "usage: mv_synth SOURCE OUTPUT(.wav|.caf) [--frames FILE]\n";
    return 2;
  }
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::cerr << "mv_synth: cannot read " << source << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = mv::synth::parse(text.str());
  if (!parsed.score) {
    std::cerr << source << ": " << parsed.error << "\n";
    return 1;
  }
  auto audio = mv::synth::render(*parsed.score);
  bool caf = output.size() > 4 && output.compare(output.size() - 4, 4, ".caf") == 0;
  auto bytes = caf ? mv::synth::encodeCaf(audio) : mv::synth::encodeWav(audio);
  if (!writeFile(output, std::string(bytes.begin(), bytes.end()))) {
    std::cerr << "mv_synth: cannot write " << output << "\n";
    return 1;
  }
  if (!framesFile.empty() && !writeFile(framesFile, std::to_string(audio.frames()) + "\n")) {
    std::cerr << "mv_synth: cannot write " << framesFile << "\n";
    return 1;
  }
  return 0;
}
