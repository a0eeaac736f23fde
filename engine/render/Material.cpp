/*
 * Keeps the named materials in one map built on first use: the built-in palette goes in first and
 * the table's rows after it, so a row replaces a built-in of the same name. Get, Add and Reload
 * all work on that map, and whoever holds a replaced material keeps the old object. Numbers for
 * effects live in each material as a short list of id and value pairs.
 */
#include "engine/render/Material.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/FieldCodec.h"

#include <map>
#include <sstream>

namespace {
using Library = std::map<std::string, std::shared_ptr<Material>, std::less<>>;

std::shared_ptr<Material> Make(std::string name, std::string_view hex, glm::vec3 emission = glm::vec3(0)) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    ParseColor(hex, material->color);
    material->emission = emission;
    return material;
}

void AddBuiltIns(Library& library) {
    for (auto& m :
         {Make("Grass", "#8FCB5A"),   Make("Leaf", "#6FB04A"),   Make("DarkLeaf", "#3F8A45"), Make("Soil", "#A9744A"),
          Make("Road", "#E3C896"),    Make("Paving", "#D9D4C7"), Make("Grape", "#6B2F8F"),    Make("Juice", "#9B3FB5"),
          Make("Berry", "#C9407A"),   Make("Wood", "#B9814B"),   Make("Copper", "#D9823B"),   Make("Steel", "#AEBCC8"),
          Make("Roof", "#D2573F"),    Make("Water", "#4DB7E0"),  Make("Foam", "#A5E3F2"),     Make("Card", "#FFF6E3"),
          Make("Outline", "#8A5A36"), Make("Ink", "#4A2F22"),    Make("Coin", "#FFC933"),     Make("Gold", "#F0A21C"),
          Make("Star", "#FFE066"),    Make("White", "#FFFFFF")})
        library[m->name] = m;
    auto lamp = Make("Lamp", "#FFE9A8", {0.9f, 0.8f, 0.45f});
    library[lamp->name] = lamp;
    // These lookups must use names from the list above: for a missing name the map would insert a
    // null pointer, which is then dereferenced.
    library["Steel"]->smooth = true;
    library["Copper"]->smooth = true;
}

// Materials.tsv: a header row, then Name, Color, Emission, Smooth, Unlit.
void AddTable(Library& library) {
    auto text = Assets::ReadText("Configs/Materials", {".tsv"});
    if (!text) return;
    std::istringstream lines(*text);
    std::string line;
    std::getline(lines, line);
    FieldContext context;
    // The row is the line number in the file, for the error message, so it starts after the header
    // and counts skipped lines too.
    for (int row = 2; std::getline(lines, line); ++row) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream cellStream(line);
        for (std::string cell; std::getline(cellStream, cell, '\t');)
            cells.push_back(cell);
        // Short rows are filled up with empty cells and longer ones cut, so cells 0 to 4 can be
        // read below. An empty Emission, Smooth or Unlit cell keeps the default.
        cells.resize(5);
        auto material = std::make_shared<Material>();
        material->name = std::string(TrimField(cells[0]));
        bool ok = !material->name.empty() && ParseColor(TrimField(cells[1]), material->color);
        if (!TrimField(cells[2]).empty()) ok = ok && ParseField(cells[2], material->emission, context);
        if (!TrimField(cells[3]).empty()) ok = ok && ParseField(cells[3], material->smooth, context);
        if (!TrimField(cells[4]).empty()) ok = ok && ParseField(cells[4], material->unlit, context);
        if (!ok) {
            Log::Error("Configs/Materials.tsv line {}: cannot read the material", row);
            continue;
        }
        library[material->name] = material;
    }
}

Library& TheLibrary() {
    static Library library = [] {
        Library built;
        AddBuiltIns(built);
        AddTable(built);
        return built;
    }();
    return library;
}
} // namespace

int Material::PropertyToID(std::string_view name) {
    // Ids count up from 0 in the order the names are first asked for, so they hold for this run
    // only and do not belong in saved data.
    static std::map<std::string, int, std::less<>> ids;
    auto found = ids.find(name);
    if (found != ids.end()) return found->second;
    const int id = static_cast<int>(ids.size());
    ids.emplace(std::string(name), id);
    return id;
}

void Material::SetFloat(int id, float value) {
    // Overwriting in place keeps one entry for each id, so GetFloat can stop at the first match.
    for (auto& [key, stored] : floats)
        if (key == id) {
            stored = value;
            return;
        }
    floats.emplace_back(id, value);
}

float Material::GetFloat(int id) const {
    for (const auto& [key, stored] : floats)
        if (key == id) return stored;
    return 0;
}

const std::shared_ptr<Material>& Material::Default() {
    static const auto material = std::make_shared<Material>(Material{"Default"});
    return material;
}

std::shared_ptr<Material> MaterialLibrary::Get(std::string_view name) {
    auto& library = TheLibrary();
    if (auto it = library.find(name); it != library.end()) return it->second;
    Log::Warn("No material named {}", name);
    return nullptr;
}

void MaterialLibrary::Add(std::shared_ptr<Material> material) {
    if (material) TheLibrary()[material->name] = std::move(material);
}

// Rows that have gone from the table leave their materials in the map.
void MaterialLibrary::Reload() { AddTable(TheLibrary()); }
