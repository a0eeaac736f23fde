#pragma once
// One machine of the statistics screen: its picture and name, its income per minute and its time per batch once
// built, a faded grey picture with the asset's placeholder texts before. Marks show the best and the least earning
// machine of the map, when at least three are built.
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/common/GrayScaleImage.h"

#include <string>

class Screen_StatisticItem final : public Component {
public:
    // Set in the asset: a machine table id.
    std::string _machine_Id;
    Ref<Text> _txt_MachineName;
    Ref<Text> _txt_Income_Value;
    Ref<Text> _txt_Productivity_Value;
    Ref<UIImage> _img_Machine;
    Ref<Graphic> _img_BG;
    Ref<GrayScaleImage> _go_machineIcon;
    // May be absent.
    Ref<GrayScaleImage> _go_Arrow;
    Ref<Node> _go_BestMargin;
    Ref<Node> _go_LeastMargin;

    // Both 0 for a machine not built.
    double Income = 0;
    float ProcessTime = 0;

    void Init();
};
BOOST_DESCRIBE_STRUCT(Screen_StatisticItem, (Component),
                      (_machine_Id, _txt_MachineName, _txt_Income_Value, _txt_Productivity_Value, _img_Machine, _img_BG,
                       _go_machineIcon, _go_Arrow, _go_BestMargin, _go_LeastMargin))
