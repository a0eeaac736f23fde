#pragma once
// Sprites drawn from models. A picture asset (".pic") names an object template and how to look at it; the sprite is
// that model drawn off the screen, lit, outlined and with a soft shadow, so that the pictures of machines, vehicles,
// people and maps always match what the world shows. Sprites loads them beside SVGs and PNGs, in atlases too.
//
//     # The wooden screw press, as the build card shows it.
//     Base = Sprites/Views/Machine
//     Template = Prefabs/MainGame/Machines/Models/Crusher_Wood
//     View = 35 28
//
// A line is a field and its value, written as a template writes it; a line that starts with "#" is a comment. Base
// names another picture whose fields this one starts from, so that a family of pictures shares one way of looking.
//
// The size is known from the text alone. Until the renderer can draw, a picture is clear and of its right size; Sprites
// draws it again once it can. Sprites draws a picture the first time its pixels are wanted: for a sprite of the
// interface, just before the frame that first shows it is drawn. A sprite of the world would want them in the middle
// of a frame's drawing, so a particle system's sprite is better an SVG.
#include "engine/render/Texture.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <filesystem>
#include <optional>
#include <string>

struct PictureView {
    std::string Base;
    std::string Template;
    // In canvas units, like an SVG's own size; drawn at the sprites' raster scale.
    glm::vec2 Size{128, 128};
    // Degrees: the camera's turn to the model's left (from its front), and how far it looks down.
    glm::vec2 View{30, 25};
    // Over the fit that just shows all of the subject.
    float Zoom = 1;
    // Moves the subject within the picture, in fractions of its width and height (right, up).
    glm::vec2 Shift{0};
    // The nodes whose parts are fitted into the picture ("Body/Head/Skull", or "Pip/Body/Head;Poppy/Body/Head");
    // empty for the whole model.
    std::string Frame;
    // Nodes that must show whole: the camera draws back as far as they need, the framed parts staying in place.
    std::string Keep;
    // Nodes switched on, then nodes switched off, for the picture: "Path;Path".
    std::string Show;
    std::string Hide;
    // A state of the model's animator to pose, at a normalized time.
    std::string State;
    float Time = 0;
    // Degrees: where the sun stands, turned from the camera (negative to the left), and how high.
    glm::vec2 Sun{-40, 50};
    float Light = 0.7f;
    float Ambient = 0.72f;
    // In canvas units; 0 for none.
    float Outline = 3;
    glm::vec4 OutlineColor{0.29f, 0.184f, 0.133f, 1};
    float Shadow = 4;
    glm::vec4 ShadowColor{0.29f, 0.184f, 0.133f, 0.4f};
    // Drained of colour: a map or an item not yet open.
    bool Grey = false;
    // "2 3": the second of three upright strips stands out; "0 0" keeps the whole picture.
    glm::vec2 Piece{0};
};
BOOST_DESCRIBE_STRUCT(PictureView, (),
                      (Base, Template, Size, View, Zoom, Shift, Frame, Keep, Show, Hide, State, Time, Sun, Light,
                       Ambient, Outline, OutlineColor, Shadow, ShadowColor, Grey, Piece))

class ModelPicture {
public:
    // The fields of the picture file, its bases' first. Empty, with the file, the line and the reason in error, when
    // it does not read.
    static std::optional<PictureView> Read(const std::filesystem::path& file, std::string* error = nullptr);

    // Whether a picture drawn now shows its model.
    static bool CanDraw();
    // Pixels of the picture at `scale` pixels per canvas unit.
    static glm::ivec2 PixelSize(const PictureView& view, float scale);

    // The picture at `scale`: clear while nothing can draw, clear and logged when the model shows nothing, empty when
    // the file does not read.
    static Image Draw(const std::filesystem::path& file, float scale);
    static Image Draw(const PictureView& view, float scale);
};
