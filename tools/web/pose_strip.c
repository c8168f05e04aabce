/* Packs one character's poses into a lossless animated WebP for the browser build
 * (cmake/WebPackAssets.sh compiles and runs it): each frame is one pose, in the order
 * given, on a canvas of the poses' common size. The encoder keeps the colour under
 * transparent pixels (exact), as the game draws its pictures straight-alpha and
 * filtered, where that colour shows at the edges. The strip is then decoded again with
 * libwebpdemux's animation decoder, as the game decodes it, and written only when every
 * frame gives back each pose's pixels bit for bit.
 *
 * Usage: pose_strip OUT.webp POSE.webp...  (each pose a single lossless WebP)
 * Exit status: 0 written, 3 the poses can't share a strip (sizes differ, or a frame
 * would not decode exactly: the poses then stay single files), 1 any other failure. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <webp/decode.h>
#include <webp/demux.h>
#include <webp/encode.h>
#include <webp/mux.h>

static int readFile(const char* path, WebPData* out) {
  FILE* f = fopen(path, "rb");
  if (!f) return 0;
  fseek(f, 0, SEEK_END);
  long size = ftell(f);
  fseek(f, 0, SEEK_SET);
  uint8_t* bytes = size > 0 ? malloc((size_t)size) : NULL;
  int ok = bytes && fread(bytes, 1, (size_t)size, f) == (size_t)size;
  fclose(f);
  if (!ok) {
    free(bytes);
    return 0;
  }
  out->bytes = bytes;
  out->size = (size_t)size;
  return 1;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: pose_strip OUT.webp POSE.webp...\n");
    return 1;
  }
  const int count = argc - 2;
  uint8_t** poses = calloc((size_t)count, sizeof *poses);
  int width = 0, height = 0;
  for (int i = 0; i < count; ++i) {
    WebPData data;
    int w = 0, h = 0;
    if (!readFile(argv[i + 2], &data) || !(poses[i] = WebPDecodeRGBA(data.bytes, data.size, &w, &h))) {
      fprintf(stderr, "pose_strip: %s is not a readable WebP\n", argv[i + 2]);
      return 1;
    }
    free((void*)data.bytes);
    if (i == 0) {
      width = w;
      height = h;
    } else if (w != width || h != height) {
      return 3;
    }
  }

  WebPAnimEncoderOptions options;
  WebPConfig config;
  if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, 9))
    return 1;
  options.allow_mixed = 0;
  config.lossless = 1;
  config.exact = 1;
  WebPAnimEncoder* encoder = WebPAnimEncoderNew(width, height, &options);
  if (!encoder) return 1;
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) return 1;
  picture.use_argb = 1;
  picture.width = width;
  picture.height = height;
  int timestamp = 0;
  for (int i = 0; i < count; ++i, timestamp += 100) {
    if (!WebPPictureImportRGBA(&picture, poses[i], width * 4) ||
        !WebPAnimEncoderAdd(encoder, &picture, timestamp, &config)) {
      fprintf(stderr, "pose_strip: %s: %s\n", argv[i + 2], WebPAnimEncoderGetError(encoder));
      return 1;
    }
  }
  WebPPictureFree(&picture);
  WebPData strip;
  WebPDataInit(&strip);
  if (!WebPAnimEncoderAdd(encoder, NULL, timestamp, NULL) || !WebPAnimEncoderAssemble(encoder, &strip)) {
    fprintf(stderr, "pose_strip: %s\n", WebPAnimEncoderGetError(encoder));
    return 1;
  }
  WebPAnimEncoderDelete(encoder);

  // Every frame as the game will see it.
  WebPAnimDecoderOptions decodeOptions;
  if (!WebPAnimDecoderOptionsInit(&decodeOptions)) return 1;
  decodeOptions.color_mode = MODE_RGBA;
  WebPAnimDecoder* decoder = WebPAnimDecoderNew(&strip, &decodeOptions);
  WebPAnimInfo info;
  if (!decoder || !WebPAnimDecoderGetInfo(decoder, &info) || info.frame_count != (uint32_t)count ||
      info.canvas_width != (uint32_t)width || info.canvas_height != (uint32_t)height)
    return 3;
  for (int i = 0; i < count; ++i) {
    uint8_t* frame = NULL;
    int at = 0;
    if (!WebPAnimDecoderGetNext(decoder, &frame, &at) || memcmp(frame, poses[i], (size_t)width * (size_t)height * 4))
      return 3;
  }
  WebPAnimDecoderDelete(decoder);

  FILE* out = fopen(argv[1], "wb");
  if (!out || fwrite(strip.bytes, 1, strip.size, out) != strip.size || fclose(out) != 0) {
    fprintf(stderr, "pose_strip: can't write %s\n", argv[1]);
    return 1;
  }
  WebPDataClear(&strip);
  for (int i = 0; i < count; ++i) WebPFree(poses[i]);
  free(poses);
  return 0;
}
