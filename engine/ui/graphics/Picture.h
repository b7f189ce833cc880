#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// An icon or a picture for an `Image`: data/icons/NAME.svg, or data/pictures/NAME.png, .jpg or .svg.
/// The file is first read when it is drawn.
class Picture {
public:
    explicit Picture(std::filesystem::path file) : file_(std::move(file)) {}
    static std::shared_ptr<Picture> load(const std::string& name);

    const std::filesystem::path& file() const { return file_; }
    bool isVector() const { return file_.extension() == ".svg"; }

private:
    std::filesystem::path file_;
};

}  // namespace engine
