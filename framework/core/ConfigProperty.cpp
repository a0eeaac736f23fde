/*
 * Replaces the shared table loading rule with one built-in read per run.
 */
#include "framework/core/ConfigProperty.h"

#include "framework/core/ResourceSystem.h"

namespace Quillon {

const ConfigProperty& ConfigProperty::Instance() {
    if (Current()) return *Current();
    constexpr std::string_view path = "Configs/ConfigProperty";
    std::shared_ptr<ConfigProperty> table;
    if (auto text = ResourceSystem::LoadBuiltIn(path)) table = FromSheet(path, *text);
    if (!table) {
        // Nothing can be saved or loaded without it.
        Log::Error("The key table {} is missing or its head does not read: nothing will be saved", path);
        table = std::make_shared<ConfigProperty>();
    }
    // Registered first, so an Instance call made during Publish finds this table.
    table->Singleton();
    table->Publish();
    return *Current();
}

} // namespace Quillon
