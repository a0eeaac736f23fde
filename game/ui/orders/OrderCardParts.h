#pragma once
// What every order card draws the same way: the product and the customer's pictures, the quantity and kind texts,
// the seaport and automatic tags, the delivery progress; and clearing a list of cards away.
#include "engine/base/Object.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/model/OrderData.h"

#include <string>
#include <vector>

namespace OrderCardParts {

// The share of the order delivered, 0 to 1. An order that asks for nothing is complete.
float Fill(int quantity, int maxQuantity);
// The fill as a whole percent, "25%".
std::string PercentText(float fill);

void ShowProduct(const Ref<UIImage>& image, const Quillon::Order& order);
// Only for an order with a customer.
void ShowCustomer(const Ref<UIImage>& image, const Quillon::OrderBase& order);
void ShowQuantity(const Ref<Text>& text, const Quillon::Order& order);
// The kind's own name: "Random", "NpcManager" and so on.
void ShowKind(const Ref<Text>& text, const Quillon::Order& order);
void ShowTags(const Ref<Node>& tagSeaport, const Ref<Node>& tagAutoOrder, const Quillon::Order& order);
// The delivered-of-wanted line in the format, the fill and its percent.
void ShowProgress(const Quillon::Order& order, const std::string& format, const Ref<Text>& valueText,
                  const Ref<UIImage>& fillImage, const Ref<Text>& percentText);

inline void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->GetNode().SetActive(shown);
}

// Destroys the node of every component still alive in the list, and empties it.
template <class T>
void DestroyAll(std::vector<Ref<T>>& list) {
    for (const Ref<T>& component : list)
        if (component) Destroy(&component->GetNode());
    list.clear();
}

} // namespace OrderCardParts
