// Interface picture generator.
//   mv_art_ui <art dir>                 draws every interface picture into <art dir>
//   mv_art_ui --icons <svg> <out dir>   renders the application icon at 48, 128, 256 px
#include "Pictures.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--icons") == 0) {
    return ui::renderAppIcons(argv[2], argv[3]) ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <art dir> | --icons <svg> <out dir>\n", argv[0]);
    return 2;
  }
  const std::string outDir = argv[1];
  ui::Jobs jobs;
  ui::addTitlePictures(jobs);
  ui::addFramePictures(jobs);
  ui::addButtonPictures(jobs);
  ui::addIconPictures(jobs);
  ui::addSheetPictures(jobs);
  ui::addTutorialPictures(jobs);
  ui::addPopupPictures(jobs);
  ui::addBadgePictures(jobs);
  ui::addEffectPictures(jobs);

  art::runJobs(jobs, outDir);
  std::printf("ui: %zu pictures\n", jobs.size());
  return 0;
}
