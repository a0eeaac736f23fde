#pragma once
// A manager's card, the widget that every list of managers is built from: the manager screen's areas, the drivers on
// the structure screen's vehicle tab and the vehicle rows there. Each kind draws the card its own way; all of them
// know their manager by id, hold its live wrapper, and open the manager popup when the card is tapped. A card listens
// to the manager cards for as long as it lives.
//
//     Ref<Node> copy = Clone(*cardTemplate, &row);
//     copy->GetComponent<NpcManagerCardItem>()->Init("Mng_Wagon");
#include "engine/base/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/ConfigNPCManager.h"

#include <memory>
#include <string>

namespace Quillon {
class UserNPCManager;
}

class NpcManagerCardItem : public Component {
public:
    Ref<UIImage> _bgRarity;
    Ref<UIImage> _avatar;
    Ref<Text> _levellvl;
    Ref<Text> _name;
    Ref<Text> _ownedCount;
    Ref<Text> _btmText;
    // The whole card; pressing it runs ClickBtn.
    Ref<Button> _btn;

    // Binds the card to the manager and starts listening. An id the manager table does not have leaves the card as
    // its template drew it.
    virtual void Init(const std::string& id);
    // Redraws from the manager cards; the plain card has nothing to redraw.
    virtual void OnDataUpdate() {}
    // Opens the manager popup on this card alone.
    virtual void ClickBtn();

    const std::string& ID() const { return _id; }
    // The live wrapper of the card's manager; null before Init.
    const std::shared_ptr<Quillon::UserNPCManager>& Npc() const { return _npc; }

protected:
    void OnCreated() override;
    // Takes the id, its row and its wrapper; false, with nothing changed, for an id the table lacks.
    bool Bind(const std::string& id);
    // OnDataUpdate now and on every later change of the manager cards. A second Init replaces the first listener.
    void Listen();

    std::string _id;
    Quillon::ConfigNPCManagerData _dat;
    std::shared_ptr<Quillon::UserNPCManager> _npc;
    Subscription _disposalbe;
};
BOOST_DESCRIBE_STRUCT(NpcManagerCardItem, (Component),
                      (_bgRarity, _avatar, _levellvl, _name, _ownedCount, _btmText, _btn))

// The plain card with the manager's level, as a number, in place of the name.
class NpcManagerCardItemSimple : public NpcManagerCardItem {
public:
    void Init(const std::string& id) override;
};
BOOST_DESCRIBE_STRUCT(NpcManagerCardItemSimple, (NpcManagerCardItem), ())
