#pragma once
// The cover over the game while the next map is built: pushed on the Topmost layer when the move starts and closed a
// second later, when a fresh main screen opens under it. It shows no figures and takes every touch.
//
//     Screen_LoadMapView::Show(ShowType::Push, ViewLayerType::Topmost);
//     Screen_LoadMapView::Close(ViewLayerType::Topmost);
#include "game/ui/common/BaseView.h"

class Screen_LoadMapController : public Quillon::UI::Controller {};

class Screen_LoadMapView : public GameScreen<Screen_LoadMapView, Screen_LoadMapController> {};
BOOST_DESCRIBE_STRUCT(Screen_LoadMapView, (BaseView), ())
