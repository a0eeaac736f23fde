/*
 * Carries values between the properties of UserContext and the device store, with the key table
 * deciding which keys take part. Load fills the properties and then subscribes, after which a
 * change runs through OnPropertyChanged and IsSaved to Save. Save only sets the entry and marks
 * the state dirty; the commit is left to SaveAll. ReadSave and GetSaveBinary export the same
 * values, and LoadBinary takes such a dictionary back in.
 */
#include "framework/core/LocalSaveSystem.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Store.h"
#include "framework/core/DeviceStore.h"
#include "framework/core/UserContext.h"

#include <lzf.h>

#include <exception>

namespace Quillon {

void LocalSaveSystem::Setup() {
    _ctx = &UserContext::Instance();
    // At start-up there is no table yet, and Load returns at once.
    _configProperty.Subscribe([this](const std::shared_ptr<ConfigProperty>&) { Load(); }).Forget();
}

// The fallback serves calls made before Setup has stored the pointer.
UserContext& LocalSaveSystem::Context() { return _ctx ? *_ctx : UserContext::Instance(); }

void LocalSaveSystem::Load() {
    auto table = _configProperty.Value();
    if (!table) return;
    // On a second table the earlier subscription is still active; it is dropped first, or the
    // values being read would be written back through it.
    _writeThrough.Release();
    if (Store* store = DeviceStore::Get()) {
        for (const ConfigPropertyData& row : table->dataArray()) {
            if (row.Device <= 0) continue;
            if (auto text = store->Get(row.Key)) Read(row.Key, *text);
        }
    } else {
        Log::Warn("There is no device store: the save is neither read nor written");
    }
    // Only now, so that the load itself writes nothing back.
    _writeThrough = Context().Subscribe([this](const Property& property) { OnPropertyChanged(property); });
}

void LocalSaveSystem::Read(const std::string& key, std::string_view text) {
    Property* property = Context().Get(key);
    if (!property) return;
    std::string error;
    // A refusal and an exception end in the same log line, so one bad entry does not stop the rest
    // of the load.
    try {
        if (property->SetFromText(text, &error)) return;
    } catch (const std::exception& e) {
        error = e.what();
    }
    Log::Info("Invalide data: {}: {}", key, error);
}

bool LocalSaveSystem::IsSaved(std::string_view key) {
    auto table = _configProperty.Value();
    if (!table) return false;
    const auto& index = table->Index();
    auto row = index.find(key);
    return row != index.end() && row->second.Device > 0;
}

void LocalSaveSystem::OnPropertyChanged(const Property& property) {
    if (IsSaved(property.Key())) Save(property.Key());
}

// Does not look at the key table: OnPropertyChanged and SaveAll check it beforehand, while a
// direct call writes any key that the context holds.
void LocalSaveSystem::Save(std::string_view key) {
    Store* store = DeviceStore::Get();
    Property* property = Context().Get(key);
    if (!store || !property) return;
    // A null text would read back as the word "null".
    if (property->DataType().kind == ValueKind::Text && property->IsNull())
        store->Delete(key);
    else
        store->Set(std::string(key), property->Text());
    _isDirty = true;
}

bool LocalSaveSystem::SaveAll() {
    if (!_isDirty) return false;
    if (auto table = _configProperty.Value())
        for (const ConfigPropertyData& row : table->dataArray())
            if (row.Device > 0) Save(row.Key);
    if (Store* store = DeviceStore::Get()) store->Commit();
    // The writes above set it again.
    _isDirty = false;
    return true;
}

// Takes the values from the context, not from the store, and skips null texts just as Save keeps
// no entry for them.
OrderedMap<std::string, std::string> LocalSaveSystem::ReadSave() const {
    OrderedMap<std::string, std::string> saved;
    auto table = _configProperty.Value();
    if (!table) return saved;
    // Context() is not const, so its fallback is repeated here.
    UserContext& context = _ctx ? *_ctx : UserContext::Instance();
    for (const ConfigPropertyData& row : table->dataArray()) {
        if (row.Device <= 0) continue;
        Property* property = context.Get(row.Key);
        if (!property || (property->DataType().kind == ValueKind::Text && property->IsNull())) continue;
        saved.insert_or_assign(row.Key, property->Text());
    }
    return saved;
}

std::vector<uint8_t> LocalSaveSystem::GetSaveBinary() const {
    Json json = Json::object();
    // Each value goes in as a JSON string, so a number 5 becomes "5", the form that LoadBinary
    // hands to Read.
    for (const auto& [key, text] : ReadSave())
        json[key] = text;
    const std::string text = DumpJson(json);
    Log::Info("Up:{}", text);
    // LZF grows incompressible data by at most one byte in 32.
    std::vector<uint8_t> packed(text.size() + text.size() / 16 + 64);
    // lzf_compress returns 0 when the output does not fit, which would leave an empty result. For
    // 3200 bytes of text the buffer has 3464, above the 3300 of the worst case. The unpacked
    // length is not stored.
    unsigned size = lzf_compress(text.data(), static_cast<unsigned>(text.size()), packed.data(),
                                 static_cast<unsigned>(packed.size()));
    packed.resize(size);
    return packed;
}

void LocalSaveSystem::LoadBinary(const OrderedMap<std::string, std::string>& saved) {
    auto table = _configProperty.Value();
    if (!table) return;
    for (const ConfigPropertyData& row : table->dataArray()) {
        if (row.Device <= 0) continue;
        // Works from the table's rows, so an unknown key in the dictionary is ignored and a
        // missing one leaves its property as it was.
        if (auto it = saved.find(row.Key); it != saved.end()) Read(row.Key, it->second);
    }
}

// Only the stored entry goes. The property keeps its value, and for a saved key the next
// notification writes the entry again.
void LocalSaveSystem::Clear(std::string_view key) {
    if (Store* store = DeviceStore::Get()) store->Delete(key);
}

void LocalSaveSystem::ClearAll() {
    Store* store = DeviceStore::Get();
    if (!store) return;
    for (Property* property : Context().GetProperties())
        store->Delete(property->Key());
}

} // namespace Quillon
