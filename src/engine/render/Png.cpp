#include "engine/render/Png.h"

#include <stb_image_write.h>

#include "engine/storage/DurableWrite.h"

namespace rn {

bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        error = "no picture to write to " + path.string();
        return false;
    }
    std::string encoded;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &encoded, width, height, 4, rgba.data(), width * 4) == 0) {
        error = "cannot encode the picture for " + path.string();
        return false;
    }
    // Whole or not at all: a full disk must not leave half a picture that looks written.
    return WriteFileDurably(path, encoded, error);
}

}  // namespace rn
