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

// A model picture is the dear kind: it is drawn the first time its pixels are wanted, which for a sprite on screen is
// just before the frame that shows it. Without a renderer it comes out clear, and is drawn again once there is one.
Image DrawModel(const Source& source, float rasterScale) {
    State().waiting |= !ModelPicture::CanDraw();
    return ModelPicture::Draw(source.file, rasterScale);
}

// A model picture's size is in its text; none, with the reason logged, when the text does not read.
glm::ivec2 ModelSize(const Source& source) {
    std::string error;
    auto view = ModelPicture::Read(source.file, &error);
    if (view) return ModelPicture::PixelSize(*view, State().rasterScale);
    Log::Error("{}", error);
    return glm::ivec2(0);
}

// Without a renderer the pixels are seldom wanted, so only the sizes of SVGs and PNGs are kept and they are read again
// when they are.
bool Defers() { return !ModelPicture::CanDraw(); }

// Pixels per canvas unit of a picture: SVGs and model pictures follow the raster scale, PNGs are drawn one pixel to a
// unit.
float PixelsPerUnit(const Source& source) { return 100 * (source.svg || source.model ? State().rasterScale : 1); }

void Fill(Sprite& sprite, const Source& source, glm::ivec2 size, std::shared_ptr<Texture> texture, glm::vec4 uv) {
    float ppu = PixelsPerUnit(source);
    sprite.texture = std::move(texture);
    sprite.uv = uv;
    sprite.size = size;
    sprite.pixelsPerUnit = ppu;
    sprite.border = source.border * (ppu / 100);
}

// A model picture has a texture of its own, so that a screen showing one avatar of a folder draws that one alone.
void FillModel(Sprite& sprite, const Source& source, glm::ivec2 size) {
    const float scale = State().rasterScale;
    Fill(sprite, source, size, Texture::Deferred(size.x, size.y, [source, scale] { return DrawModel(source, scale); }),
         {0, 0, 1, 1});
}

void LoadSingle(Sprite& sprite, const Source& source) {
    const float scale = State().rasterScale;
    Image image = source.model ? Image() : LoadPicture(source, scale);
    const glm::ivec2 size = source.model ? ModelSize(source) : glm::ivec2(image.width, image.height);
    if (size.x <= 0 || size.y <= 0) {
        Log::Error("Sprite {} cannot be read", source.file.string());
        return;
    }
    if (source.model) return FillModel(sprite, source, size);
    auto texture = Defers() ? Texture::Deferred(size.x, size.y, [source, scale] { return LoadPicture(source, scale); })
                            : std::make_shared<Texture>(std::move(image));
    Fill(sprite, source, size, std::move(texture), {0, 0, 1, 1});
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

// The SVGs and PNGs of a folder are packed into one texture, made up the first time it is drawn; they are quick and
// read now for their sizes, and their pixels are kept for that moment when a renderer is there to want them. Its
// model pictures, the dear kind, each keep a texture of their own, drawn only when a frame shows them.
void PackAtlas(Atlas& atlas) {
    const float scale = State().rasterScale;
    const bool keep = !Defers();
    std::vector<Image> images(atlas.sources.size());
    std::vector<glm::ivec2> sizes(atlas.sources.size(), glm::ivec2(0));
    for (size_t i = 0; i < atlas.sources.size(); ++i) {
        const Source& source = atlas.sources[i].second;
        if (source.model) {
            sizes[i] = ModelSize(source);
            continue;
        }
        Image image = LoadPicture(source, scale);
        sizes[i] = {image.width, image.height};
        if (keep) images[i] = std::move(image);
    }
    auto drawn = [](glm::ivec2 size) { return size.x > 0 && size.y > 0; };
    std::vector<glm::ivec2> places(sizes.size());
    int x = Padding, y = Padding, shelf = 0, width = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (!drawn(sizes[i]) || atlas.sources[i].second.model) continue;
        if (x + sizes[i].x + Padding > AtlasWidth && x > Padding) {
            x = Padding;
            y += shelf + 2 * Padding;
            shelf = 0;
        }
        places[i] = {x, y};
        x += sizes[i].x + 2 * Padding;
        shelf = std::max(shelf, sizes[i].y);
        width = std::max(width, x);
    }
    const glm::ivec2 size(std::max(width, 1), std::max(y + shelf + Padding, 1));
    auto make = [size, places, sizes, images = std::move(images), sources = atlas.sources, scale, drawn]() {
        Image packed;
        packed.width = size.x;
        packed.height = size.y;
        packed.pixels.assign(static_cast<size_t>(packed.width) * packed.height * 4, 0);
        for (size_t i = 0; i < sources.size(); ++i) {
            const Source& source = sources[i].second;
            if (!drawn(sizes[i]) || source.model) continue;
            if (!images[i].Empty())
                Blit(packed, images[i], places[i].x, places[i].y);
            else
                Blit(packed, LoadPicture(source, scale), places[i].x, places[i].y);
        }
        return packed;
    };
    auto texture = Texture::Deferred(size.x, size.y, std::move(make));
    glm::vec2 full(size);
    for (size_t i = 0; i < sizes.size(); ++i) {
        auto& [name, source] = atlas.sources[i];
        auto& sprite = atlas.sprites[name];
        if (!sprite) sprite = std::make_shared<Sprite>();
        sprite->name = name;
        if (!drawn(sizes[i])) continue;
        if (source.model) {
            FillModel(*sprite, source, sizes[i]);
            continue;
        }
        glm::vec2 lo = glm::vec2(places[i]) / full;
        glm::vec2 hi = (glm::vec2(places[i]) + glm::vec2(sizes[i])) / full;
        Fill(*sprite, source, sizes[i], texture, {lo, hi});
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
