#pragma once
// A framework service: made by the registry in install order, set up once after all of them exist, and reached
// through the static Instance that its constructor registers.
namespace Quillon {

class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void Setup() = 0;
    // What the service reports of itself; nothing waits on it.
    virtual bool IsReady() const = 0;
};

// The static Instance of a service. The last one made wins; it is cleared when that one goes.
template <class Self>
class InstalledSystem : public ISystem {
public:
    static Self* Instance() { return static_cast<Self*>(s_instance); }

protected:
    // Kept as the base: the service is not yet itself while this runs.
    InstalledSystem() { s_instance = this; }
    ~InstalledSystem() override {
        if (s_instance == this) s_instance = nullptr;
    }

private:
    static inline InstalledSystem* s_instance = nullptr;
};

} // namespace Quillon
