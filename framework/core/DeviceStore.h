#pragma once
// The device store that the framework saves into: the game's Store, handed over once the save folder is open. Without
// one, nothing is read and nothing is written.
class Store;

namespace Quillon {

class DeviceStore {
public:
    static void Use(Store* store) { s_store = store; }
    static Store* Get() { return s_store; }

private:
    static inline Store* s_store = nullptr;
};

} // namespace Quillon
