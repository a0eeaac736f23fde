#pragma once
// What the special-delivery offer asks of its truck on the map.
enum class SpecialDeliveryVehicleState { None = 0, Appear = 1, Gone = 2 };
