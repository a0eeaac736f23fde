#pragma once
// The template of every data table: its rows in sheet order, an index per key column, a group index per grouping
// column, and the loading rule of BaseConfig behind a static Instance. A table is its row record and one line:
//
//     struct ConfigMachineData {
//         std::string ID;
//         int32_t CostBase = 0;
//     };
//     BOOST_DESCRIBE_STRUCT(ConfigMachineData, (), (ID, CostBase))
//     QUILLON_TABLE(ConfigMachine, ConfigMachineData, Keys<&ConfigMachineData::ID>);
//
//     ConfigMachine::Instance().Index().at("m1").CostBase
//
// Two keys are Keys<&Row::ID, &Row::Symbol> (Index() is the first, Index<&Row::Symbol>() the second); a keyless table
// leaves Keys out; a grouped one adds Groups<&Row::Rarity>, read with Group<&Row::Rarity>().
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Reflect.h"
#include "framework/core/BaseConfig.h"
#include "framework/core/CvsQuery.h"
#include "framework/core/Lifetime.h"
#include "framework/core/UserContext.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Quillon {

template <auto... Fields>
struct Keys {};
template <auto... Fields>
struct Groups {};

namespace table_detail {
template <class M>
struct Member;
template <class C, class T>
struct Member<T C::*> {
    using Type = T;
};
template <auto Field>
using FieldType = typename Member<std::remove_cv_t<decltype(Field)>>::Type;

template <auto A, auto B>
constexpr bool SameField() {
    if constexpr (std::is_same_v<decltype(A), decltype(B)>)
        return A == B;
    else
        return false;
}
// Where Field stands among Fields; their count when it is not there.
template <auto Field, auto... Fields>
constexpr size_t PositionOf() {
    size_t at = 0;
    bool found = false;
    ((found = found || SameField<Field, Fields>(), at += found ? 0 : 1), ...);
    return at;
}
template <auto... Fields>
struct First {
    static constexpr std::nullptr_t value = nullptr;
};
template <auto Field, auto... Fields>
struct First<Field, Fields...> {
    static constexpr auto value = Field;
};

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else
        return reflect_detail::KeyToText(key);
}

template <class V>
bool ValuesEqual(const V& a, const V& b);

// Rows are equal when every field is.
template <class R>
bool FieldsEqual(const R& a, const R& b) {
    bool equal = true;
    boost::mp11::mp_for_each<boost::describe::describe_members<R, reflect_detail::FieldModifiers>>(
        [&](auto member) { equal = equal && ValuesEqual(a.*member.pointer, b.*member.pointer); });
    return equal;
}

template <class V>
bool ValuesEqual(const V& a, const V& b) {
    if constexpr (reflect_detail::IsRecord<V>) {
        return FieldsEqual(a, b);
    } else if constexpr (reflect_detail::IsVector<V>::value) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!ValuesEqual(a[i], b[i])) return false;
        return true;
    } else {
        return a == b;
    }
}
} // namespace table_detail

template <class Self, class Row, class KeyList = Keys<>, class GroupList = Groups<>>
class ConfigTable;

template <class Self, class Row, auto... KeyFields, auto... GroupFields>
class ConfigTable<Self, Row, Keys<KeyFields...>, Groups<GroupFields...>> : public BaseConfig {
public:
    using RowType = Row;

    // Loaded by the shared rule on first use (and again after NeedToReloadConfig), then kept.
    static const Self& Instance() {
        if (!Current() || NeedsReload(*Current())) Load();
        return *Current();
    }
    // The table of a game event, from the sheet <Table>_<eventId>; the base table when there is none.
    static const Self& GetInstance(std::string_view eventId);
    // The key the table is published under in the user context.
    static std::string ContextKey() { return "Quillon." + std::string(Self::TableName); }

    // Reading: everything in table order.
    const std::vector<Row>& dataArray() const { return _dataArray; }
    // Key -> row. A key that is not there is an error (at), so ask contains first where it may be missing.
    template <auto Field = table_detail::First<KeyFields...>::value>
    const auto& Index() const {
        constexpr size_t at = table_detail::PositionOf<Field, KeyFields...>();
        static_assert(at < sizeof...(KeyFields), "not a key of this table");
        return std::get<at>(_indexes);
    }
    // Value -> its rows, in table order.
    template <auto Field>
    const auto& Group() const {
        constexpr size_t at = table_detail::PositionOf<Field, GroupFields...>();
        static_assert(at < sizeof...(GroupFields), "not a group of this table");
        return std::get<at>(_groups);
    }
    template <class Predicate>
    std::vector<Row> Query(Predicate&& predicate) const {
        std::vector<Row> found;
        for (const Row& row : _dataArray)
            if (predicate(row)) found.push_back(row);
        return found;
    }

    // Making: the rows of a sheet, then the indexes. A repeated key is logged as "Duplicated Value " and the key, and
    // ends the indexing there: later rows are not indexed and the groups are not built.
    static std::shared_ptr<Self> FromSheet(std::string_view asset, std::string_view text);
    void SetData(std::vector<Row> rows) { _dataArray = std::move(rows); }
    // Replaces the rows of a child sheet merged before, or appends them.
    void MergeData(std::vector<Row> rows, const std::string& childName);
    bool BuildIndexers();
    void BuildGroups();
    // Indexes, then groups.
    void Enable() {
        if (BuildIndexers()) BuildGroups();
    }
    // Takes the other table's rows over this one's: for a key in both, the other's row, in this table's place.
    void Merge(const BaseConfig& other);

    void Singleton() override;
    void Merge() override {
        if (Current()) Current()->Merge(*this);
    }
    void Publish() override;
    std::string ToJsonText() const override;

protected:
    // The registered table, forgotten when the run is torn down.
    static const std::shared_ptr<Self>& Current() {
        if (s_generation != Lifetime::Generation()) {
            s_instance.reset();
            s_eventVariants.clear();
            s_generation = Lifetime::Generation();
        }
        return s_instance;
    }
    static Factory MakeFactory() {
        return {[](std::string_view asset, std::string_view text) -> std::shared_ptr<BaseConfig> {
                    return Self::FromSheet(asset, text);
                },
                []() -> std::shared_ptr<BaseConfig> { return std::make_shared<Self>(); }};
    }

private:
    static void Load() {
        auto asset = LoadAsset(Self::TableName, MakeFactory());
        asset->Singleton();
        asset->Publish();
    }
    template <size_t I>
    bool BuildIndex();
    template <size_t I>
    void BuildGroup();

    std::vector<Row> _dataArray;
    std::tuple<OrderedMap<table_detail::FieldType<KeyFields>, Row>...> _indexes;
    std::tuple<OrderedMap<table_detail::FieldType<GroupFields>, std::vector<Row>>...> _groups;

    static inline std::shared_ptr<Self> s_instance;
    static inline OrderedMap<std::string, std::shared_ptr<Self>> s_eventVariants;
    static inline uint64_t s_generation = 0;
};

// A table class named after itself, with its row record, its keys and its groups.
#define QUILLON_TABLE(Name, Row, ...)                                                                                  \
    class Name : public ::Quillon::ConfigTable<Name, Row __VA_OPT__(, ) __VA_ARGS__> {                                 \
    public:                                                                                                            \
        static constexpr std::string_view TableName = #Name;                                                           \
    }

// ---- Implementation ----------------------------------------------------------------------------------------------

#define QUILLON_TABLE_TEMPLATE template <class Self, class Row, auto... KeyFields, auto... GroupFields>
#define QUILLON_TABLE_CLASS ConfigTable<Self, Row, Keys<KeyFields...>, Groups<GroupFields...>>

QUILLON_TABLE_TEMPLATE
const Self& QUILLON_TABLE_CLASS::GetInstance(std::string_view eventId) {
    if (reflect_detail::Trim(eventId).empty()) return Self::Instance();
    Current();
    const std::string key = std::string(Self::TableName) + "_" + std::string(eventId);
    if (auto it = s_eventVariants.find(key); it != s_eventVariants.end() && !NeedsReload(*it->second))
        return *it->second;
    bool fromBundle = false;
    auto table = std::static_pointer_cast<Self>(LoadEventAsset(key, MakeFactory(), fromBundle));
    if (!table) {
        Self::Instance();
        table = s_instance;
    }
    if (fromBundle)
        UnmarkBuiltIn(*table);
    else
        MarkBuiltIn(table);
    // A loaded variant is indexed already, and the base table's indexes may be held by its readers.
    s_eventVariants.insert_or_assign(key, table);
    return *table;
}

QUILLON_TABLE_TEMPLATE
std::shared_ptr<Self> QUILLON_TABLE_CLASS::FromSheet(std::string_view asset, std::string_view text) {
    CvsQuery sheet{std::string(asset), std::string(text)};
    if (!sheet.IsValid) return nullptr;
    auto table = std::make_shared<Self>();
    table->ReadSheetFields(sheet);
    table->SetData(sheet.template DeserializeRows<Row>());
    table->Enable();
    return table;
}

QUILLON_TABLE_TEMPLATE
void QUILLON_TABLE_CLASS::MergeData(std::vector<Row> rows, const std::string& childName) {
    std::vector<Row> all = _dataArray;
    auto child = std::find_if(DataSourceChildIndex.begin(), DataSourceChildIndex.end(),
                              [&](const ChildIndexInfo& info) { return info.Name == childName; });
    const auto count = static_cast<int32_t>(rows.size());
    if (child == DataSourceChildIndex.end()) {
        DataSourceChildIndex.push_back({childName, static_cast<int32_t>(all.size()), count});
        all.insert(all.end(), rows.begin(), rows.end());
    } else {
        auto at = all.begin() + child->Index;
        at = all.erase(at, at + child->Total);
        all.insert(at, rows.begin(), rows.end());
        for (auto later = child + 1; later != DataSourceChildIndex.end(); ++later)
            later->Index += count - child->Total;
        child->Total = count;
    }
    _dataArray = std::move(all);
}

QUILLON_TABLE_TEMPLATE
template <size_t I>
bool QUILLON_TABLE_CLASS::BuildIndex() {
    constexpr auto field = std::get<I>(std::tuple{KeyFields...});
    auto& index = std::get<I>(_indexes);
    index.clear();
    for (const Row& row : _dataArray) {
        if (index.contains(row.*field)) {
            Log::Error("Duplicated Value {}", table_detail::KeyText(row.*field));
            return false;
        }
        index.insert_or_assign(row.*field, row);
    }
    return true;
}

QUILLON_TABLE_TEMPLATE
bool QUILLON_TABLE_CLASS::BuildIndexers() {
    return [this]<size_t... I>(std::index_sequence<I...>) { return (BuildIndex<I>() && ...); }
    (std::index_sequence_for<decltype(KeyFields)...>{});
}

QUILLON_TABLE_TEMPLATE
template <size_t I>
void QUILLON_TABLE_CLASS::BuildGroup() {
    constexpr auto field = std::get<I>(std::tuple{GroupFields...});
    auto& groups = std::get<I>(_groups);
    groups.clear();
    for (const Row& row : _dataArray)
        groups.GetOrAdd(row.*field).push_back(row);
}

QUILLON_TABLE_TEMPLATE
void QUILLON_TABLE_CLASS::BuildGroups() {
    [this]<size_t... I>(std::index_sequence<I...>) { (BuildGroup<I>(), ...); }
    (std::index_sequence_for<decltype(GroupFields)...>{});
}

QUILLON_TABLE_TEMPLATE
void QUILLON_TABLE_CLASS::Merge(const BaseConfig& other) {
    auto* same = dynamic_cast<const Self*>(&other);
    if (!same) return;
    std::vector<Row> rows;
    auto take = [&](const Row& row) {
        for (const Row& taken : rows)
            if (table_detail::FieldsEqual(taken, row)) return;
        rows.push_back(row);
    };
    for (const Row& row : _dataArray)
        take(row);
    for (const Row& row : same->_dataArray)
        take(row);
    if constexpr (sizeof...(KeyFields) > 0) {
        constexpr auto key = table_detail::First<KeyFields...>::value;
        OrderedMap<table_detail::FieldType<key>, Row> last;
        for (const Row& row : rows)
            last.insert_or_assign(row.*key, row);
        rows.clear();
        for (const auto& [k, row] : last)
            rows.push_back(row);
    }
    _dataArray = std::move(rows);
    Enable();
}

QUILLON_TABLE_TEMPLATE
void QUILLON_TABLE_CLASS::Singleton() {
    if (Current()) Log::Info("Override singleton!!!!!!!!");
    s_instance = std::static_pointer_cast<Self>(shared_from_this());
}

QUILLON_TABLE_TEMPLATE
void QUILLON_TABLE_CLASS::Publish() {
    auto self = std::static_pointer_cast<Self>(shared_from_this());
    if (Property* property = UserContext::Instance().GetOrCreate<std::shared_ptr<Self>>(ContextKey()))
        property->Set<std::shared_ptr<Self>>(std::move(self));
}

QUILLON_TABLE_TEMPLATE
std::string QUILLON_TABLE_CLASS::ToJsonText() const {
    Json json = Json::object();
    json["ChangeVersion"] = ChangeVersion;
    json["dataArray"] = ToJson(_dataArray);
    return DumpJson(json);
}

#undef QUILLON_TABLE_TEMPLATE
#undef QUILLON_TABLE_CLASS

} // namespace Quillon
