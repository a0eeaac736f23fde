#pragma once
// The player's saved state on the device: every context key that the key table marks Device > 0 is read from the
// device store once, over the defaults already in the context, and from then on written through at every
// notification, before anyone else hears of it. The store is the one that DeviceStore hands over.
//
// A text is stored as it is (a null text has no entry), anything else as JSON. An entry that does not read as its
// key's type is logged as "Invalide data: " and the default stays; the next notification writes over it.
#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"
#include "framework/core/ConfigProperty.h"
#include "framework/core/ContextProperty.h"
#include "framework/core/ISystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

class Property;
class UserContext;

class LocalSaveSystem : public InstalledSystem<LocalSaveSystem> {
public:
    LocalSaveSystem() = default;

    // Loads whenever a key table is published. Keys must all exist, with their defaults, before the first one is:
    // a saved key made after the load writes its default over its entry.
    void Setup() override;
    bool IsReady() const override { return true; }

    // Reads every saved key that exists in the context, then starts writing through.
    void Load();
    void Save(std::string_view key);
    void OnPropertyChanged(const Property& property);

    // Writes every saved key and commits the store; false, doing nothing, when nothing was written since the last.
    bool SaveAll();
    bool IsDirty() const { return _isDirty; }

    // The saved keys' stored forms, in table order.
    OrderedMap<std::string, std::string> ReadSave() const;
    // ReadSave as one JSON object, LZF-compressed (raw, no header).
    std::vector<uint8_t> GetSaveBinary() const;
    // Reads the saved keys from the dictionary as Load reads them from the store; the write-through is left alone.
    void LoadBinary(const OrderedMap<std::string, std::string>& saved);

    void Clear(std::string_view key);
    // Every key of the context, saved or not.
    void ClearAll();

private:
    UserContext& Context();
    bool IsSaved(std::string_view key);
    void Read(const std::string& key, std::string_view text);

    bool _isDirty = false;
    UserContext* _ctx = nullptr;
    Subscription _writeThrough;
    mutable ContextProperty<std::shared_ptr<ConfigProperty>> _configProperty;
};

} // namespace Quillon
