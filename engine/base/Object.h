#pragma once
// Lifetime for everything the scene can destroy. A Ref<T> tests false once its target is destroyed; the memory itself
// stays valid to the end of the frame, so a handler that destroys its own object can still return safely.
#include <memory>
#include <type_traits>
#include <vector>

// Something that can be released: a subscription, a timer, a tween or a routine.
class Disposable {
public:
    virtual ~Disposable() = default;
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

struct Lifeline {
    bool alive = true;
};

class Object {
public:
    Object() : _life(std::make_shared<Lifeline>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<Lifeline>& Life() const { return _life; }

    // Keeps a subscription, timer, tween or routine until this object is destroyed.
    void Own(std::shared_ptr<Disposable> item);

protected:
    // Marks the object dead and releases what it owns. Safe to call twice.
    void Kill();

private:
    // Most objects never own anything, and a scene holds tens of thousands of them: the list is made on first use.
    struct OwnedItems {
        std::vector<std::shared_ptr<Disposable>> items;
        size_t compactAt = 16;
    };

    std::shared_ptr<Lifeline> _life;
    std::unique_ptr<OwnedItems> _owned;
};

// A checked handle. Compare handles, never raw pointers kept across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _ptr(target), _life(target ? target->Life() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _ptr(other.Raw()), _life(other.Lifetime()) {}

    explicit operator bool() const { return _ptr && _life && _life->alive; }
    T* Get() const { return *this ? _ptr : nullptr; }
    T* operator->() const { return _ptr; }
    T& operator*() const { return *_ptr; }

    // The pointer even after death, for identity only.
    T* Raw() const { return _ptr; }
    const std::shared_ptr<Lifeline>& Lifetime() const { return _life; }

    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }
    bool operator==(const Ref& other) const { return _ptr == other._ptr; }
    bool operator==(const T* other) const { return _ptr == other; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<Lifeline> _life;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}
