// Values of a view shown by its binding components: texts with placeholders, visibility, rows of models, and the
// bars, sliders, colours and animations that take one kind of value each.
#include "ViewFixture.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/ui/DataBinding/BindList.h"
#include "framework/ui/DataBinding/BindText.h"
#include "framework/ui/DataBinding/DataBindContext.h"
#include "framework/ui/Utilities/Color.h"
#include "framework/ui/ViewObject.h"
#include "framework/ui/ViewPresenter/ProgressBar.h"

using namespace fixture;

namespace {
// Feeds values into a view's binding context and reads what its components then show. A test
// writes XML screens, starts the manager, pushes a view and runs one frame; after that,
// context.Set reaches the bindings without a further frame. Row is the model behind list rows and
// cards: its Name property is read through a getter, so a changed name is seen when the value is
// next asked for. The getter captures this, so a Row has to stay at one address, and the tests
// hold it by shared pointer.
struct Row : Model {
    std::string Name;
    explicit Row(std::string name) : Name(std::move(name)) {
        Properties().Add("Name", [this] { return Name; });
    }
};

// The path starts at the view's own node. Both the node and its Text must exist, as neither
// pointer is checked.
Text& Label(View& view, const std::string& path) { return *view.GetNode().Find(path)->GetComponent<Text>(); }
} // namespace

TEST_F(ViewFixture, TextsAreFilledFromTheirPlaceholders) {
    BindText::SetFormatter([](const std::any& v, std::string_view format) -> std::optional<std::string> {
        // The pointer form of any_cast gives null unless the type matches exactly, so an int is
        // turned down here. For nullopt the binding writes the value in its plain form.
        const int64_t* n = std::any_cast<int64_t>(&v);
        if (!n || format != "N0") return std::nullopt;
        return "<" + std::to_string(*n) + ">";
    });
    struct Case {
        std::string text;
        std::string expected;
    };
    // The key ends at the first colon: {{t:hh:mm}} asks for t with the format hh:mm, which the
    // formatter declines, leaving 7. Once one key of a text is set, a key still missing shows as
    // its bare name; while none is set, the braces stay.
    const Case cases[] = {
        {"{{coins:N0}} coins", "<12345> coins"},
        {"{{coins}} and {{missing}}", "12345 and missing"},
        {"{{t:hh:mm}}", "7"},
        {"Plain words", "Plain words"},
        {"{{missing}} only", "{{missing}} only"},
    };
    std::string labels;
    // The texts go into the attribute unescaped, so a case must not contain a double quote, an
    // ampersand or a left angle bracket.
    for (size_t i = 0; i < std::size(cases); ++i)
        labels +=
            "<Node name=\"L" + std::to_string(i) + "\"><RectTransform/><Text Value=\"" + cases[i].text + "\"/></Node>";
    Write("UI/Texts.xml", ScreenXml("Texts", labels));
    StartManager();
    View* view = manager->PushView("UI/Texts", ViewLayerType::Main);
    EXPECT_FALSE(view->GetDataBindContext().ContainsKey("coins")) << "no context yet, and no crash";
    Frame();
    // The type is spelled out because a bare 12345 would be an int, which the formatter does not
    // take.
    view->GetDataBindContext().Set("coins", int64_t(12345));
    view->GetDataBindContext().Set("t", 7);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Label(*view, "L" + std::to_string(i)).Value, cases[i].expected) << cases[i].text;
    // The formatter is shared by the whole program and would otherwise still answer in later
    // tests.
    BindText::SetFormatter(nullptr);
}

TEST_F(ViewFixture, ATextWrittenWhenTheScreenOpensIsItsTemplate) {
    Write("UI/Greeting.xml",
          ScreenXml("Greeting", R"(<Node name="L"><RectTransform/><Text Value="stand-in"/></Node>)"));
    StartManager();
    View* view = manager->PushView("UI/Greeting", ViewLayerType::Main);
    // Written after the push but before the first frame, so this text and not the asset's own is
    // there when the binding looks for placeholders.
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
    // With inverseVisible the value is turned round: hide = true switches the badge off.
    context.Set("hide", true);
    EXPECT_FALSE(view->GetNode().Find("Badge")->ActiveSelf());
    EXPECT_EQ(Label(*view, "Nested/L").Value, "{{hide}}") << "the nested view's text is its own";

    ModelList rows{std::make_shared<Row>("Crusher"), std::make_shared<Row>("Press")};
    context.Set("rows", rows);
    Node* list = view->GetNode().Find("Rows");
    ASSERT_EQ(list->ChildCount(), 2u);
    // A Ref can tell that its node was destroyed, which the last step relies on; a plain pointer
    // would dangle there.
    const Ref<Node> first(list->Child(0));
    EXPECT_EQ(first->Find("Name")->GetComponent<Text>()->Value, "Crusher");

    // Writing the member runs no code of the Row, so the same list is set again to have the text
    // refreshed.
    static_cast<Row&>(*rows[0]).Name = "Sorter";
    context.Set("rows", rows);
    EXPECT_TRUE(first) << "the same models keep their rows";
    EXPECT_EQ(first->Find("Name")->GetComponent<Text>()->Value, "Sorter");

    // The remaining model is one the list already showed, yet its old row is not reused, because
    // the list as a whole differs.
    context.Set("rows", ModelList{rows[0]});
    EXPECT_FALSE(first) << "another list rebuilds them";
    EXPECT_EQ(list->ChildCount(), 1u);
}

TEST_F(ViewFixture, EachBindingTakesOnlyItsOwnKindOfValue) {
    Write(
        "UI/Card.xml",
        R"(<Node name="Card"><RectTransform/><Node name="Name"><RectTransform/><Text Value="{{card.Name}}"/></Node></Node>)");
    Write("UI/Kinds.xml",
          ScreenXml("Kinds", R"(<Node name="Bar"><RectTransform/><ProgressBar/><BindProgressBar key="fill"/></Node>
                               <Node name="Share"><RectTransform/><Slider/><BindSlider key="share"/></Node>
                               <Node name="Tint"><RectTransform/><Image/><BindColor key="tint"/></Node>
                               <Node name="Bounce"><FakeAnimation/><BindAnimation key="bounce"/></Node>
                               <Node name="Holder"><RectTransform/><BindModel key="card" itemPrefab="UI/Card" itemKey="card"/></Node>)"));
    StartManager();
    View* view = manager->PushView("UI/Kinds", ViewLayerType::Main);
    // This frame readies the bindings. No other frame follows, so the checks below see what Set
    // does by itself, and the bar has its new target without having reached it.
    Frame();
    auto& context = view->GetDataBindContext();
    auto& bar = *view->GetNode().Find("Bar")->GetComponent<ViewPresenter::ProgressBar>();
    auto& share = *view->GetNode().Find("Share")->GetComponent<Slider>();
    auto& tint = *view->GetNode().Find("Tint")->GetComponent<UIImage>();
    auto& bounce = *view->GetNode().Find("Bounce")->GetComponent<FakeAnimation>();

    context.Set("fill", std::string("0.4"));
    EXPECT_FLOAT_EQ(bar.Target(), 0.4f) << "a number written as text";
    context.Set("fill", 1.5);
    EXPECT_FLOAT_EQ(bar.Target(), 1.0f) << "clamped";
    context.Set("fill", std::string("lots"));
    EXPECT_FLOAT_EQ(bar.Target(), 1.0f) << "a text that is no number changes nothing";
    EXPECT_LT(bar.SliderValue, 1.0f) << "the fill eases towards its target";

    context.Set("share", 0.25f);
    EXPECT_FLOAT_EQ(share.Value, 0.25f);
    // A bare 1 is an int, so the slider keeps 0.25.
    context.Set("share", 1);
    EXPECT_FLOAT_EQ(share.Value, 0.25f) << "a slider takes single-precision numbers only";

    context.Set("tint", Utilities::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(tint.Color, glm::vec4(1, 0, 0, 0.5f));
    context.Set("tint", std::string("red"));
    EXPECT_EQ(tint.Color, glm::vec4(1, 0, 0, 0.5f));

    context.Set("bounce", std::string("Play"));
    EXPECT_TRUE(bounce.IsPlaying());
    context.Set("bounce", std::string("Bounce"));
    EXPECT_TRUE(bounce.IsPlaying()) << "a word it does not know";
    context.Set("bounce", std::string("Stop"));
    EXPECT_FALSE(bounce.IsPlaying());

    auto card = std::make_shared<Row>("Crusher");
    card->BindAll(); // with no row yet it has nowhere to write
    // The cast makes the stored type shared_ptr<Model>. A std::any is matched by exact type, never
    // by base class, so a shared_ptr<Row> would count as another type.
    context.Set("card", std::static_pointer_cast<Model>(card));
    Node* holder = view->GetNode().Find("Holder");
    ASSERT_EQ(holder->ChildCount(), 1u);
    EXPECT_EQ(holder->Child(0)->Find("Name")->GetComponent<Text>()->Value, "Crusher");
    ASSERT_NE(card->GetReferenceObject(), nullptr);
    // This is a second wrapper around the row's node, so the comparison has to go by the node and
    // not by the wrapper's address.
    const ViewObject row(holder->Child(0));
    EXPECT_TRUE(card->GetReferenceObject()->CompareViewObject(&row)) << "the model knows its row";
    context.Set("card", std::string("none"));
    EXPECT_EQ(holder->ChildCount(), 0u) << "a value that is no model leaves no row";
}
