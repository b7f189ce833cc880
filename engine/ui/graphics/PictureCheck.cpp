#include "engine/ui/graphics/PictureCheck.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/reflect/Asset.h"
#include "engine/storage/Files.h"
#include "engine/ui/graphics/Picture.h"

namespace engine {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr char kMarker = '\xff';
constexpr char kStart = '\xd8';
constexpr char kEnd = '\xd9';
constexpr char kScan = '\xda';
/// The markers that stand alone, with no length after them: the restarts inside the scan and the temporary one.
constexpr char kFirstRestart = '\xd0';
constexpr char kLastRestart = '\xd7';
constexpr char kTemporary = '\x01';
constexpr std::string_view kCutShort = "the file may be cut short";

bool standsAlone(char marker) {
    return (marker >= kFirstRestart && marker <= kLastRestart) || marker == kTemporary;
}

/// Past the compressed data that follows a scan's header: at the next marker, or at the end.
std::size_t afterScan(std::string_view data, std::size_t at) {
    for (; at + 1 < data.size(); ++at) {
        if (data[at] == kMarker && data[at + 1] != 0 && !standsAlone(data[at + 1])) return at;
    }
    return data.size();
}

/// Walks the JPEG's segments, as its decoder does, to the end marker.
bool reachesJpegEnd(std::string_view data) {
    std::size_t at = 2;
    while (at + 1 < data.size()) {
        if (data[at] != kMarker) return false;
        const char marker = data[at + 1];
        at += 2;
        if (marker == kEnd) return true;
        if (marker == kMarker) --at;  // a fill byte before the marker
        if (marker == kMarker || standsAlone(marker)) continue;
        if (at + 1 >= data.size()) return false;
        at += static_cast<unsigned char>(data[at]) << 8 | static_cast<unsigned char>(data[at + 1]);
        if (marker == kScan) at = afterScan(data, at);
    }
    return false;
}

std::optional<PictureFault> jpegFault(std::string_view data) {
    if (!data.starts_with(std::string{kMarker, kStart}) || reachesJpegEnd(data)) return std::nullopt;
    return PictureFault{.what = fmt::format("the picture ends before its end marker: {}", kCutShort)};
}

struct OpenElement {
    std::string name;
    int line = 0;
};

/// Where the tag that begins at `at` ends, outside quoted values; npos when the text ends first.
std::size_t tagEnd(std::string_view text, std::size_t at) {
    char quote = 0;
    for (; at < text.size(); ++at) {
        const char letter = text[at];
        if (quote != 0) {
            if (letter == quote) quote = 0;
        } else if (letter == '"' || letter == '\'') {
            quote = letter;
        } else if (letter == '>') {
            return at;
        }
    }
    return std::string_view::npos;
}

std::string elementName(std::string_view tag) {
    return std::string(tag.substr(0, tag.find_first_of(" \t\r\n/")));
}

/// Takes one tag, without its brackets, into the list of open elements. Returns what is wrong with it, if anything.
std::optional<PictureFault> takeTag(std::vector<OpenElement>& open, std::string_view tag, int line) {
    if (tag.starts_with('?') || tag.starts_with('!')) return std::nullopt;  // declarations and comments
    if (!tag.starts_with('/')) {
        if (!tag.ends_with('/')) open.push_back({elementName(tag), line});
        return std::nullopt;
    }
    const std::string name = elementName(tag.substr(1));
    if (open.empty()) return PictureFault{line, fmt::format("</{}> closes nothing", name)};
    const OpenElement innermost = open.back();
    open.pop_back();
    if (innermost.name == name) return std::nullopt;
    return PictureFault{innermost.line, fmt::format("<{}> is not closed before </{}>", innermost.name, name)};
}

/// Reads the tags as an XML parser would, as far as telling whether each element closes.
std::optional<PictureFault> svgFault(std::string_view text) {
    std::vector<OpenElement> open;
    int line = 1;
    std::size_t counted = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        line += static_cast<int>(std::count(text.begin() + counted, text.begin() + at, '\n'));
        counted = at;
        const bool isComment = text.substr(at).starts_with("<!--");
        const std::size_t end = isComment ? text.find("-->", at) : tagEnd(text, at);
        if (end == std::string_view::npos) return PictureFault{line, fmt::format("a tag is cut off: {}", kCutShort)};
        if (auto wrong = takeTag(open, text.substr(at + 1, end - at - 1), line)) return wrong;
        at = end + 1;
    }
    if (open.empty()) return std::nullopt;
    return PictureFault{open.back().line, fmt::format("<{}> is not closed: {}", open.back().name, kCutShort)};
}

}  // namespace

std::optional<std::string> undecodable(std::string_view data, bool isDrawing) {
    if (data.empty()) return "it is empty";
    const Stream stream(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), SDL_RWclose);
    if (isDrawing) return IMG_isSVG(stream.get()) ? std::nullopt : std::optional("it holds no SVG");
    if (IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()) || IMG_isSVG(stream.get())) return std::nullopt;
    return "it holds no PNG, JPEG or SVG";
}

std::optional<PictureFault> pictureFault(const std::filesystem::path& file, std::string_view data) {
    if (const std::optional<std::string> why = undecodable(data, Picture(file).isVector())) {
        return PictureFault{.what = fmt::format("the picture cannot be drawn: {}", *why)};
    }
    if (file.extension() == ".jpg") return jpegFault(data);
    if (file.extension() == ".svg") return svgFault(data);
    return std::nullopt;
}

void checkPicture(const std::string& path) {
    const std::filesystem::path file = assetPath(path);
    const NeededFile read = readNeededFile(file);
    if (!read.contents) throw DataError(read.whyUnreadable);
    const std::optional<PictureFault> fault = pictureFault(file, *read.contents);
    if (!fault) return;
    const std::string place = fault->line > 0 ? fmt::format("{}:{}", file.string(), fault->line) : file.string();
    throw DataError(fmt::format("{}: {}", place, fault->what), true);
}

}  // namespace engine
