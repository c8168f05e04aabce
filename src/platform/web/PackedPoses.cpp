#include "platform/web/PackedPoses.h"

#include <SDL_image.h>
#include <webp/demux.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace mv::web {

namespace {

constexpr const char* kIndexName = "art/strips/index.txt";

struct Frame {
  std::string strip;  // path of the strip file
  int frame = 0;
};

struct DecoderDeleter {
  void operator()(WebPAnimDecoder* d) const { WebPAnimDecoderDelete(d); }
};

// One strip open at a time: its bytes and a decoder standing after frame `next - 1`.
// The poses of a character are asked for together (its arrival loads them in frame
// order), so a decoder kept between calls decodes each frame once; asking for an
// earlier frame starts over. Memory: the strip (about 30 KB) and the decoder's two
// canvases (0.8 MB for a 280 x 380 pose).
struct OpenStrip {
  std::string path;
  std::vector<std::uint8_t> bytes;
  std::unique_ptr<WebPAnimDecoder, DecoderDeleter> decoder;
  WebPAnimInfo info{};
  int next = 0;
};

struct State {
  std::mutex lock;  // the desktop decodes the first frame's pictures on another thread; kept alike here
  std::map<std::string, std::map<std::string, Frame>> indexes;  // assets folder -> pose path -> frame
  OpenStrip open;
};

State& state() {
  static State s;
  return s;
}

// The assets folder of a picture path: what comes before its "art/".
bool splitAssetsPath(const std::string& path, std::string& folder) {
  const auto at = path.rfind("art/");
  if (at == std::string::npos || (at > 0 && path[at - 1] != '/')) return false;
  folder = path.substr(0, at);
  return true;
}

// The index of a folder, read once it is there (it comes with a later bundle than the
// title's; until then no pose is asked for, but a miss is not kept).
const std::map<std::string, Frame>* indexOf(const std::string& folder) {
  auto& indexes = state().indexes;
  if (auto it = indexes.find(folder); it != indexes.end()) return &it->second;
  std::ifstream in(folder + kIndexName);
  if (!in) return nullptr;
  std::map<std::string, Frame> index;
  std::string pose, strip;
  int frame = 0;
  while (in >> pose >> strip >> frame)
    if (frame >= 0) index[folder + pose] = Frame{folder + strip, frame};
  return &indexes.emplace(folder, std::move(index)).first->second;
}

bool openStrip(const std::string& path) {
  OpenStrip& open = state().open;
  if (open.path == path && open.decoder) return true;
  open = OpenStrip{};
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  open.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  WebPAnimDecoderOptions options;
  if (!WebPAnimDecoderOptionsInit(&options)) return false;
  options.color_mode = MODE_RGBA;
  options.use_threads = 0;
  const WebPData data{open.bytes.data(), open.bytes.size()};
  open.decoder.reset(WebPAnimDecoderNew(&data, &options));
  if (!open.decoder || !WebPAnimDecoderGetInfo(open.decoder.get(), &open.info)) {
    open = OpenStrip{};
    return false;
  }
  open.path = path;
  return true;
}

SDL_Surface* decodeFrame(const Frame& f) {
  if (!openStrip(f.strip)) {
    SDL_SetError("%s is not a readable strip of poses", f.strip.c_str());
    return nullptr;
  }
  OpenStrip& open = state().open;
  if (f.frame >= static_cast<int>(open.info.frame_count)) {
    SDL_SetError("%s holds no frame %d", f.strip.c_str(), f.frame);
    return nullptr;
  }
  if (open.next > f.frame) {
    WebPAnimDecoderReset(open.decoder.get());
    open.next = 0;
  }
  std::uint8_t* pixels = nullptr;
  int timestamp = 0;
  while (open.next <= f.frame) {
    if (!WebPAnimDecoderGetNext(open.decoder.get(), &pixels, &timestamp)) {
      SDL_SetError("%s: frame %d does not decode", f.strip.c_str(), open.next);
      open = OpenStrip{};
      return nullptr;
    }
    ++open.next;
  }
  // As SDL_image gives a lossless WebP with alpha: RGBA bytes in memory order.
  const int w = static_cast<int>(open.info.canvas_width), h = static_cast<int>(open.info.canvas_height);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const auto row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                pixels + static_cast<std::size_t>(y) * row, row);
  return s;
}

}  // namespace

SDL_Surface* loadPictureFile(const std::string& path) {
  const std::lock_guard<std::mutex> hold(state().lock);
  std::string folder;
  if (splitAssetsPath(path, folder))
    if (const auto* index = indexOf(folder))
      if (const auto it = index->find(path); it != index->end()) return decodeFrame(it->second);
  return IMG_Load(path.c_str());
}

}  // namespace mv::web
