#pragma once
// General shortcuts: a copy of any record, the network's reach, today's date.
//
// Clone copies a record member by member: a list is copied element by element, text, numbers and enumerations are
// taken as they are, and a record described to the reflection layer gets each public member cloned in turn. Members
// that hold an object by pointer share it with the source.
#include "engine/host/Network.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <cstdint>
#include <vector>

class Node;

namespace Quillon {

class Util {
public:
    template <class T>
    static T Clone(const T& source) {
        if constexpr (boost::describe::has_describe_members<T>::value) {
            T copy{};
            using Members =
                boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
            boost::mp11::mp_for_each<Members>(
                [&](auto member) { copy.*member.pointer = Clone(source.*member.pointer); });
            return copy;
        } else {
            return source;
        }
    }
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& source) {
        std::vector<T> copy;
        copy.reserve(source.size());
        for (const T& element : source)
            copy.push_back(Clone(element));
        return copy;
    }

    static bool IsInternetAvailable() { return Network::Reachability() != NetworkReach::None; }
    static bool IsOnWifi() { return Network::Reachability() == NetworkReach::LocalArea; }
    static bool IsOnMobileNetwork() { return Network::Reachability() == NetworkReach::Carrier; }

    // Today at local midnight, in ticks of 100 ns.
    static int64_t GetCurrentDate();

    // Materials need no mending here: these leave everything as it is.
    static void FixMaterial(Node& /*node*/) {}
    static Node& FixObjMaterial(Node& node) { return node; }
    static void FixSceneMaterial() {}
};

} // namespace Quillon
