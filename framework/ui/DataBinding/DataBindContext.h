#pragma once
// The binding of one view (or one generated row): its named values and the binding components inside its asset
// that show them. Writing a value binds every component that shows that key, and every text. A nested view's inside
// belongs to that view's own context.
//
//     view.GetDataBindContext().Set("coins", int64_t(12345));   // a label "{{coins:N0}} coins" shows 12,345 coins
#include "engine/scene/Node.h"
#include "framework/ui/DataBinding/DataContext.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::UI {

class BindText;
class IBindable;

class DataBindContext {
public:
    // Rooted at a component's node (a view), or at a node with no view (a generated row).
    explicit DataBindContext(Component& owner) : _owner(&owner) {}
    explicit DataBindContext(Node& root) : _root(&root) {}

    // Values
    // The key must be present: ask ContainsKey first.
    const std::any& operator[](std::string_view key) const { return (*_dataContext)[key]; }
    // A null value is ignored: nothing is stored and nobody is told.
    void Set(const std::string& key, std::any value);
    // False before anything was written or localised.
    bool ContainsKey(std::string_view key) const { return _dataContext && _dataContext->ContainsKey(key); }
    DataContext* GetDataContext() { return _dataContext.get(); }

    // Binding
    // Every key that a component inside shows.
    std::vector<std::string> GetAllKeys();
    void BindAll();
    // Every property copy bound on call.
    void UpdateBindProperty();
    // Every text shows its localised template, filled from the values.
    void BindTextLocalize();

    // The node searched from: the owner's, or the root; null when that is gone.
    Node* RootObject() const;
    // The first component of the kind on each node below the root, depth first, not entering nested views.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        if (Node* root = RootObject()) FindComponents(*root, found);
        return found;
    }

private:
    template <class T>
    static void FindComponents(Node& node, std::vector<T*>& found);
    static bool HasView(const Node& node);
    DataContext& EnsureContext();
    void BindChanged(const std::string& key);

    Ref<Component> _owner;
    Ref<Node> _root;
    std::unique_ptr<DataContext> _dataContext;
    Subscription _changed;
};

template <class T>
void DataBindContext::FindComponents(Node& node, std::vector<T*>& found) {
    for (Node* child : node.Children()) {
        for (auto& component : child->Components()) {
            if (!component->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(component.get())) {
                found.push_back(t);
                break;
            }
        }
        if (!HasView(*child) && child->ChildCount() > 0) FindComponents(*child, found);
    }
}

} // namespace Quillon::UI
