#pragma once
// Texts shared across the framework.
namespace Quillon {

struct GenericConstants {
    // Shown where a value is missing.
    static constexpr const char* NotAvailable = "N/A";
};

} // namespace Quillon
