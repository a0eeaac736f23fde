#pragma once
// The binding components that show one value each on their own node. Each names its key in the asset and does
// nothing with a value of the wrong kind.
//
//     <BindVisible key="hasOffer"/>   <BindProgressBar key="fill"/>   <BindAnimation key="bounce"/>
#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/DataBinding/IBindable.h"

#include <any>
#include <optional>
#include <string>

namespace Quillon::UI {

class BindBase : public Component, public IBindable {
public:
    std::string key;
    std::optional<std::string> Key() override { return key; }

protected:
    // The value of its key; null when the context has none.
    const std::any* Value(DataContext& context) const;
};
BOOST_DESCRIBE_STRUCT(BindBase, (Component), (key))

// A text "Play", "Pause", "Stop", "Reset", "Inverse" or "NoInverse" for the animation control on its node.
class BindAnimation final : public BindBase {
public:
    void Bind(DataContext& context) override;
};
BOOST_DESCRIBE_STRUCT(BindAnimation, (BindBase), ())

// A framework colour (Utilities::Color) for the graphic on its node.
class BindColor final : public BindBase {
public:
    void Bind(DataContext& context) override;
};
BOOST_DESCRIBE_STRUCT(BindColor, (BindBase), ())

// An image entry (Utilities::ImageData) for the picture on its node.
class BindImage final : public BindBase {
public:
    void Bind(DataContext& context) override;
};
BOOST_DESCRIBE_STRUCT(BindImage, (BindBase), ())

// A float for the slider on its node.
class BindSlider final : public BindBase {
public:
    void Bind(DataContext& context) override;
};
BOOST_DESCRIBE_STRUCT(BindSlider, (BindBase), ())

// Shows the node when the value, read as a truth value, differs from inverseVisible. A text that is not "true" or
// "false" changes nothing.
class BindVisible final : public BindBase {
public:
    bool inverseVisible = false;
    void Bind(DataContext& context) override;
};
BOOST_DESCRIBE_STRUCT(BindVisible, (BindBase), (inverseVisible))

// A number, clamped to 0..1, as the target the progress bar on its node eases to.
class BindProgressBar final : public BindBase {
public:
    void Bind(DataContext& context) override;
};
BOOST_DESCRIBE_STRUCT(BindProgressBar, (BindBase), ())

// Value conversions shared by the bindings.
std::optional<bool> AnyToBool(const std::any& value);
std::optional<float> AnyToFloat(const std::any& value);

} // namespace Quillon::UI
