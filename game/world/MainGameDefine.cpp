/*
 * Turns a product stage into its display name by enum value, 0 to 6; other values give a shared
 * empty string.
 */
#include "game/world/MainGameDefine.h"

const std::string& MainGameDefine::ProductName(ProductType type) {
    static const std::string names[] = {
        "Product_0",    "Product_1",  "Product_2", "Raw juice barrel", "Blended juice barrel",
        "Juice bottle", "Juice crate"};
    static const std::string none;
    const int index = static_cast<int>(type);
    return index >= 0 && index < 7 ? names[index] : none;
}
