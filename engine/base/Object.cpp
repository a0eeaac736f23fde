/*
 * Ends an object's life once: the flag drops first, then owned items are disposed.
 */
#include "engine/base/Object.h"

#include <algorithm>

Object::~Object() { Kill(); }

void Object::Own(std::shared_ptr<Disposable> item) {
    if (!item) return;
    if (!_life->alive) {
        item->Dispose();
        return;
    }
    if (!_owned) _owned = std::make_unique<OwnedItems>();
    auto& items = _owned->items;
    // Disposed items are swept only at the threshold: if 12 of 16 survive, the next sweep waits
    // for 24.
    if (items.size() >= _owned->compactAt) {
        std::erase_if(items, [](const auto& owned) { return owned->IsDisposed(); });
        _owned->compactAt = std::max<size_t>(16, items.size() * 2);
    }
    items.push_back(std::move(item));
}

void Object::Kill() {
    // Cleared first, so an Own call made during disposal disposes its item at once.
    _life->alive = false;
    // Disposing may own or release further items; take the list first.
    while (_owned && !_owned->items.empty()) {
        auto owned = std::move(_owned->items);
        _owned->items.clear();
        for (auto& item : owned)
            item->Dispose();
    }
}
