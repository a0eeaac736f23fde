#pragma once
// What the seaport's screens draw the same way: texts, switching parts on and off, pictures of the seaport atlas,
// rows of stars, and copies of a hidden template row.
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigMap.h"
#include "game/model/MapData.h"
#include "game/model/UserData.h"
#include "game/ui/orders/OrderCardParts.h"

#include <string>
#include <type_traits>
#include <vector>

namespace SeaportParts {

using OrderCardParts::SetShown;

inline void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->Value = std::move(value);
}
inline bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }
template <class T>
bool Shown(const Ref<T>& component) {
    return component && component->GetNode().ActiveInHierarchy();
}

// The player has reached the map of that index.
inline bool MapReached(int mapIndex) {
    for (const auto& [id, map] : Quillon::UserData::MapData.Value()->Owner)
        if (map.MapId == mapIndex) return true;
    return false;
}
// The name of the map of that index; empty for none.
inline std::string MapName(int mapIndex) {
    for (const auto& row : Quillon::ConfigMap::Instance().dataArray())
        if (row.Index == mapIndex) return row.Name;
    return {};
}

// A picture of the seaport atlas (phases, cards and their pieces).
inline void ShowSeaportSprite(const Ref<UIImage>& image, const std::string& name) {
    GameSprite* sprites = GameSprite::Instance();
    if (image && sprites) image->Sprite = sprites->GetSprite_SeaportAndOrder(name);
}

// A shown copy of the template under the container, kept in the list; null without either.
template <class T>
T* AddCopy(const Ref<T>& templ, Node* container, std::vector<Ref<T>>& list) {
    if (!templ || !container) return nullptr;
    Ref<Node> copy = Clone(templ->GetNode(), container);
    T* item = copy ? copy->GetComponent<T>() : nullptr;
    if (!item) return nullptr;
    copy->SetActive(true);
    list.emplace_back(item);
    return item;
}
inline Node* AddCopy(const Ref<Node>& templ, Node* container, std::vector<Ref<Node>>& list) {
    if (!templ || !container) return nullptr;
    Ref<Node> copy = Clone(*templ, container);
    if (!copy) return nullptr;
    copy->SetActive(true);
    list.push_back(copy);
    return copy.Get();
}
// Destroys every copy and empties the list.
template <class T>
void DestroyAll(std::vector<Ref<T>>& list) {
    for (const Ref<T>& item : list) {
        if constexpr (std::is_same_v<T, Node>) {
            if (item) Destroy(item.Get());
        } else {
            if (item) Destroy(&item->GetNode());
        }
    }
    list.clear();
}

// One star per point, in place of the last row of stars.
inline void ShowStars(const Ref<Node>& star, const Ref<Node>& container, int count, std::vector<Ref<Node>>& stars) {
    DestroyAll(stars);
    for (int i = 0; i < count; ++i)
        AddCopy(star, container.Get(), stars);
}

} // namespace SeaportParts
