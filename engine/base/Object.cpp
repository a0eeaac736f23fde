#include "engine/base/Object.h"

#include <algorithm>

Object::~Object() { Kill(); }

void Object::Own(std::shared_ptr<Disposable> item) {
    if (!item) return;
    if (!_life->alive) {
        item->Dispose();
        return;
    }
    if (_owned.size() >= _compactAt) {
        std::erase_if(_owned, [](const auto& owned) { return owned->IsDisposed(); });
        _compactAt = std::max<size_t>(16, _owned.size() * 2);
    }
    _owned.push_back(std::move(item));
}

void Object::Kill() {
    _life->alive = false;
    // Disposing may own or release further items; take the list first.
    while (!_owned.empty()) {
        auto owned = std::move(_owned);
        for (auto& item : owned)
            item->Dispose();
    }
}
