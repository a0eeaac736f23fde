// What leads the player on: the tutorial's steps, the story missions, the battle pass and the special delivery.
#include "tools/check-content/Rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

using namespace Quillon;

namespace {
// The tutorial's chains, as the code queues their first steps and completes the rest one after another.
constexpr std::array<std::pair<int, int>, 18> TutorialChains = {{{1, 7},
                                                                 {8, 9},
                                                                 {10, 12},
                                                                 {13, 14},
                                                                 {15, 17},
                                                                 {18, 18},
                                                                 {19, 19},
                                                                 {20, 22},
                                                                 {23, 24},
                                                                 {25, 25},
                                                                 {26, 33},
                                                                 {34, 35},
                                                                 {36, 37},
                                                                 {38, 39},
                                                                 {40, 41},
                                                                 {42, 43},
                                                                 {44, 44},
                                                                 {45, 51}}};
// The steps that the speech's next button ends; every other one waits for the game action it asks for.
constexpr std::array<int, 20> ButtonSteps = {1, 2, 3, 4, 7, 10, 17, 20, 23, 26, 27, 28, 29, 30, 31, 45, 47, 48, 49, 50};
// Step 18 forms a chain of its own, {18, 18}, so running beside the others does not disturb any
// NextStep sequence.
constexpr int NonBlockingStep = 18;
// Has to equal the end of the last chain. CheckTutorialRules uses it both to refuse row ids and to
// look for missing rows, so a new step means changing this, the chains and, if a button ends it,
// ButtonSteps.
constexpr int StepCount = 51;

// Returns the first and last step of the chain that holds the step. The chains cover 1 to 51
// without gaps or overlaps, so {0, 0} comes back just for a number outside that range, which
// CheckTutorialRules filters out before calling.
std::pair<int, int> ChainOf(int step) {
    for (auto chain : TutorialChains)
        if (step >= chain.first && step <= chain.second) return chain;
    return {0, 0};
}

// Where a game closed during the step starts again: the first step of its chain, or, where that step cannot be
// finished from the main screen, the step that opens the screen it needs.
int ResumeStep(int step) {
    // These ranges cut a chain in two, so they must be tested before the fallback to its first
    // step. In the chain 1 to 7, step 3 resumes at 1 but step 6 resumes at 5; in 45 to 51, step 45
    // resumes at itself and step 49 at 46.
    if (step >= 5 && step <= 7) return 5;
    if (step >= 21 && step <= 22) return 21;
    if (step >= 32 && step <= 33) return 32;
    if (step >= 46 && step <= 51) return 46;
    return ChainOf(step).first;
}

// Takes a plain int so that computed steps, such as the 0 that stands for the end of a chain, can
// be printed by name as well.
std::string StepName(int step) { return content_detail::Text(static_cast<TutorialStep>(step)); }
} // namespace

// Derives the expected value of each column from the step number and the tables above, then
// reports rows that differ. The sheet is therefore checked against the constants here, and a
// deliberate change to the tutorial's order needs both edited together.
void CheckTutorialRules(const Content& c) {
    const auto& steps = c.Rows<ConfigTutorial>();
    std::set<int> present;
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& row = steps[i];
        const int id = static_cast<int>(row.ID);
        // The range test comes first because the chain lookups below have no answer for other
        // numbers. Such a row is skipped and not entered in present, so it cannot hide a missing
        // step.
        if (id < 1 || id > StepCount) {
            c.Problem<ConfigTutorial>(i, "{} is no tutorial step", StepName(id));
            continue;
        }
        present.insert(id);
        const auto [first, last] = ChainOf(id);
        // The last step of a chain expects 0. For the chain 10 to 12, step 10 expects 11, step 11
        // expects 12 and step 12 expects 0.
        const int next = id < last ? id + 1 : 0;
        if (static_cast<int>(row.NextStep) != next)
            c.Problem<ConfigTutorial>(i, "NextStep {}: the steps {} to {} run in turn and end in None, so {}",
                                      StepName(static_cast<int>(row.NextStep)), first, last, StepName(next));
        if (static_cast<int>(row.StartStep) != ResumeStep(id))
            c.Problem<ConfigTutorial>(i, "StartStep {}: a game closed in this step starts again at {}",
                                      StepName(static_cast<int>(row.StartStep)), StepName(ResumeStep(id)));
        if (row.IsNonBlockingTutorial != (id == NonBlockingStep))
            c.Problem<ConfigTutorial>(i, "IsNonBlockingTutorial: only {} runs beside the others",
                                      StepName(NonBlockingStep));
        const bool button = std::find(ButtonSteps.begin(), ButtonSteps.end(), id) != ButtonSteps.end();
        // The two flags are opposites, so equality is the error. Step 7 is in ButtonSteps and must
        // have NeedAction false; step 5 is not and must have it true.
        if (row.NeedAction == button)
            c.Problem<ConfigTutorial>(i, "NeedAction {}: this step is ended by {}", row.NeedAction,
                                      button ? "the next button" : "a game action");
        // Waiting steps start by priority; the step number keeps them apart and in story order.
        if (row.Priority != id)
            c.Problem<ConfigTutorial>(i, "Priority {}: the step's number is its priority", row.Priority);
        if (row.DelayTimeToStar < 0) c.Problem<ConfigTutorial>(i, "DelayTimeToStar is below 0");
    }
    // Runs after the row loop, when present is complete. Rows can come in whatever order, since
    // this looks steps up by number and not by position.
    for (int step = 1; step <= StepCount; ++step)
        if (!present.contains(step)) c.SheetProblem<ConfigTutorial>("no row for step {} ({})", step, StepName(step));
}

namespace {
// True when the table of original possessions hands out this machine on map 1. CheckMissionRules
// uses it to find missions to build something the player already owns.
bool StartingMachine(const Content& c, const std::string& id) {
    for (const auto& row : c.Rows<ConfigOriginalPossession>())
        if (row.ObjectInProductionType == ObjectInProductionType::Machine && row.ObjectID == id &&
            row.FromMapIndex == 1)
            return true;
    return false;
}

bool StartingWorkers(const Content& c) {
    for (const auto& row : c.Rows<ConfigOriginalPossession>())
        if (row.ObjectInProductionType == ObjectInProductionType::NPC && row.FromMapIndex == 1) return true;
    return false;
}

// The map index from which the mission's object exists; 1 when it needs nothing of a later map.
int MissionMap(const Content& c, const ConfigMissionData& mission) {
    switch (mission.Type) {
    case MissionType::UpgradeMachine:
    case MissionType::UnlockMachine:
        if (const auto* machine = c.Find<ConfigMachine>(mission.RequireID)) return machine->UnlockAtMap;
        return 1;
    case MissionType::BuildSeaportComplete:
        if (auto id = TextFormat::ParseInteger<int>(mission.RequireID))
            if (const auto* phase = c.Find<ConfigSeaportUnlock>(*id)) return phase->UnlockAtMap;
        return 1;
    case MissionType::WorldPrestige:
        return TextFormat::ParseInteger<int>(mission.RequireID).value_or(1);
    default:
        return 1;
    }
}

// RequireID is one text column whose meaning depends on the mission's type: a machine id, a
// manager level, an enum name, a map index or a seaport phase. Types that fall to the default are
// accepted with whatever text they hold.
void CheckMissionObject(const Content& c, size_t i) {
    const auto& mission = c.Rows<ConfigMission>()[i];
    const auto number = TextFormat::ParseInteger<int>(mission.RequireID);
    switch (mission.Type) {
    case MissionType::UpgradeMachine:
    case MissionType::UnlockMachine:
        // The order of the && terms matters: the result of Find is dereferenced in the last one,
        // which is reached only once Refers has accepted the id. The level limit applies to
        // upgrades, where Amount is a level; for UnlockMachine the evaluation stops at the type
        // test.
        if (c.Refers<ConfigMachine, ConfigMission>(i, "RequireID", mission.RequireID) &&
            mission.Type == MissionType::UpgradeMachine &&
            mission.Amount > c.Find<ConfigMachine>(mission.RequireID)->MaxLevelUpgrade)
            c.Problem<ConfigMission>(i, "Amount {} is above the machine's MaxLevelUpgrade", mission.Amount);
        break;
    case MissionType::OwnManager: {
        // The highest level that at least one manager can reach. With an empty manager table it
        // stays 0, and then no number passes the range test below.
        int top = 0;
        for (const auto& manager : c.Rows<ConfigNPCManager>())
            top = std::max(top, manager.MaxLevel);
        if (!number || *number < 1 || *number > top)
            c.Problem<ConfigMission>(i, "RequireID '{}' is no manager level 1 to {}", mission.RequireID, top);
        // Amount is how many managers must be owned, so it cannot exceed the number of rows. With
        // 12 managers, 12 passes and 13 is reported.
        if (mission.Amount > static_cast<double>(c.Rows<ConfigNPCManager>().size()))
            c.Problem<ConfigMission>(i, "Amount {} is more managers than there are", mission.Amount);
        break;
    }
    case MissionType::ProduceProduct:
        if (!EnumFromName<ProductType>(mission.RequireID))
            c.Problem<ConfigMission>(i, "RequireID '{}' is no ProductType name", mission.RequireID);
        break;
    case MissionType::PurchaseForest:
        c.Refers<ConfigVineyard, ConfigMission>(i, "RequireID", mission.RequireID);
        break;
    case MissionType::WorldPrestige:
        if (!number || *number < 1 || *number > MapCount(c))
            c.Problem<ConfigMission>(i, "RequireID '{}' is no map's Index", mission.RequireID);
        break;
    case MissionType::EarnResource: {
        // Two conditions share one message: the text must be the name of a RewardType, and that
        // type must not be Coin.
        auto type = EnumFromName<RewardType>(mission.RequireID);
        if (!type || *type == RewardType::Coin)
            c.Problem<ConfigMission>(i, "RequireID '{}' is no RewardType name other than Coin", mission.RequireID);
        break;
    }
    case MissionType::BuildSeaportComplete:
        if (!number || !c.Find<ConfigSeaportUnlock>(*number))
            c.Problem<ConfigMission>(i, "RequireID '{}' is no seaport phase", mission.RequireID);
        break;
    // These two are enum values without anything to count, so a row holding one is reported
    // whatever its other columns say.
    case MissionType::None:
    case MissionType::Count:
        c.Problem<ConfigMission>(i, "Type {} counts nothing", EnumName(mission.Type));
        break;
    default:
        break;
    }
}

// The navigation events that a mission's go button may post, with the parameters each takes.
void CheckMissionEvent(const Content& c, size_t i) {
    const auto& mission = c.Rows<ConfigMission>()[i];
    const auto& params = mission.EventParams;
    // Reports a wrong parameter list in one form for all events. It does not stop the caller, so
    // code that indexes params afterwards has to test the size itself.
    auto expect = [&](bool ok, std::string_view what) {
        if (!ok) c.Problem<ConfigMission>(i, "EventParams: {} takes {}", mission.Event, what);
    };
    if (mission.Event == "ShowPopup_MachineInfo") {
        expect(params.size() == 1, "a machine id");
        if (params.size() == 1) c.Refers<ConfigMachine, ConfigMission>(i, "EventParams", params[0]);
    } else if (mission.Event == "ShowScreen_Structure") {
        // The size is tested before the element is read, which keeps an empty list from being
        // indexed. Two shapes pass: 'Machine' with an id, which is then looked up, and 'Vehicle'
        // alone.
        const bool machine = params.size() == 2 && params[0] == "Machine";
        expect(machine || (params.size() == 1 && params[0] == "Vehicle"), "'Machine' and a machine id, or 'Vehicle'");
        if (machine) c.Refers<ConfigMachine, ConfigMission>(i, "EventParams", params[1]);
    } else if (mission.Event == "ShowScreen_VineYardInfo") {
        expect(params.size() == 1 && (params[0] == "NPC" || params[0] == "Forest"), "'NPC' or 'Forest'");
    } else if (mission.Event == "ShowScreen_BuildPortOrder" || mission.Event == "ShowScreen_FactoryInfo" ||
               mission.Event == "ShowPopup_OrderInfo" || mission.Event == "ShowScreen_Shop" ||
               mission.Event == "ShowPopup_BuildSeaport") {
        expect(params.empty(), "no parameters");
    } else {
        // An event missing from the branches above is reported, an empty one included. A new
        // navigation event needs its own branch here before missions can use it.
        c.Problem<ConfigMission>(i, "Event '{}' is no mission navigation event", mission.Event);
    }
}
} // namespace

// Walks the missions in table order, because that is the order in which they are offered. The
// position i therefore carries meaning: it decides what comes before a map move and which three
// missions open the game.
void CheckMissionRules(const Content& c) {
    const auto& missions = c.Rows<ConfigMission>();
    if (missions.size() < 3) c.SheetProblem<ConfigMission>("fewer than three missions");
    // Map index to the row of the mission that moves there. It is filled in a pass of its own
    // because the main loop has to compare a mission with moves that stand further down.
    std::map<int, size_t> moves;
    for (size_t i = 0; i < missions.size(); ++i)
        if (missions[i].Type == MissionType::WorldPrestige)
            moves.emplace(TextFormat::ParseInteger<int>(missions[i].RequireID).value_or(0), i);

    // Counts active missions seen so far, up to three. Inactive rows do not use up a place: if
    // rows 0, 1 and 3 are active and row 2 is not, the opening three are 0, 1 and 3.
    int offered = 0;
    for (size_t i = 0; i < missions.size(); ++i) {
        const auto& mission = missions[i];
        if (mission.ID <= 0) c.Problem<ConfigMission>(i, "ID {} is not above 0", mission.ID);
        // Ids must rise strictly, so this catches duplicates as well as wrong order: 7 after 7 and
        // 6 after 7 are both reported, while a gap such as 9 after 7 is fine.
        if (i > 0 && mission.ID <= missions[i - 1].ID)
            c.Problem<ConfigMission>(i, "ID {} after {}: missions are offered in table order and shown by id",
                                     mission.ID, missions[i - 1].ID);
        // Written as a negated comparison so that a floating-point NaN, for which each ordered
        // comparison is false, would be reported too.
        if (!(mission.Amount > 0)) c.Problem<ConfigMission>(i, "Amount is not above 0");
        // These types describe an event that happens a single time for the object named in
        // RequireID, so a count other than 1 has no sense for them.
        const bool once = mission.Type == MissionType::UnlockMachine || mission.Type == MissionType::PurchaseForest ||
                          mission.Type == MissionType::WorldPrestige ||
                          mission.Type == MissionType::BuildSeaportComplete;
        if (once && mission.Amount != 1)
            c.Problem<ConfigMission>(i, "Amount {}: a {} mission is done once", mission.Amount, EnumName(mission.Type));
        CheckMissionObject(c, i);
        CheckMissionEvent(c, i);
        if (mission.RewardType != RewardType::Coin && mission.RewardType != RewardType::Gem &&
            mission.RewardType != RewardType::PortOrder)
            c.Problem<ConfigMission>(i, "RewardType {} has no mission icon; only Coin, Gem and PortOrder do",
                                     EnumName(mission.RewardType));
        // RewardID is looked up for port orders alone; for the other reward types its content is
        // not examined.
        if (mission.RewardType == RewardType::PortOrder)
            c.Refers<ConfigPortOrder, ConfigMission>(i, "RewardID", mission.RewardID);
        if (!(mission.RewardAmount > 0)) c.Problem<ConfigMission>(i, "RewardAmount is not above 0");

        // Missions offered before a map are stuck until the player gets there; three of them block the list.
        const int map = MissionMap(c, mission);
        // Say a machine has UnlockAtMap 3 and its mission is in row 10, while the mission that
        // moves to map 3 is in row 12: 10 < 12, so it is reported. Map 1 needs no move, a
        // WorldPrestige mission is the move itself, and a map without a move mission gives nothing
        // to compare with.
        if (auto move = moves.find(map);
            map > 1 && mission.Type != MissionType::WorldPrestige && move != moves.end() && i < move->second)
            c.Problem<ConfigMission>(i, "needs map {}, and comes before the mission that moves there", map);

        // Everything below concerns the opening three alone, so a check meant for all missions
        // must be placed above this line.
        if (!mission.Active || offered >= 3) continue;
        // The first three are offered at start-up, before the map grants what it starts with.
        ++offered;
        if (mission.Type == MissionType::WorldPrestige)
            c.Problem<ConfigMission>(i, "one of the first three missions, so not a WorldPrestige one");
        // The machine comes with the map and is not unlocked by the player, so the event this
        // mission waits for would not occur.
        if (mission.Type == MissionType::UnlockMachine && StartingMachine(c, mission.RequireID))
            c.Problem<ConfigMission>(i, "'{}' is granted, not built, so this first mission never ends",
                                     mission.RequireID);
        if (mission.Type == MissionType::HireWorker && StartingWorkers(c))
            c.Problem<ConfigMission>(i, "one of the first three missions counts workers, and the first map grants "
                                        "some before it counts");
    }
}

namespace {
// The reward kinds that a pass cell can show: each has an icon and a tooltip name.
bool ShownInPass(RewardType type) {
    switch (type) {
    case RewardType::Coin:
    case RewardType::Star:
    case RewardType::Gem:
    case RewardType::Food:
    case RewardType::Water:
    case RewardType::Chest:
    case RewardType::ManagerCard:
    case RewardType::TimeTravelToken:
    case RewardType::RandomManagerCard:
        return true;
    default:
        return false;
    }
}

// A reward id by its kind, as the reward service reads it.
template <class Table>
void CheckRewardId(const Content& c, size_t i, std::string_view column, RewardType type, const std::string& id) {
    switch (type) {
    case RewardType::Chest:
        c.Refers<ConfigChest, Table>(i, column, id);
        break;
    case RewardType::ManagerCard:
        c.Refers<ConfigNPCManager, Table>(i, column, id);
        break;
    case RewardType::TimeTravelToken:
        c.Refers<ConfigTimeTravelToken, Table>(i, column, id);
        break;
    case RewardType::PortOrder:
        c.Refers<ConfigPortOrder, Table>(i, column, id);
        break;
    case RewardType::RandomManagerCard: {
        // Two tests in one: the id must name a Rarity, and at least one manager must have it. A
        // valid rarity without managers is refused, since there would be no card to draw. The ||
        // keeps an empty optional from being dereferenced.
        auto rarity = EnumFromName<Rarity>(id);
        const auto& managers = c.Rows<ConfigNPCManager>();
        if (!rarity ||
            std::none_of(managers.begin(), managers.end(), [&](const auto& m) { return m.Rarity == *rarity; }))
            c.Problem<Table>(i, "{}: '{}' is no rarity that managers have", column, id);
        break;
    }
    default:
        break;
    }
}

// Splits a cell such as 'Chest|2|id' and checks its parts from left to right. An empty cell means
// no reward on that side of the level and is accepted.
void CheckPassCell(const Content& c, size_t i, std::string_view column, const std::string& cell) {
    if (cell.empty()) return;
    std::vector<std::string> parts;
    size_t start = 0;
    // The comparison is <= so that a trailing separator yields an empty last part. 'Gem|50' gives
    // 'Gem' and '50': the second search finds nothing, end is cut to the size 6, start becomes 7
    // and the loop ends. 'Gem|' gives 'Gem' and an empty part.
    while (start <= cell.size()) {
        size_t end = std::min(cell.find('|', start), cell.size());
        parts.emplace_back(cell.substr(start, end - start));
        start = end + 1;
    }
    RewardType type{};
    // A parsed value without a name is refused as well as text that does not parse. This is the
    // one problem that ends the check, because the lines below depend on a known type and on
    // parts[1] being there.
    if (parts.size() < 2 || !reflect_detail::ParseEnum(parts[0], type) || EnumName(type).empty()) {
        c.Problem<ConfigBattlePassReward>(i, "{} '{}' is not 'RewardType|amount|id'", column, cell);
        return;
    }
    if (parts.size() > 3)
        c.Problem<ConfigBattlePassReward>(i, "{} '{}': parts after the third are not read", column, cell);
    auto amount = TextFormat::ParseDouble(parts[1]);
    if (!amount || !(*amount > 0))
        c.Problem<ConfigBattlePassReward>(i, "{} '{}': the amount is not a number above 0", column, cell);
    if (!ShownInPass(type))
        c.Problem<ConfigBattlePassReward>(i, "{} '{}': a {} reward has no icon or name in the pass", column, cell,
                                          EnumName(type));
    // PortOrder is listed although ShownInPass refuses it, so such a cell is reported for its kind
    // and still has its id checked.
    const bool needsId = type == RewardType::Chest || type == RewardType::ManagerCard ||
                         type == RewardType::TimeTravelToken || type == RewardType::RandomManagerCard ||
                         type == RewardType::PortOrder;
    if (needsId && parts.size() < 3)
        c.Problem<ConfigBattlePassReward>(i, "{} '{}': a {} reward needs an id", column, cell, EnumName(type));
    else if (needsId)
        CheckRewardId<ConfigBattlePassReward>(c, i, column, type, parts[2]);
}

// Only {0}, {1} and {2} are filled; "{{" writes a brace.
bool PlaceholdersUpTo(std::string_view text, int highest) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '}' && at + 1 < text.size() && text[at + 1] == '}') {
            ++at;
            continue;
        }
        if (text[at] != '{') continue;
        if (at + 1 < text.size() && text[at + 1] == '{') {
            ++at;
            continue;
        }
        size_t end = text.find('}', at);
        if (end == std::string_view::npos) return false;
        std::string_view inside = text.substr(at + 1, end - at - 1);
        // A format after a colon is cut off before the number is read: '{1:N0}' gives the index 1.
        // Without a colon, find returns npos and substr keeps the whole text.
        auto index = TextFormat::ParseInteger<int>(inside.substr(0, inside.find(':')));
        if (!index || *index < 0 || *index > highest) return false;
        at = end;
    }
    return true;
}
} // namespace

// Checks three sheets in turn: the rewards by level, the missions, and the mission types whose
// descriptions are shown with filled placeholders.
void CheckBattlePassRules(const Content& c) {
    const auto& rewards = c.Rows<ConfigBattlePassReward>();
    int expected = 1;
    int loops = 0;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const auto& row = rewards[i];
        // The loop row is marked by Level -1 and may stand anywhere in the table, as it takes no
        // part in the count of levels.
        if (row.Level == -1) {
            if (++loops > 1) c.Problem<ConfigBattlePassReward>(i, "a second loop row; the last one counts");
        } else if (row.Level != expected) {
            c.Problem<ConfigBattlePassReward>(i, "Level {}: the levels run 1, 2, 3 without gaps, so {}", row.Level,
                                              expected);
        }
        // Continues from the level found, not from the one expected, so a gap is reported once.
        // For 1, 2, 4, 5 the 4 is reported against 3, then 5 is expected and passes.
        if (row.Level != -1) expected = row.Level + 1;
        CheckPassCell(c, i, "FreeReward", row.FreeReward);
        CheckPassCell(c, i, "PremiumReward", row.PremiumReward);
    }
    if (loops == 0) c.SheetProblem<ConfigBattlePassReward>("no loop row of Level -1 for the levels past the last");

    const auto& missions = c.Rows<ConfigBattlePassMission>();
    const auto& chests = c.Rows<ConfigChest>();
    for (size_t i = 0; i < missions.size(); ++i) {
        const auto& row = missions[i];
        // The missing type row is tested in the else branch, so a type that nothing reports gives
        // one problem and not two.
        if (row.Type == BattlePassMissionType::None || row.Type == BattlePassMissionType::OpenEventLeaderBoard)
            c.Problem<ConfigBattlePassMission>(i, "Type {}: nothing in the game reports it", EnumName(row.Type));
        else if (!c.Find<ConfigBattlePassMissionType>(row.Type))
            c.Problem<ConfigBattlePassMission>(i, "Type {} has no ConfigBattlePassMissionType row", EnumName(row.Type));
        // SubField1 is read according to Type: a chest type here, a resource name for the two
        // cases below. For other types it is not examined.
        if (row.Type == BattlePassMissionType::OpenChest) {
            auto type = EnumFromName<ChestType>(row.SubField1);
            if (!type ||
                std::none_of(chests.begin(), chests.end(), [&](const auto& ch) { return ch.ChestType == *type; }))
                c.Problem<ConfigBattlePassMission>(i, "SubField1 '{}' is no ChestType that a chest has", row.SubField1);
        }
        if (row.Type == BattlePassMissionType::SpendResource && row.SubField1 != "Gem")
            c.Problem<ConfigBattlePassMission>(i, "SubField1 '{}': only gems are reported as spent", row.SubField1);
        if (row.Type == BattlePassMissionType::EarnResource) {
            auto type = EnumFromName<RewardType>(row.SubField1);
            if (!type)
                c.Problem<ConfigBattlePassMission>(i, "SubField1 '{}' is no RewardType name", row.SubField1);
            else if (*type == RewardType::BattlePassExp)
                c.Problem<ConfigBattlePassMission>(i, "a mission earning pass EXP would feed itself");
        }
        if (!(row.Amount > 0)) c.Problem<ConfigBattlePassMission>(i, "Amount is not above 0");
        if (row.DailyCount < 1) c.Problem<ConfigBattlePassMission>(i, "DailyCount below 1: done at once, for nothing");
        if (row.BPExp < 1) c.Problem<ConfigBattlePassMission>(i, "BPExp below 1");
    }
    const auto& types = c.Rows<ConfigBattlePassMissionType>();
    for (size_t i = 0; i < types.size(); ++i)
        if (!PlaceholdersUpTo(types[i].Description, 2))
            c.Problem<ConfigBattlePassMissionType>(i, "Description uses more than {{0}} to {{2}}");
}

namespace {
// The area is written as a number, not as a name, and is compared with the numeric value of
// AreaInCharge. Text that is not a number counts as an area without managers.
bool AreaHasManagers(const Content& c, const std::string& area) {
    auto number = TextFormat::ParseInteger<int>(area);
    if (!number) return false;
    const auto& managers = c.Rows<ConfigNPCManager>();
    return std::any_of(managers.begin(), managers.end(),
                       [&](const auto& m) { return static_cast<int>(m.AreaInCharge) == *number; });
}

void CheckBoxReward(const Content& c, size_t i) {
    const auto& row = c.Rows<ConfigSpecialDeliveryReward>()[i];
    // Reads past the end of the list as 0, so a missing amount and an amount of 0 fail the same
    // test and the switch below needs no size checks.
    auto amount = [&](size_t n) { return n < row.RewardNum.size() ? row.RewardNum[n] : 0; };
    // Demands that the first count amounts be at least 1 and stops at the first that is not,
    // giving one problem per box. ComboFoodAndWater asks for two: the list {5} fails, because its
    // second amount reads as 0.
    auto needAmount = [&](int count) {
        for (int n = 0; n < count; ++n)
            if (amount(n) < 1) {
                c.Problem<ConfigSpecialDeliveryReward>(i, "RewardNum: a {} box needs {} amount{} above 0",
                                                       EnumName(row.Reward), count, count > 1 ? "s" : "");
                return;
            }
    };
    // The first entry, or an empty text when there is none. Chests and tokens use this one alone;
    // manager cards go through the whole list of areas.
    const std::string sub = row.RewardSub.empty() ? std::string() : row.RewardSub[0];
    switch (row.Reward) {
    case RewardType::Coin:
        break;
    case RewardType::Star:
    case RewardType::Gem:
    case RewardType::Gold:
        needAmount(1);
        break;
    case RewardType::Chest:
        // The box looks the chest up by its type's name, and the information popup by its id.
        if (!EnumFromName<ChestType>(sub) || !c.Find<ConfigChest>(sub))
            c.Problem<ConfigSpecialDeliveryReward>(i, "RewardSub '{}' must be a ChestType name and a chest id", sub);
        if (amount(0) != 1) c.Problem<ConfigSpecialDeliveryReward>(i, "RewardNum: a chest box holds 1 chest");
        break;
    case RewardType::ManagerCard:
        // An empty list needs its own test, since the loop after it would run zero times and
        // report nothing.
        if (row.RewardSub.empty()) c.Problem<ConfigSpecialDeliveryReward>(i, "RewardSub: no manager area");
        for (const auto& area : row.RewardSub)
            if (!AreaHasManagers(c, area))
                c.Problem<ConfigSpecialDeliveryReward>(i, "RewardSub '{}' is no area number with managers", area);
        needAmount(1);
        break;
    case RewardType::TimeTravelToken:
        c.Refers<ConfigTimeTravelToken, ConfigSpecialDeliveryReward>(i, "RewardSub", sub);
        needAmount(1);
        break;
    case RewardType::ComboFoodAndWater:
        needAmount(2);
        break;
    default:
        c.Problem<ConfigSpecialDeliveryReward>(i, "a {} box grants nothing", EnumName(row.Reward));
    }
}
} // namespace

void CheckSpecialDeliveryRules(const Content& c) {
    const auto& levels = c.Rows<ConfigSpecialDelivery>();
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto& row = levels[i];
        // The level is compared with the row's position, so rows must be sorted and a gap shifts
        // all that follow: 1, 2, 4, 5 reports the 4 and the 5. The reward levels of the battle
        // pass are counted differently and report a gap once.
        if (row.Level != static_cast<int>(i) + 1)
            c.Problem<ConfigSpecialDelivery>(i, "Level {}: the levels run 1, 2, 3 without gaps, so {}", row.Level,
                                             i + 1);
        if (row.SlotClaim < 1) c.Problem<ConfigSpecialDelivery>(i, "SlotClaim below 1");
        if (row.RewardNum < 1) c.Problem<ConfigSpecialDelivery>(i, "RewardNum below 1");
        if (row.Reward == RewardType::Exp || row.Reward == RewardType::PortOrderPiece ||
            row.Reward == RewardType::ComboFoodAndWater || row.Reward == RewardType::BattlePassExp)
            c.Problem<ConfigSpecialDelivery>(i, "a {} milestone grants nothing", EnumName(row.Reward));
        CheckRewardId<ConfigSpecialDelivery>(c, i, "RewardSub", row.Reward, row.RewardSub);
    }

    const auto& boxes = c.Rows<ConfigSpecialDeliveryReward>();
    // One share per level plus one for play past the last level. With 10 levels each box needs 11
    // shares, so adding a level means extending RewardRatio in all the boxes.
    const size_t pages = levels.size() + 1;
    // Running total per level across the boxes. The shares of one level are spread over the rows,
    // so the sums can be judged only after the loop has seen each box.
    std::vector<double> sums(pages, 0);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& row = boxes[i];
        CheckBoxReward(c, i);
        if (row.RewardRatio.size() != pages)
            c.Problem<ConfigSpecialDeliveryReward>(i, "RewardRatio has {} shares for {} levels and the one past them",
                                                   row.RewardRatio.size(), levels.size());
        // Limited by the shorter of the two lengths, so a row of the wrong length, reported above,
        // is still added up without reading or writing out of range. A short row leaves its
        // missing levels lower, which can bring a sum problem as well.
        for (size_t n = 0; n < std::min(pages, row.RewardRatio.size()); ++n) {
            if (row.RewardRatio[n] < 0) c.Problem<ConfigSpecialDeliveryReward>(i, "a RewardRatio share below 0");
            sums[n] += row.RewardRatio[n];
        }
    }
    // An empty sheet is skipped, as its sums would all be 0 and be reported for each level. The
    // tolerance allows for rounded shares: three of 0.3333 give 0.9999 and pass, while three of
    // 0.33 give 0.99 and are reported.
    for (size_t n = 0; n < pages && !boxes.empty(); ++n)
        if (std::abs(sums[n] - 1) > 1e-3)
            c.SheetProblem<ConfigSpecialDeliveryReward>("the shares of level {} add up to {:.3f}, not 1", n + 1,
                                                        sums[n]);
}
