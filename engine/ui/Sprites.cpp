#include "engine/ui/Sprites.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/ui/ModelPicture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <vector>

namespace {
struct Source {
    std::filesystem::path file;
    bool svg = false;
    bool model = false;  // a picture asset, drawn from a model
    glm::vec4 border{0}; // in the SVG's own units
};

struct Atlas {
    std::map<std::string, SpriteRef, std::less<>> sprites;
    std::vector<std::pair<std::string, Source>> sources;
};

struct Cache {
    float rasterScale = 1;
    std::map<std::string, std::pair<SpriteRef, Source>, std::less<>> single;
    std::map<std::string, Atlas, std::less<>> atlases;
    std::set<std::string, std::less<>> missing;
    // Model pictures were drawn clear while the renderer could not draw.
    bool waiting = false;
};

Cache& State() {
    static Cache cache;
    return cache;
}

glm::vec4 ReadBorder(const std::filesystem::path& file) {
    auto text = Assets::ReadFile(file);
    if (!text) return glm::vec4(0);
    static const std::regex attribute(R"(data-border\s*=\s*["']([^"']*)["'])");
    std::smatch match;
    if (!std::regex_search(*text, match, attribute)) return glm::vec4(0);
    FieldContext context;
    glm::vec4 four;
    float one = 0;
    std::string value = match[1].str();
    if (ParseField(value, four, context)) return four;
    if (ParseField(value, one, context)) return glm::vec4(one);
    return glm::vec4(0);
}

std::optional<Source> FindSource(std::string_view path) {
    auto file = Assets::Find(path, {".svg", ".png", ".pic"});
    if (!file) return std::nullopt;
    Source source;
    source.file = *file;
    source.svg = file->extension() == ".svg";
    source.model = file->extension() == ".pic";
    if (source.svg) source.border = ReadBorder(*file);
    return source;
}

Image LoadPicture(const Source& source, float rasterScale) {
    return Image::Load(source.file.string(), source.svg ? rasterScale : 1);
}

Image Rasterise(const Source& source) {
    if (source.model) {
        State().waiting |= !ModelPicture::CanDraw();
        return ModelPicture::Draw(source.file, State().rasterScale);
    }
    return LoadPicture(source, State().rasterScale);
}

// Without a renderer the pixels are seldom wanted, so only the sizes are kept and the pictures are drawn again when
// they are. Model pictures come out clear without one, until the renderer is there to draw them all anew.
bool Defers() { return !ModelPicture::CanDraw(); }

Image Redraw(const Source& source, float rasterScale, glm::ivec2 size) {
    if (!source.model) return LoadPicture(source, rasterScale);
    Image clear;
    clear.width = size.x;
    clear.height = size.y;
    clear.pixels.assign(static_cast<size_t>(size.x) * size.y * 4, 0);
    return clear;
}

// Pixels per canvas unit of a picture: SVGs and model pictures follow the raster scale, PNGs are drawn one pixel to a
// unit.
float PixelsPerUnit(const Source& source) { return 100 * (source.svg || source.model ? State().rasterScale : 1); }

void Fill(Sprite& sprite, const Source& source, const Image& image, std::shared_ptr<Texture> texture, glm::vec4 uv) {
    float ppu = PixelsPerUnit(source);
    sprite.texture = std::move(texture);
    sprite.uv = uv;
    sprite.size = {image.width, image.height};
    sprite.pixelsPerUnit = ppu;
    sprite.border = source.border * (ppu / 100);
}

void LoadSingle(Sprite& sprite, const Source& source) {
    Image image = Rasterise(source);
    if (image.Empty()) {
        Log::Error("Sprite {} cannot be read", source.file.string());
        return;
    }
    const glm::ivec2 size(image.width, image.height);
    auto texture =
        Defers()
            ? Texture::Deferred(size.x, size.y,
                                [source, size, scale = State().rasterScale] { return Redraw(source, scale, size); })
            : std::make_shared<Texture>(image);
    Fill(sprite, source, image, std::move(texture), {0, 0, 1, 1});
}

// Shelf packing with a padding whose pixels repeat each picture's edge, so that filtering never bleeds between
// neighbours.
constexpr int Padding = 2;
constexpr int AtlasWidth = 2048;

void Blit(Image& into, const Image& from, int x, int y) {
    for (int row = -Padding; row < from.height + Padding; ++row) {
        int sy = std::clamp(row, 0, from.height - 1);
        for (int col = -Padding; col < from.width + Padding; ++col) {
            int sx = std::clamp(col, 0, from.width - 1);
            int dx = x + col, dy = y + row;
            if (dx < 0 || dy < 0 || dx >= into.width || dy >= into.height) continue;
            const uint8_t* src = &from.pixels[(static_cast<size_t>(sy) * from.width + sx) * 4];
            uint8_t* dst = &into.pixels[(static_cast<size_t>(dy) * into.width + dx) * 4];
            std::copy(src, src + 4, dst);
        }
    }
}

void PackAtlas(Atlas& atlas) {
    std::vector<Image> images;
    for (auto& [name, source] : atlas.sources)
        images.push_back(Rasterise(source));
    std::vector<glm::ivec2> places(images.size());
    int x = Padding, y = Padding, shelf = 0, width = 0;
    for (size_t i = 0; i < images.size(); ++i) {
        if (images[i].Empty()) continue;
        if (x + images[i].width + Padding > AtlasWidth && x > Padding) {
            x = Padding;
            y += shelf + 2 * Padding;
            shelf = 0;
        }
        places[i] = {x, y};
        x += images[i].width + 2 * Padding;
        shelf = std::max(shelf, images[i].height);
        width = std::max(width, x);
    }
    const glm::ivec2 size(std::max(width, 1), std::max(y + shelf + Padding, 1));
    auto pack = [size, places](const std::vector<Image>& pictures) {
        Image packed;
        packed.width = size.x;
        packed.height = size.y;
        packed.pixels.assign(static_cast<size_t>(packed.width) * packed.height * 4, 0);
        for (size_t i = 0; i < pictures.size(); ++i)
            if (!pictures[i].Empty()) Blit(packed, pictures[i], places[i].x, places[i].y);
        return packed;
    };
    std::shared_ptr<Texture> texture;
    if (Defers()) {
        std::vector<glm::ivec2> sizes;
        sizes.reserve(images.size());
        for (const Image& image : images)
            sizes.emplace_back(image.width, image.height);
        texture =
            Texture::Deferred(size.x, size.y, [pack, sizes, sources = atlas.sources, scale = State().rasterScale] {
                std::vector<Image> pictures;
                for (size_t i = 0; i < sources.size(); ++i)
                    pictures.push_back(Redraw(sources[i].second, scale, sizes[i]));
                return pack(pictures);
            });
    } else {
        texture = std::make_shared<Texture>(pack(images));
    }
    glm::vec2 full(size);
    for (size_t i = 0; i < images.size(); ++i) {
        auto& [name, source] = atlas.sources[i];
        auto& sprite = atlas.sprites[name];
        if (!sprite) sprite = std::make_shared<Sprite>();
        sprite->name = name;
        if (images[i].Empty()) continue;
        glm::vec2 lo = glm::vec2(places[i]) / full;
        glm::vec2 hi = (glm::vec2(places[i]) + glm::vec2(images[i].width, images[i].height)) / full;
        Fill(*sprite, source, images[i], texture, {lo, hi});
    }
}

Atlas* LoadAtlas(std::string_view atlasPath) {
    auto& cache = State();
    if (auto it = cache.atlases.find(atlasPath); it != cache.atlases.end()) return &it->second;
    if (!Assets::IsSafe(atlasPath)) return nullptr;
    auto folder = Assets::Root() / std::string(atlasPath);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return nullptr;
    std::vector<std::filesystem::path> files;
    for (auto& entry : std::filesystem::directory_iterator(folder, error)) {
        auto ext = entry.path().extension();
        if (ext == ".svg" || ext == ".png" || ext == ".pic") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    Atlas atlas;
    for (auto& file : files) {
        std::string name = file.stem().string();
        if (atlas.sprites.count(name)) continue; // an SVG and a PNG of one name: the first, the SVG, wins
        auto source = FindSource(std::string(atlasPath) + "/" + name);
        if (!source) continue;
        atlas.sprites[name] = nullptr;
        atlas.sources.emplace_back(name, *source);
    }
    PackAtlas(atlas);
    return &cache.atlases.emplace(std::string(atlasPath), std::move(atlas)).first->second;
}

void ReportMissing(std::string_view what) {
    if (State().missing.insert(std::string(what)).second) Log::Error("No sprite {}", what);
}
} // namespace

SpriteRef Sprites::Get(std::string_view path) {
    auto& cache = State();
    if (auto it = cache.single.find(path); it != cache.single.end()) return it->second.first;
    auto source = FindSource(path);
    if (!source) {
        ReportMissing(path);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(path);
    LoadSingle(*sprite, *source);
    if (!sprite->texture) return nullptr;
    cache.single.emplace(std::string(path), std::make_pair(sprite, *source));
    return sprite;
}

SpriteRef Sprites::FromAtlas(std::string_view atlasPath, std::string_view name) {
    Atlas* atlas = LoadAtlas(atlasPath);
    if (atlas) {
        auto it = atlas->sprites.find(name);
        if (it != atlas->sprites.end() && it->second && it->second->texture) return it->second;
    }
    ReportMissing(std::string(atlasPath) + ":" + std::string(name));
    return nullptr;
}

SpriteRef Sprites::Parse(std::string_view text) {
    text = TrimField(text);
    if (text.empty() || text == "none") return nullptr;
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) return Get(text);
    return FromAtlas(text.substr(0, colon), text.substr(colon + 1));
}

void Sprites::SetRasterScale(float scale) {
    auto& cache = State();
    if (scale <= 0) return;
    bool rescale = scale != cache.rasterScale;
    bool develop = cache.waiting && ModelPicture::CanDraw();
    if (!rescale && !develop) return;
    cache.rasterScale = scale;
    cache.waiting = false;
    auto redraw = [&](const Source& source) { return source.model || (rescale && source.svg); };
    for (auto& [path, entry] : cache.single)
        if (redraw(entry.second)) LoadSingle(*entry.first, entry.second);
    for (auto& [path, atlas] : cache.atlases)
        if (rescale || std::any_of(atlas.sources.begin(), atlas.sources.end(),
                                   [&](const auto& named) { return redraw(named.second); }))
            PackAtlas(atlas);
}

float Sprites::RasterScale() { return State().rasterScale; }

void Sprites::Clear() {
    auto& cache = State();
    cache.single.clear();
    cache.atlases.clear();
    cache.missing.clear();
}

bool ParseField(std::string_view text, SpriteRef& out, FieldContext& context) {
    text = TrimField(text);
    out = Sprites::Parse(text);
    if (out || text.empty() || text == "none") return true;
    context.error = "no sprite " + std::string(text);
    return false;
}
