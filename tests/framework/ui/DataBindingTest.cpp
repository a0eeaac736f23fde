// Values of a view shown by its binding components: texts with placeholders, visibility, lists of rows.
#include "ViewFixture.h"

#include "engine/ui/Text.h"
#include "framework/ui/DataBinding/BindList.h"
#include "framework/ui/DataBinding/BindText.h"
#include "framework/ui/DataBinding/DataBindContext.h"

using namespace fixture;

namespace {
struct Row : Model {
    std::string Name;
    explicit Row(std::string name) : Name(std::move(name)) {
        Properties().Add("Name", [this] { return Name; });
    }
};

Text& Label(View& view, const std::string& path) { return *view.GetNode().Find(path)->GetComponent<Text>(); }
} // namespace

TEST_F(ViewFixture, TextsAreFilledFromTheirPlaceholders) {
    BindText::SetFormatter([](const std::any& v, std::string_view format) -> std::optional<std::string> {
        const int64_t* n = std::any_cast<int64_t>(&v);
        if (!n || format != "N0") return std::nullopt;
        return "<" + std::to_string(*n) + ">";
    });
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"{{coins:N0}} coins", "<12345> coins"},
        {"{{coins}} and {{missing}}", "12345 and missing"},
        {"{{t:hh:mm}}", "7"},
        {"Plain words", "Plain words"},
        {"{{missing}} only", "{{missing}} only"},
    };
    std::string labels;
    for (size_t i = 0; i < std::size(cases); ++i)
        labels +=
            "<Node name=\"L" + std::to_string(i) + "\"><RectTransform/><Text Value=\"" + cases[i].text + "\"/></Node>";
    Write("UI/Texts.xml", ScreenXml("Texts", labels));
    StartManager();
    View* view = manager->PushView("UI/Texts", ViewLayerType::Main);
    EXPECT_FALSE(view->GetDataBindContext().ContainsKey("coins")) << "no context yet, and no crash";
    Frame();
    view->GetDataBindContext().Set("coins", int64_t(12345));
    view->GetDataBindContext().Set("t", 7);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Label(*view, "L" + std::to_string(i)).Value, cases[i].expected) << cases[i].text;
    BindText::SetFormatter(nullptr);
}

TEST_F(ViewFixture, ATextWrittenWhenTheScreenOpensIsItsTemplate) {
    Write("UI/Greeting.xml",
          ScreenXml("Greeting", R"(<Node name="L"><RectTransform/><Text Value="stand-in"/></Node>)"));
    StartManager();
    View* view = manager->PushView("UI/Greeting", ViewLayerType::Main);
    Label(*view, "L").Value = "Hello {{name}}";
    Frame();
    EXPECT_EQ(Label(*view, "L").Value, "Hello {{name}}") << "localised on the first frame, not wiped";
    view->GetDataBindContext().Set("name", std::string("Ana"));
    EXPECT_EQ(Label(*view, "L").Value, "Hello Ana");
}

TEST_F(ViewFixture, VisibilityAndRowsFollowTheirKeysAndNestedViewsKeepTheirOwn) {
    Write(
        "UI/Row.xml",
        R"(<Node name="Row"><RectTransform/><Node name="Name"><RectTransform/><Text Value="{{row.Name}}"/></Node></Node>)");
    Write("UI/List.xml", ScreenXml("List", R"(<Node name="Badge"><BindVisible key="hide" inverseVisible="true"/></Node>
                               <Node name="Rows"><RectTransform/><BindList key="rows" itemPrefab="UI/Row" itemKey="row"/></Node>
                               <Node name="Nested"><ProbeView ViewName="Nested"/>
                                 <Node name="L"><RectTransform/><Text Value="{{hide}}"/></Node></Node>)"));
    StartManager();
    View* view = manager->PushView("UI/List", ViewLayerType::Main);
    Frame();
    auto& context = view->GetDataBindContext();
    context.Set("hide", true);
    EXPECT_FALSE(view->GetNode().Find("Badge")->ActiveSelf());
    EXPECT_EQ(Label(*view, "Nested/L").Value, "{{hide}}") << "the nested view's text is its own";

    ModelList rows{std::make_shared<Row>("Crusher"), std::make_shared<Row>("Press")};
    context.Set("rows", rows);
    Node* list = view->GetNode().Find("Rows");
    ASSERT_EQ(list->ChildCount(), 2u);
    const Ref<Node> first(list->Child(0));
    EXPECT_EQ(first->Find("Name")->GetComponent<Text>()->Value, "Crusher");

    static_cast<Row&>(*rows[0]).Name = "Sorter";
    context.Set("rows", rows);
    EXPECT_TRUE(first) << "the same models keep their rows";
    EXPECT_EQ(first->Find("Name")->GetComponent<Text>()->Value, "Sorter");

    context.Set("rows", ModelList{rows[0]});
    EXPECT_FALSE(first) << "another list rebuilds them";
    EXPECT_EQ(list->ChildCount(), 1u);
}
