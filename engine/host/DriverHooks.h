#pragma once
// What the floors above the engine tell a driver that plays without a player (the playtest tool): the world objects
// that take taps, the event a button raises, and commands of their own. Each stays empty until its floor fills it.
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Node;

struct TappableObject {
    std::string id;
    glm::vec2 point{0}; // screen pixels from the top left
};

struct ButtonEvent {
    std::string name;
    std::vector<std::string> params;
};

class DriverHooks {
public:
    // Every world object that takes taps, where it is on the screen now.
    static inline std::function<std::vector<TappableObject>()> Objects;
    // The event a button raises when tapped; an empty name when it raises none.
    static inline std::function<ButtonEvent(const Node& button)> EventOf;

    // A command of the driver's protocol. It fills answer (an object) and returns true, or sets error.
    using Command = std::function<bool(std::string_view args, nlohmann::ordered_json& answer, std::string& error)>;
    static void AddCommand(std::string name, Command command) { Commands()[std::move(name)] = std::move(command); }
    static const Command* FindCommand(std::string_view name) {
        auto it = Commands().find(name);
        return it == Commands().end() ? nullptr : &it->second;
    }

private:
    static std::map<std::string, Command, std::less<>>& Commands() {
        static std::map<std::string, Command, std::less<>> commands;
        return commands;
    }
};
