#pragma once
// One of the day's battle-pass missions: what to do, the experience it pays, how far today's run is, and how many of
// its daily runs are done, with a tick once none is left.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <boost/describe.hpp>

class Screen_BPDailyMissionItem : public Component {
public:
    Ref<Text> _missionDescriptionTxt;
    Ref<Text> _expAmount;
    Ref<Text> _missionProgressText;
    Ref<Text> _dailyProgressText;
    Ref<Slider> _missionProgressSlider;
    Ref<Node> _checkDoneGO;

    void Init(int missionID);
    // A mission the save has no run of yet reads as not started.
    void UpdateProgress();

    int MissionID() const { return _missionID; }

private:
    int _missionID = 0;

public:
    BOOST_DESCRIBE_CLASS(Screen_BPDailyMissionItem, (Component),
                         (_missionDescriptionTxt, _expAmount, _missionProgressText, _dailyProgressText,
                          _missionProgressSlider, _checkDoneGO),
                         (), ())
};
