#pragma once
// The skins of shared widgets: named colours in a palette, and data assets that give a text its two colours, a
// button its two sprites, a background its sprite and colour, a bar its three colours. OnSkinUI applies a skin in the
// authoring tools; the game reads only what it stored, so PrimaryColor, SecondaryColor, PrimarySprite and
// SecondarySprite are written in the templates themselves:
//
//     <FlexibleUIText PrimaryColor="#FFFFFF" SecondaryColor="#E8553F"/>
//
// The data assets are JSON: a palette {"Colors": [{"ID": "Buy", "Color": "#5DBB3F"}]}, a skin
// {"ColorDefine": "UI/Skins/Palette", "PrimaryColorID": "Text", "SecondaryColorID": "Close"}.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprites.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ColorContainer {
    std::string ID;
    std::string Color; // "#RRGGBB" or "#RRGGBBAA"
};
BOOST_DESCRIBE_STRUCT(ColorContainer, (), (ID, Color))

struct FlexibleUIColorDefine {
    std::vector<ColorContainer> Colors;

    // The first colour of that id; opaque black when there is none.
    glm::vec4 GetColor(std::string_view id) const;
    // Null when there is no such asset or it does not read.
    static std::shared_ptr<const FlexibleUIColorDefine> Load(std::string_view path);
};
BOOST_DESCRIBE_STRUCT(FlexibleUIColorDefine, (), (Colors))

struct FlexibleUIData {
    std::string ColorDefine;
};
BOOST_DESCRIBE_STRUCT(FlexibleUIData, (), (ColorDefine))

struct FlexibleUITextData : FlexibleUIData {
    std::string PrimaryColorID;
    std::string SecondaryColorID;
};
BOOST_DESCRIBE_STRUCT(FlexibleUITextData, (FlexibleUIData), (PrimaryColorID, SecondaryColorID))

struct FlexibleUIButtonData : FlexibleUIData {
    std::string PrimarySprite;
    std::string SecondarySprite;
};
BOOST_DESCRIBE_STRUCT(FlexibleUIButtonData, (FlexibleUIData), (PrimarySprite, SecondarySprite))

struct FlexibleUIBackgroundData : FlexibleUIData {
    std::string BackgroundSprite;
    std::string BackgroundColorID;
};
BOOST_DESCRIBE_STRUCT(FlexibleUIBackgroundData, (FlexibleUIData), (BackgroundSprite, BackgroundColorID))

struct FlexibleUIProgressBarData : FlexibleUIData {
    std::string OutlineColorID;
    std::string BackgroundColorID;
    std::string FillColorID;
    std::string Sprite;
};
BOOST_DESCRIBE_STRUCT(FlexibleUIProgressBarData, (FlexibleUIData),
                      (OutlineColorID, BackgroundColorID, FillColorID, Sprite))

// One skinned widget: the path of its skin data and the step that applies it. An error is logged, not thrown.
template <class T>
class FlexibleUIElement : public Component {
public:
    std::string _skinData;

    void OnSkinUI();

protected:
    virtual void Apply(const T& skin, const FlexibleUIColorDefine* palette) = 0;
    // Colours come from the palette; those that need one do nothing without it.
    virtual bool NeedsPalette() const { return true; }

    BOOST_DESCRIBE_CLASS(FlexibleUIElement, (Component), (_skinData), (), ())
};

class FlexibleUIText final : public FlexibleUIElement<FlexibleUITextData> {
public:
    glm::vec4 PrimaryColor{1};
    glm::vec4 SecondaryColor{1};

protected:
    void Apply(const FlexibleUITextData& skin, const FlexibleUIColorDefine* palette) override;
};
BOOST_DESCRIBE_STRUCT(FlexibleUIText, (FlexibleUIElement<FlexibleUITextData>), (PrimaryColor, SecondaryColor))

class FlexibleUIButton final : public FlexibleUIElement<FlexibleUIButtonData> {
public:
    SpriteRef PrimarySprite;
    SpriteRef SecondarySprite;

protected:
    void Apply(const FlexibleUIButtonData& skin, const FlexibleUIColorDefine* palette) override;
    bool NeedsPalette() const override { return false; }
};
BOOST_DESCRIBE_STRUCT(FlexibleUIButton, (FlexibleUIElement<FlexibleUIButtonData>), (PrimarySprite, SecondarySprite))

class FlexibleUIBackground final : public FlexibleUIElement<FlexibleUIBackgroundData> {
protected:
    void Apply(const FlexibleUIBackgroundData& skin, const FlexibleUIColorDefine* palette) override;
};
BOOST_DESCRIBE_STRUCT(FlexibleUIBackground, (FlexibleUIElement<FlexibleUIBackgroundData>), ())

class FlexibleUIProgressBar final : public FlexibleUIElement<FlexibleUIProgressBarData> {
protected:
    void Apply(const FlexibleUIProgressBarData& skin, const FlexibleUIColorDefine* palette) override;
};
BOOST_DESCRIBE_STRUCT(FlexibleUIProgressBar, (FlexibleUIElement<FlexibleUIProgressBarData>), ())

// An authoring aid; it does nothing.
class FlexibleUIEditUtilities final : public Component {};
BOOST_DESCRIBE_STRUCT(FlexibleUIEditUtilities, (Component), ())
