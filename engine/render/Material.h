#pragma once
// How a surface takes the light, shared by every renderer that uses it. The drawn colour is the renderer's colour
// times the material's, so a material from the library usually carries the colour and the renderer stays white.
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Material {
    std::string name;
    glm::vec4 color{1};
    glm::vec3 emission{0}; // added after lighting: lamps, glowing boilers
    bool smooth = false;   // smooth normals on round shapes instead of facets
    bool unlit = false;    // colour as is, no light or shadow

    // Named numbers for effects that read them, by the id of their name. Unset ones read 0.
    static int PropertyToID(std::string_view name);
    void SetFloat(int id, float value);
    float GetFloat(int id) const;

    // The white, flat, lit material used when none is given.
    static const std::shared_ptr<Material>& Default();

    // Set through SetFloat; public so that a material stays a plain record.
    std::vector<std::pair<int, float>> floats;
};

// Materials by name: the palette's built-in ones (Grass, Leaf, Soil, Road, Paving, Grape, Juice, Wood, Copper, Steel,
// Roof, Water, Card, Gold...) and those of the optional table assets/Configs/Materials.tsv, which may override them.
class MaterialLibrary {
public:
    // Null, with a warning, for an unknown name.
    static std::shared_ptr<Material> Get(std::string_view name);
    static void Add(std::shared_ptr<Material> material);
    // Reads the table again from the asset folder; built-ins stay.
    static void Reload();
};
