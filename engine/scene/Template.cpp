#include "engine/scene/Template.h"

#include "engine/base/Log.h"
#include "engine/scene/Layers.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace {
const std::string* InternFile(std::string_view name) {
    static std::set<std::string, std::less<>> files;
    auto it = files.find(name);
    if (it == files.end()) it = files.emplace(name).first;
    return &*it;
}

// The templates being parsed, outermost first: including one of them again is a cycle.
std::vector<std::string>& LoadingStack() {
    static std::vector<std::string> stack;
    return stack;
}

std::string_view BaseName(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

struct Variable {
    std::string name;
    int64_t value = 0;
};
using Scope = std::vector<Variable>;

const Variable* Lookup(const Scope& scope, std::string_view name) {
    for (auto it = scope.rbegin(); it != scope.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Only braces that name a variable of an enclosing Repeat are worked out, so "{0}" in a label's text stays.
bool NamesVariable(std::string_view text, const Scope& scope) {
    for (size_t i = 0; i < text.size();) {
        if (!IsNameStart(text[i])) {
            ++i;
            continue;
        }
        size_t start = i;
        while (i < text.size() && IsNameChar(text[i]))
            ++i;
        if (Lookup(scope, text.substr(start, i - start))) return true;
    }
    return false;
}

struct Number {
    bool integer = true;
    int64_t i = 0;
    double d = 0;

    double Real() const { return integer ? static_cast<double>(i) : d; }
    std::string Text() const { return integer ? fmt::format("{}", i) : fmt::format("{}", d); }
};

std::optional<Number> Apply(char op, Number a, Number b) {
    if (a.integer && b.integer) {
        if ((op == '/' || op == '%') && b.i == 0) return std::nullopt;
        switch (op) {
        case '+':
            return Number{true, a.i + b.i};
        case '-':
            return Number{true, a.i - b.i};
        case '*':
            return Number{true, a.i * b.i};
        case '/':
            return Number{true, a.i / b.i};
        default:
            return Number{true, a.i % b.i};
        }
    }
    double x = a.Real(), y = b.Real();
    if ((op == '/' || op == '%') && y == 0) return std::nullopt;
    switch (op) {
    case '+':
        return Number{false, 0, x + y};
    case '-':
        return Number{false, 0, x - y};
    case '*':
        return Number{false, 0, x * y};
    case '/':
        return Number{false, 0, x / y};
    default:
        return Number{false, 0, std::fmod(x, y)};
    }
}

// The arithmetic of a Repeat's braces: numbers, variables, + - * / %, unary minus and parentheses.
class Expression {
public:
    Expression(std::string_view text, const Scope& scope) : _text(text), _scope(scope) {}

    std::optional<Number> Evaluate() {
        auto value = Sum();
        Skip();
        if (_pos != _text.size()) return std::nullopt;
        return value;
    }

private:
    void Skip() {
        while (_pos < _text.size() && std::isspace(static_cast<unsigned char>(_text[_pos])))
            ++_pos;
    }
    bool Take(std::string_view ops, char& op) {
        Skip();
        if (_pos >= _text.size() || ops.find(_text[_pos]) == std::string_view::npos) return false;
        op = _text[_pos++];
        return true;
    }
    std::optional<Number> Sum() {
        auto value = Product();
        char op;
        while (value && Take("+-", op)) {
            auto right = Product();
            value = right ? Apply(op, *value, *right) : std::nullopt;
        }
        return value;
    }
    std::optional<Number> Product() {
        auto value = Unary();
        char op;
        while (value && Take("*/%", op)) {
            auto right = Unary();
            value = right ? Apply(op, *value, *right) : std::nullopt;
        }
        return value;
    }
    std::optional<Number> Unary() {
        char op;
        if (!Take("-", op)) return Primary();
        auto value = Unary();
        return value ? Apply('-', Number{true, 0}, *value) : std::nullopt;
    }
    std::optional<Number> Primary() {
        Skip();
        if (_pos >= _text.size()) return std::nullopt;
        char c = _text[_pos];
        if (c == '(') {
            ++_pos;
            auto value = Sum();
            char close;
            if (!Take(")", close)) return std::nullopt;
            return value;
        }
        if (IsNameStart(c)) return Variable();
        return Literal();
    }
    std::optional<Number> Variable() {
        size_t start = _pos;
        while (_pos < _text.size() && IsNameChar(_text[_pos]))
            ++_pos;
        const auto* variable = Lookup(_scope, _text.substr(start, _pos - start));
        if (!variable) return std::nullopt;
        return Number{true, variable->value};
    }
    std::optional<Number> Literal() {
        size_t start = _pos;
        while (_pos < _text.size() && (std::isdigit(static_cast<unsigned char>(_text[_pos])) || _text[_pos] == '.'))
            ++_pos;
        std::string_view digits = _text.substr(start, _pos - start);
        if (digits.empty()) return std::nullopt;
        Number n;
        n.integer = digits.find('.') == std::string_view::npos;
        auto [end, ec] = n.integer ? std::from_chars(digits.data(), digits.data() + digits.size(), n.i)
                                   : std::from_chars(digits.data(), digits.data() + digits.size(), n.d);
        if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return n;
    }

    std::string_view _text;
    const Scope& _scope;
    size_t _pos = 0;
};

// Replaces each "{expr}" that names a variable in scope; false with the offending braces in `bad`.
bool Substitute(std::string_view text, const Scope& scope, std::string& out, std::string& bad) {
    out.clear();
    size_t pos = 0;
    while (pos < text.size()) {
        size_t open = text.find('{', pos);
        size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) break;
        std::string_view inner = text.substr(open + 1, close - open - 1);
        out.append(text.substr(pos, open - pos));
        pos = close + 1;
        if (!NamesVariable(inner, scope)) {
            out.append(text.substr(open, close + 1 - open));
            continue;
        }
        auto value = Expression(inner, scope).Evaluate();
        if (!value) {
            bad = std::string(text.substr(open, close + 1 - open));
            return false;
        }
        out.append(value->Text());
    }
    out.append(text.substr(pos));
    return true;
}

bool ParseBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}

// The index of the first child of that name, or the count of children.
size_t ChildNamed(const TemplateChildren& children, std::string_view name) {
    size_t i = 0;
    while (i < children.size() && children[i].name != name)
        ++i;
    return i;
}

// The descendant at a path of names joined by "/"; `step` goes from a node to its child at an index.
template <class N, class Step>
N* Follow(N* node, std::string_view path, Step step) {
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        size_t i = ChildNamed(node->children, name);
        node = i == node->children.size() ? nullptr : step(*node, i);
    }
    return node;
}

// A node among the ancestors' records, for checking references while the file is read.
const TemplateNode* ResolveRecord(std::vector<const TemplateNode*> at, std::string_view path) {
    if (path.starts_with('/')) {
        at.resize(1);
        path.remove_prefix(1);
    }
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            if (at.size() == 1) return nullptr; // above the file's root
            at.pop_back();
            continue;
        }
        const TemplateChildren& children = at.back()->children;
        size_t i = ChildNamed(children, name);
        if (i == children.size()) return nullptr;
        at.push_back(&children[i]);
    }
    return at.back();
}

// "/Body/Lid" written at depth 2 becomes "../../Body/Lid", so that the path still holds once the file is included.
std::string RelativeToHolder(std::string_view text, size_t depth) {
    std::string out;
    for (auto item : SplitFieldList(text)) {
        if (!out.empty()) out += ';';
        if (!item.starts_with('/')) {
            out += item;
            continue;
        }
        item.remove_prefix(1);
        std::string up;
        for (size_t i = 0; i < depth; ++i)
            up += i == 0 ? ".." : "/..";
        if (up.empty()) up = ".";
        out += item.empty() ? up : up + "/" + std::string(item);
    }
    return out;
}
} // namespace

std::string TemplateSource::Where() const { return fmt::format("{}:{}", file ? *file : std::string("?"), line); }

void TemplateChildren::push_back(TemplateNode node) {
    _items.push_back(std::make_shared<TemplateNode>(std::move(node)));
}

TemplateNode& TemplateChildren::Edit(size_t index) {
    std::shared_ptr<TemplateNode>& item = _items[index];
    if (item.use_count() > 1) item = std::make_shared<TemplateNode>(*item);
    return *item;
}

const TemplateNode* TemplateNode::Find(std::string_view path) const {
    return Follow(this, path, [](const TemplateNode& node, size_t i) { return &node.children[i]; });
}

TemplateNode* TemplateNode::Edit(std::string_view path) {
    return Follow(this, path, [](TemplateNode& node, size_t i) { return &node.children.Edit(i); });
}

size_t TemplateNode::CountNodes() const {
    size_t count = 1;
    for (auto& child : children)
        count += child.CountNodes();
    return count;
}

// Reads one file into a template: elements to records, includes copied in and overridden, repeats unrolled, then
// every value written in this file checked against its component type.
class TemplateParser {
public:
    TemplateParser(Template& out, std::string_view path)
        : _template(out), _path(path), _file(InternFile(std::string(path) + ".xml")) {
        _template._path = _path;
    }

    void Parse(std::string_view text);

private:
    void Fail(const TemplateSource& where, std::string_view message);
    TemplateSource At(const pugi::xml_node& element) const;
    std::string Text(const pugi::xml_attribute& attribute, const TemplateSource& where);

    void ParseNode(const pugi::xml_node& element, TemplateNode& out);
    bool ParseInclude(const pugi::xml_node& element, TemplateNode& out);
    void ParseChildren(const pugi::xml_node& element, TemplateNode& into, bool inInclude);
    void ParseRepeat(const pugi::xml_node& element, TemplateNode& into, bool inInclude);
    void ParseComponent(const pugi::xml_node& element, TemplateNode& into);
    void ApplyOverride(const pugi::xml_node& element, TemplateNode& root);
    // False when the name is not a node attribute; a bad value is reported here.
    bool SetNodeAttribute(TemplateNode& node, std::string_view name, std::string_view value,
                          const TemplateSource& where);
    void SetComponentAttribute(TemplateComponent& component, std::string_view name, std::string value,
                               const TemplateSource& where);

    void Check(TemplateNode& node, std::vector<const TemplateNode*>& chain);
    bool CheckField(const ComponentType& type, TemplateField& field, const std::vector<const TemplateNode*>& chain);
    Component& Scratch(const ComponentType& type);

    Template& _template;
    std::string _path;
    const std::string* _file;
    std::vector<size_t> _lineStarts;
    Scope _scope;
    std::unordered_set<std::string> _reported;
    std::unordered_map<const ComponentType*, std::unique_ptr<Component>> _scratch;
};

void TemplateParser::Fail(const TemplateSource& where, std::string_view message) {
    std::string line = fmt::format("{}: {}", where.Where(), message);
    // A mistake inside a Repeat would otherwise be told once per copy.
    if (!_reported.insert(line).second) return;
    Log::Error("{}", line);
    _template._errors.push_back(std::move(line));
}

TemplateSource TemplateParser::At(const pugi::xml_node& element) const {
    ptrdiff_t offset = element.offset_debug();
    if (offset < 0) return {_file, 0};
    auto it = std::upper_bound(_lineStarts.begin(), _lineStarts.end(), static_cast<size_t>(offset));
    return {_file, static_cast<int>(it - _lineStarts.begin())};
}

std::string TemplateParser::Text(const pugi::xml_attribute& attribute, const TemplateSource& where) {
    std::string_view text = attribute.value();
    if (_scope.empty()) return std::string(text);
    std::string out, bad;
    if (Substitute(text, _scope, out, bad)) return out;
    Fail(where, fmt::format("cannot work out {} in {}=\"{}\"", bad, attribute.name(), text));
    return std::string(text);
}

void TemplateParser::Parse(std::string_view text) {
    _lineStarts = {0};
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') _lineStarts.push_back(i + 1);

    pugi::xml_document doc;
    auto result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        auto line = std::upper_bound(_lineStarts.begin(), _lineStarts.end(), static_cast<size_t>(result.offset));
        Fail({_file, static_cast<int>(line - _lineStarts.begin())}, fmt::format("bad XML: {}", result.description()));
        return;
    }
    pugi::xml_node top = doc.document_element();
    if (!top) return Fail({_file, 1}, "no root element");
    for (auto other = top.next_sibling(); other; other = other.next_sibling())
        if (other.type() == pugi::node_element) Fail(At(other), "a second root element");

    TemplateNode& root = _template._root;
    std::string_view kind = top.name();
    if (kind == "Node") {
        ParseNode(top, root);
        _template._hasRoot = true;
    } else if (kind == "Include") {
        _template._hasRoot = ParseInclude(top, root);
    } else {
        return Fail(At(top), fmt::format("the root is a <{}>, not a Node or an Include", kind));
    }
    // A variant of another template still goes by its own file's name.
    if (!top.attribute("name")) root.name = std::string(BaseName(_path));

    std::vector<const TemplateNode*> chain;
    Check(root, chain);
}

void TemplateParser::ParseNode(const pugi::xml_node& element, TemplateNode& out) {
    out.source = At(element);
    for (auto attribute : element.attributes()) {
        std::string value = Text(attribute, out.source);
        if (!SetNodeAttribute(out, attribute.name(), value, out.source))
            Fail(out.source, fmt::format("a Node has no attribute {}", attribute.name()));
    }
    ParseChildren(element, out, false);
}

bool TemplateParser::ParseInclude(const pugi::xml_node& element, TemplateNode& out) {
    TemplateSource where = At(element);
    auto pathAttribute = element.attribute("path");
    if (!pathAttribute) {
        Fail(where, "an Include without a path");
        return false;
    }
    std::string path = Text(pathAttribute, where);
    if (!Assets::IsSafe(path)) {
        Fail(where, fmt::format("unsafe include path '{}'", path));
        return false;
    }
    auto& loading = LoadingStack();
    if (std::find(loading.begin(), loading.end(), path) != loading.end()) {
        std::string cycle;
        for (auto& p : loading)
            cycle += p + " -> ";
        Fail(where, fmt::format("include cycle {}{}", cycle, path));
        return false;
    }
    auto included = Template::Load(path);
    if (!included) {
        Fail(where, fmt::format("missing include '{}'", path));
        return false;
    }
    // Its own errors were logged when it was read; they make this template broken too.
    for (auto& error : included->Errors())
        if (std::find(_template._errors.begin(), _template._errors.end(), error) == _template._errors.end())
            _template._errors.push_back(error);
    if (!included->HasRoot()) {
        Fail(where, fmt::format("include '{}' has nothing in it", path));
        return false;
    }
    out = included->Root();
    for (auto attribute : element.attributes()) {
        if (std::string_view(attribute.name()) == "path") continue;
        std::string value = Text(attribute, where);
        if (!SetNodeAttribute(out, attribute.name(), value, where))
            Fail(where, fmt::format("an Include has no attribute {}", attribute.name()));
    }
    ParseChildren(element, out, true);
    return true;
}

void TemplateParser::ParseChildren(const pugi::xml_node& element, TemplateNode& into, bool inInclude) {
    for (auto child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view kind = child.name();
        if (kind == "Node") {
            TemplateNode node;
            node.name = "Node";
            ParseNode(child, node);
            into.children.push_back(std::move(node));
        } else if (kind == "Include") {
            TemplateNode node;
            if (ParseInclude(child, node)) into.children.push_back(std::move(node));
        } else if (kind == "Repeat") {
            ParseRepeat(child, into, inInclude);
        } else if (kind == "Override") {
            if (inInclude) {
                ApplyOverride(child, into);
            } else {
                Fail(At(child), "an Override belongs inside an Include");
            }
        } else {
            ParseComponent(child, into);
        }
    }
}

void TemplateParser::ParseRepeat(const pugi::xml_node& element, TemplateNode& into, bool inInclude) {
    TemplateSource where = At(element);
    int count = -1;
    std::string variable = "i";
    for (auto attribute : element.attributes()) {
        std::string_view name = attribute.name();
        std::string value = Text(attribute, where);
        if (name == "count") {
            FieldContext none;
            if (!ParseField(value, count, none) || count < 0) Fail(where, fmt::format("bad Repeat count '{}'", value));
        } else if (name == "var") {
            bool valid = !value.empty() && IsNameStart(value[0]) && std::all_of(value.begin(), value.end(), IsNameChar);
            if (!valid) Fail(where, fmt::format("bad Repeat variable '{}'", value));
            if (valid) variable = value;
        } else {
            Fail(where, fmt::format("a Repeat has no attribute {}", name));
        }
    }
    if (count < 0) {
        if (!element.attribute("count")) Fail(where, "a Repeat without a count");
        return;
    }
    for (int i = 0; i < count; ++i) {
        _scope.push_back({variable, i});
        ParseChildren(element, into, inInclude);
        _scope.pop_back();
    }
}

void TemplateParser::ParseComponent(const pugi::xml_node& element, TemplateNode& into) {
    TemplateSource where = At(element);
    const ComponentType* type = ComponentRegistry::Instance().Find(element.name());
    if (!type) return Fail(where, fmt::format("unknown component type {}", element.name()));
    TemplateComponent component;
    component.type = type;
    component.source = where;
    for (auto attribute : element.attributes())
        SetComponentAttribute(component, attribute.name(), Text(attribute, where), where);
    if (element.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; }))
        Fail(where, fmt::format("a {} holds no elements", type->name));
    into.components.push_back(std::move(component));
}

void TemplateParser::ApplyOverride(const pugi::xml_node& element, TemplateNode& root) {
    TemplateSource where = At(element);
    std::string path = element.attribute("path") ? Text(element.attribute("path"), where) : std::string();
    TemplateNode* target = root.Edit(path);
    if (!target) return Fail(where, fmt::format("no node '{}' to override", path));
    auto componentAttribute = element.attribute("Component");
    if (!componentAttribute) {
        for (auto attribute : element.attributes()) {
            if (std::string_view(attribute.name()) == "path") continue;
            if (!SetNodeAttribute(*target, attribute.name(), Text(attribute, where), where))
                Fail(where, fmt::format("a Node has no attribute {}", attribute.name()));
        }
        return;
    }
    std::string typeName = Text(componentAttribute, where);
    const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
    if (!type) return Fail(where, fmt::format("unknown component type {}", typeName));
    auto it =
        std::find_if(target->components.begin(), target->components.end(), [type](auto& c) { return c.type == type; });
    if (it == target->components.end()) return Fail(where, fmt::format("no {} on '{}' to override", typeName, path));
    for (auto attribute : element.attributes()) {
        std::string_view name = attribute.name();
        if (name == "path" || name == "Component") continue;
        SetComponentAttribute(*it, name, Text(attribute, where), where);
    }
}

bool TemplateParser::SetNodeAttribute(TemplateNode& node, std::string_view name, std::string_view value,
                                      const TemplateSource& where) {
    FieldContext none;
    bool ok = true;
    if (name == "name") {
        node.name = std::string(value);
    } else if (name == "tag") {
        node.tag = std::string(value);
    } else if (name == "active") {
        ok = ParseBool(TrimField(value), node.active);
    } else if (name == "position") {
        ok = ParseField(value, node.position, none);
    } else if (name == "rotation") {
        ok = ParseField(value, node.rotation, none);
    } else if (name == "scale") {
        float uniform = 1;
        if (ParseField(value, uniform, none)) {
            node.scale = glm::vec3(uniform);
        } else {
            ok = ParseField(value, node.scale, none);
        }
    } else if (name == "layer") {
        auto layer = Layers::Parse(TrimField(value));
        if (layer) node.layer = *layer;
        ok = layer.has_value();
    } else {
        return false;
    }
    if (!ok) Fail(where, fmt::format("bad value '{}' for {}", value, name));
    return true;
}

void TemplateParser::SetComponentAttribute(TemplateComponent& component, std::string_view name, std::string value,
                                           const TemplateSource& where) {
    if (name == "enabled") {
        if (!ParseBool(TrimField(value), component.enabled))
            Fail(where, fmt::format("bad value '{}' for enabled", value));
        return;
    }
    auto it = std::find_if(component.fields.begin(), component.fields.end(), [&](auto& f) { return f.name == name; });
    if (it != component.fields.end()) {
        it->text = std::move(value);
        it->source = where;
        return;
    }
    component.fields.push_back({std::string(name), std::move(value), where});
}

void TemplateParser::Check(TemplateNode& node, std::vector<const TemplateNode*>& chain) {
    chain.push_back(&node);
    for (auto& component : node.components) {
        auto& fields = component.fields;
        for (size_t i = 0; i < fields.size();) {
            // Values from included files were checked when those were read.
            bool keep = fields[i].source.file != _file || CheckField(*component.type, fields[i], chain);
            if (keep) {
                ++i;
            } else {
                fields.erase(fields.begin() + static_cast<ptrdiff_t>(i));
            }
        }
    }
    // A child still shared with an included template holds only values of other files, checked when those were read.
    for (size_t i = 0; i < node.children.size(); ++i)
        if (node.children.Owns(i)) Check(node.children.Edit(i), chain);
    chain.pop_back();
}

bool TemplateParser::CheckField(const ComponentType& type, TemplateField& field,
                                const std::vector<const TemplateNode*>& chain) {
    if (std::find(type.fields.begin(), type.fields.end(), field.name) == type.fields.end()) {
        Fail(field.source, fmt::format("{} has no field {}", type.name, field.name));
        return false;
    }
    // The value is read into a spare component of the type; its reference lookups are run against the records.
    std::vector<std::function<void()>> lookups;
    std::string missing;
    FieldContext context;
    context.defer = [&](std::function<void()> lookup) { lookups.push_back(std::move(lookup)); };
    context.findNode = [&](Node*, std::string_view path) -> Node* {
        if (missing.empty() && !ResolveRecord(chain, path)) missing = std::string(path);
        return nullptr;
    };
    if (!type.set(Scratch(type), field.name, field.text, context)) {
        std::string why = context.error.empty() ? std::string() : ": " + context.error;
        Fail(field.source, fmt::format("bad value '{}' for {}.{}{}", field.text, type.name, field.name, why));
        return false;
    }
    for (auto& lookup : lookups)
        lookup();
    if (!missing.empty()) {
        Fail(field.source, fmt::format("{}.{} names no node '{}' in this template", type.name, field.name, missing));
        return false;
    }
    if (!lookups.empty()) field.text = RelativeToHolder(field.text, chain.size() - 1);
    return true;
}

Component& TemplateParser::Scratch(const ComponentType& type) {
    auto& spare = _scratch[&type];
    if (!spare) spare = type.create();
    return *spare;
}

std::shared_ptr<Template> AssetLoader<Template>::Load(std::string_view path) {
    auto text = Assets::ReadText(path, {".xml"});
    if (!text) return nullptr;
    auto result = std::make_shared<Template>();
    auto& loading = LoadingStack();
    loading.emplace_back(path);
    TemplateParser(*result, path).Parse(*text);
    loading.pop_back();
    return result;
}
