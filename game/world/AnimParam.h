#pragma once
// The animator trigger and state names that machines, characters, vehicles and the seaport share.
#include <string>

class AnimParam {
public:
    static inline const std::string Take = "Take";
    static inline const std::string Make = "Make";
    static inline const std::string Finish = "Finish";
    static inline const std::string Idle = "Idle";
    static inline const std::string WaitToFinish = "WaitToFinish";
    static inline const std::string Move = "Move";
    static inline const std::string Special = "Special";
    static inline const std::string Special1 = "Special1";
    static inline const std::string Sleep = "Sleep";
};
