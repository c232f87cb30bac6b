// PNG files through libpng's simplified image interface.
#include "engine/png_writer.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace engine {

// Moves pictures between Image and PNG files, with 8-bit RGBA as the pixel layout in both
// directions. Each function zeroes libpng's control structure, sets its version before the first
// call and frees it on every way out after that. Failures come back as false or an empty result.
bool WritePng(const Image& image, const std::filesystem::path& path) {
  if (image.Empty()) return false;
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.Width());
  png.height = static_cast<png_uint_32>(image.Height());
  png.format = PNG_FORMAT_RGBA;
  // The second 0 is the row stride, which tells libpng that rows are packed without gaps, as Image
  // stores them.
  const bool ok = png_image_write_to_file(&png, path.c_str(), 0, image.Bytes(), 0, nullptr) != 0;
  png_image_free(&png);
  return ok;
}

std::optional<Image> ReadPng(const std::filesystem::path& path) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    png_image_free(&png);
    return std::nullopt;
  }
  // Set after the header is read, which fills in the file's own format; libpng then converts to
  // this one, and the buffer size below depends on it.
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(png));
  if (png_image_finish_read(&png, nullptr, buffer.data(), 0, nullptr) == 0) {
    png_image_free(&png);
    return std::nullopt;
  }
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // Four bytes a pixel: in a picture 10 wide, (2, 1) starts at byte (10 + 2) * 4 = 48.
      const uint8_t* px = &buffer[(static_cast<size_t>(y) * image.Width() + x) * 4];
      image.At(x, y) = {px[0], px[1], px[2], px[3]};
    }
  }
  png_image_free(&png);
  return image;
}

}  // namespace engine
