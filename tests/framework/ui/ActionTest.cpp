/*
 * Runs short scripts through the action interpreter and checks what they leave behind: posted
 * events, session values, logged errors and screens. A script is a list of lines, counted from 0:
 * a command, a bar, then key=value parameters split by semicolons. Braces enclose a block, and a
 * name ending in = keeps the result of the block after it. RunAction starts a script, UpdateAction
 * steps it, and the event manager then delivers what it posted. The first fixture drives the
 * interpreter alone; the two after it add real views for dialogs and buttons.
 */
#include "framework/ui/Action/Action.h"
#include "engine/base/Log.h"
#include "framework/core/UserContext.h"
#include "framework/ui/DataBinding/DataBindContext.h"
#include "framework/ui/DataBinding/DataContext.h"
#include "framework/ui/Message.h"
#include "framework/ui/Session.h"
#include "framework/ui/UISystem.h"

#include "ViewFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace Quillon::UI;
namespace act = Quillon::UI::Action;
using Action = act::Action;
using Codes = std::vector<std::string>;

// Hears the ViewGraph events scripts post.
struct Recorder : IEventReceiver {
    // One entry per event: its name, then ":" and the text for each parameter, so an event without
    // parameters is just its name.
    std::vector<std::string> names;
    bool OnEvent(IEventSender*, UIEventType type, const std::string& name, const EventParams& params) override {
        if (type != UIEventType::ViewGraph) return false;
        std::string entry = name;
        for (const std::string& p : params)
            entry += ":" + p;
        names.push_back(entry);
        return false;
    }
};

// The empty eventParam has to be there: a PostEvent line without it is an error, as one of the
// tests below shows.
std::string PostLine(const std::string& name) { return "PostEvent|eventName=" + name + ";eventParam="; }

// The interpreter on its own, driven frame by frame as the view manager drives it.
struct ActionTest : ::testing::Test {
    ActionTest() {
        // The sink holds a pointer to this fixture and keeps nothing but errors, so tests can
        // compare the whole list.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        EventManager::Instance().RegisterEventReceiver(recorder);
        EventManager::Instance().Update();
    }
    ~ActionTest() override {
        // Taken off before the teardown, so nothing logged from here on reaches a fixture that is
        // going away.
        Log::SetSink({});
        Quillon::Lifetime::TeardownAll();
    }
    Action& action() { return Action::GetInstance(); }
    // The interpreter goes first, so an event that a script posts is delivered within the same
    // frame.
    void Frame() {
        action().UpdateAction();
        EventManager::Instance().Update();
    }
    // Runs the script for up to `frames` frames; true when it ended.
    bool Run(const Codes& codes, int frames = 1) {
        action().RunAction("script", codes);
        // A script stopped by an error no longer runs either, so a true result does not mean
        // success; callers look at `errors` as well.
        for (int i = 0; i < frames && action().IsRun(); ++i)
            Frame();
        return !action().IsRun();
    }
    // The result a block leaves, stepped to its end as a keyword steps its blocks.
    std::optional<act::Value> Evaluate(const Codes& codes) {
        // Steps a procedure directly, without RunAction or frames. The limit of 100 steps keeps a
        // block that never ends from hanging the test, and a block that stops on an error fails
        // the check below. The result is empty when the block leaves none.
        auto proc = action().CreateProcedure("block", std::make_shared<const Codes>(codes), 0, nullptr);
        for (int i = 0; i < 100 && !proc->IsFinished() && !proc->IsError(); ++i)
            proc->UpdateProcedure();
        EXPECT_TRUE(proc->IsFinished());
        return proc->GetReturnObject();
    }
    // The session value a script left under R.
    std::any Stored(const std::string& name = "R") { return Session::GetInstance().GetSession(name); }

    Recorder recorder;
    std::vector<std::string> errors;
};

TEST_F(ActionTest, InstallsItselfInTheUISystem) {
    Action& made = action(); // made first: it installs itself as it is made
    EXPECT_EQ(&Quillon::UI::UISystem::Instance().GetAction(), &made);
}

// The If statement: A = 5 and B = 3 compared, the branch taken, and a false condition with no Else of its own taking
// the next Else at the same depth, or failing when there is none.
TEST_F(ActionTest, IfTakesItsBranchOrALaterElse) {
    const Codes head = {"A=", "{", "(number)5", "}", "B=", "{", "(number)3", "}", "If", "{"};
    struct Case {
        std::string condition;
        Codes tail;
        std::vector<std::string> posted;
        bool fails;
    } cases[] = {
        {"AGreaterB", {"Then", "{", PostLine("Big"), "}", "Else", "{", "}", "End If"}, {"Big"}, false},
        {"ALessB",
         {"Then", "{", PostLine("Big"), "}", "Else", "{", PostLine("Small"), "}", "End If", PostLine("After")},
         {"Small", "After"},
         false},
        {"ALessB", {"Then", "{", PostLine("Big"), "}", "End If"}, {}, true},
        // The Else of the next statement: its block runs, then the next statement itself.
        {"ALessB",
         {"Then", "{", PostLine("Big"), "}", "End If", "If", "{", "AGreaterB", "}", "Then", "{", PostLine("Second"),
          "}", "Else", "{", PostLine("Later"), "}", "End If"},
         {"Later", "Second"},
         false},
        // A condition that leaves no boolean.
        {"(number)1", {"Then", "{", PostLine("Big"), "}", "End If"}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition + " " + std::to_string(c.tail.size()));
        // The fixture lives through the whole loop, so the last case's events and errors are
        // dropped here.
        recorder.names.clear();
        errors.clear();
        Codes codes = head;
        codes.push_back(c.condition);
        codes.push_back("}");
        codes.insert(codes.end(), c.tail.begin(), c.tail.end());
        EXPECT_TRUE(Run(codes));
        EXPECT_EQ(recorder.names, c.posted);
        // An ASSERT, because the error's text is read from the list next.
        ASSERT_EQ(errors.size(), c.fails ? 1u : 0u);
        if (c.fails) {
            EXPECT_EQ(errors[0], "Run keyword from 'script' error at: 12");
        }
    }
}

TEST_F(ActionTest, ArithmeticWrapsDividesTowardsZeroAndCasts) {
    struct Case {
        // Both operands arrive as text and are turned into int32 first, with "x" counting as 0, so
        // x + 4 is 4. Dividing by zero gives 0. The lowest int32 divided by -1 wraps back to
        // itself, where plain int division in C++ would be undefined. The result is cast last: 7
        // times 2 is 14, which as a Boolean is false.
        std::string a, b, op, cast;
        act::Value expected;
    } cases[] = {
        {"7", "2", "Sub", "Number", int32_t{5}},
        {"7", "2", "Div", "Number", int32_t{3}},
        {"-7", "2", "Div", "Number", int32_t{-3}},
        {"7", "0", "Div", "Number", int32_t{0}},
        {"7", "2", "Sub", "String", std::string("5")},
        {"7", "2", "Mul", "Boolean", false},
        {"-2147483648", "-1", "Div", "Number", int32_t{INT32_MIN}},
        {"2147483647", "1", "Add", "Number", int32_t{INT32_MIN}},
        {"x", "4", "Add", "Number", int32_t{4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " " + c.op + " " + c.b + " as " + c.cast);
        EXPECT_EQ(Evaluate({"A=", "{", "(string)" + c.a, "}", "B=", "{", "(string)" + c.b, "}",
                            c.op + "|castType=" + c.cast}),
                  c.expected);
    }
    // With B never set, the block ends without a result and without an error. That differs from an
    // Add line without its castType, which fails.
    EXPECT_EQ(Evaluate({"A=", "{", "(number)1", "}", "Add|castType=Number"}), std::nullopt);
    EXPECT_TRUE(errors.empty());
}

// The type in front is matched without regard to case. Text that does not fit its type gives 0 or
// false, not an error.
TEST_F(ActionTest, ConstantsCastAndDecode) {
    struct Case {
        std::string line;
        act::Value expected;
    } cases[] = {
        {"(string)hello$Commaworld", std::string("hello,world")},
        {"(String)a$Equalb$VerticalBarc", std::string("a=b|c")},
        {"(NUMBER)42", int32_t{42}},
        {"(number)lots", int32_t{0}},
        {"(boolean)TRUE", true},
        {"(boolean)yes", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Evaluate({c.line}), c.expected);
    }
    // The six characters that a script line uses for its own syntax each get a $ name, so a value
    // containing them can travel inside a line.
    EXPECT_EQ(Action::EncodeString("a|{b};c,d=e"), "a$VerticalBar$LBraceb$RBrace$Semicolonc$Commad$Equale");
}

TEST_F(ActionTest, GotoJumpsWithinTheScriptAndIgnoresOtherLines) {
    EXPECT_TRUE(Run({"Goto|address=2", PostLine("Skipped"), PostLine("Reached")}));
    EXPECT_TRUE(Run({"Goto|address=3", PostLine("One"), PostLine("Two")}));
    EXPECT_TRUE(Run({"Goto|address=-1", PostLine("Three")}));
    // The list is not cleared between the three runs, so it shows all of them in order.
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"Reached", "One", "Two", "Three"}));
    EXPECT_TRUE(errors.empty());
}

// 2 steps a line and one to find the end: 999 lines take 1,999 steps, 1,000 take 2,001 and are stopped even though
// the last step finished them; a loop is stopped in its first frame.
TEST_F(ActionTest, TheStepLimitStopsAScriptInItsFrame) {
    EXPECT_TRUE(Run(Codes(999, "ClearSession|sessionName=x")));
    EXPECT_TRUE(errors.empty());
    // Run gives true here as well; the logged error alone tells this script from the one with 999
    // lines.
    EXPECT_TRUE(Run(Codes(1000, "ClearSession|sessionName=x")));
    EXPECT_EQ(errors, (std::vector<std::string>{"Proc: script is not response"}));
    errors.clear();
    action().RunAction("loop", {"Goto|address=0"});
    // Started beside the endless loop and run in the same frame: stopping one script leaves the
    // other untouched.
    action().RunAction("other", {PostLine("Other")});
    Frame();
    EXPECT_FALSE(action().IsRun());
    EXPECT_EQ(errors, (std::vector<std::string>{"Proc: loop is not response"}));
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"Other"}));
}

// Each stops the script with the error naming the line that failed; nothing after it runs, and nothing hangs.
TEST_F(ActionTest, CommandErrorsStopTheScriptAtTheirLine) {
    // In turn: a session value that is not there, a missing parameter, two addresses that are no
    // numbers, a missing castType, and a call to a block that fails inside.
    const std::vector<std::string> failing = {
        "ReadSession|sessionName=Missing;castType=Number",
        "PostEvent|eventName=NoParams",
        "Goto|address=two",
        "Call|address=x",
        "Add",
        "Call|address=3",
    };
    for (const std::string& line : failing) {
        SCOPED_TRACE(line);
        errors.clear();
        EXPECT_TRUE(Run({PostLine("Before"), line, PostLine("After"), "{", "NotACommand", "}"}));
        // The names pile up over the loop, so the last one is checked: had the script gone on, it
        // would be "After".
        EXPECT_EQ(recorder.names.back(), "Before");
        ASSERT_FALSE(errors.empty());
        // The last error, since a failing line may log more than one; the line of the outer script
        // comes at the end.
        EXPECT_EQ(errors.back(), "Run proc: 'script' error at: 1-> " + line);
    }
    errors.clear();
    // A line that is no command at all is reported with its text and without a line number.
    EXPECT_TRUE(Run({"Nonsense here"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"Run proc: 'script' error! Nonsense here"}));
}

TEST_F(ActionTest, SessionCommandsReadWriteAndCast) {
    EXPECT_TRUE(Run({
        "WriteSession|sessionName=Choice;sessionValue=12;valueType=Number",              // 0
        "R=", "{", "ReadSession|sessionName=Choice;castType=String", "}",                // 1-4
        "WriteSessionValue|sessionName=Text;sessionValue=R",                             // 5
        "H=", "{", "HaveSession|sessionName=Gone", "}",                                  // 6-9
        "WriteSessionValue|sessionName=Has;sessionValue=H",                              // 10
        "Call|address=13",                                                               // 11
        "Goto|address=16",                                                               // 12
        "{", "WriteSession|sessionName=Called;sessionValue=true;valueType=Boolean", "}", // 13-15
        "ClearSession|sessionName=Gone",                                                 // 16
    }));
    EXPECT_TRUE(errors.empty());
    // any_cast throws unless the stored type matches exactly, so these lines check the types too:
    // Number is stored as int32_t and String as std::string.
    EXPECT_EQ(std::any_cast<int32_t>(Stored("Choice")), 12);
    EXPECT_EQ(std::any_cast<std::string>(Stored("Text")), "12");
    EXPECT_EQ(std::any_cast<bool>(Stored("Has")), false);
    EXPECT_EQ(std::any_cast<bool>(Stored("Called")), true);
}

TEST_F(ActionTest, UserContextIsReadAndTutorialStepsAreSavedOnce) {
    using Steps = std::shared_ptr<std::vector<std::string>>;
    Quillon::UserContext::Instance().GetOrCreate<int32_t>("Level", 3);
    EXPECT_EQ(Evaluate({"ReadUserContext|contextName=Level;castType=Number"}), act::Value(int32_t{3}));
    int raised = 0;
    // Subscribed after Level was made, so the count holds nothing but what the tutorial lines
    // cause.
    auto watch = Quillon::UserContext::Instance().Subscribe([&](const Quillon::Property&) { ++raised; });
    // The second Intro is already in the list and changes nothing. The third step is decoded
    // before it is saved, so Shop$Comma2 ends up as "Shop,2".
    EXPECT_TRUE(Run({"SaveTutorial|Key=Tutorial;Step=Intro", "SaveTutorial|Key=Tutorial;Step=Intro",
                     "SaveTutorial|Key=Tutorial;Step=Shop$Comma2"}));
    const Steps steps = Quillon::UserContext::Instance().Get("Tutorial")->Get<Steps>();
    EXPECT_EQ(*steps, (std::vector<std::string>{"Intro", "Shop,2"}));
    EXPECT_EQ(raised, 3); // made once, then raised for each new step
    EXPECT_TRUE(errors.empty());
}

TEST_F(ActionTest, TwoWaitsInARowEachEndOnTheirEventInLaterFrames) {
    action().RunAction("waiter", {"WaitEvent|eventName=X", "WaitEvent|eventName=Y", PostLine("Done")});
    // Two frames without any event: the script must still be waiting on its first line.
    Frame();
    Frame();
    EXPECT_TRUE(action().IsRun());
    // Y is posted before X on purpose. The second wait does not exist yet when Y arrives, and an
    // event that came earlier is not remembered for it.
    action().RunAction("poster", {PostLine("Y"), PostLine("X")});
    Frame(); // the poster runs; X ends the first wait, and Y came too early for the second
    Frame();
    Frame();
    EXPECT_TRUE(action().IsRun());
    // This Y arrives while the second wait is listening, so Done can follow.
    action().RunAction("poster", {PostLine("Y")});
    for (int i = 0; i < 4 && action().IsRun(); ++i)
        Frame();
    EXPECT_FALSE(action().IsRun());
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"Y", "X", "Y", "Done"}));
    EXPECT_TRUE(errors.empty());
}

// Dialogs need the view manager and its screen assets.
struct ActionDialogTest : fixture::ViewFixture {
    ActionDialogTest() {
        // A dialog line with an empty view= opens these two screens.
        Write("UI/Question/Question.xml", fixture::ScreenXml("Question", "", "Question"));
        Write("UI/Message/Message.xml", fixture::ScreenXml("Message", "", "Message"));
        Action::GetInstance();
        EventManager::Instance().RegisterEventReceiver(recorder);
        StartManager();
    }
    // Gives "" when the screen has no message bound; a message that is no text throws.
    std::string Shown(View& view) {
        const std::any* text = view.GetDataBindContext().GetDataContext()->Find("message");
        return text ? std::any_cast<std::string>(*text) : std::string();
    }
    Recorder recorder;
};

TEST_F(ActionDialogTest, AQuestionAnsweredYesRunsItsBlockThenGoesOn) {
    Action& action = Action::GetInstance();
    action.RunAction("ask", {"QuestionAction|msg=ASK_SURE;view=;yes=3;no=-1", PostLine("After"), "Goto|address=6", "{",
                             PostLine("Yes"), "}", PostLine("End")});
    Frame();
    auto* question = manager->GetCurrentViewAs<Question>(ViewLayerType::Top);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(Shown(*question), "ASK_SURE");
    // False while the question is open, and true again once it has been answered and the script is
    // over.
    EXPECT_FALSE(action.IsBlockEvent());
    // A frame without an answer: the script must not move past the question.
    Frame();
    EXPECT_TRUE(recorder.names.empty());
    question->Yes();
    for (int i = 0; i < 3 && action.IsRun(); ++i)
        Frame();
    EXPECT_FALSE(action.IsRun());
    EXPECT_TRUE(action.IsBlockEvent());
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"Yes", "After", "End"}));
}

TEST_F(ActionDialogTest, AMessageWithoutTextShowsTheSessionsAndEmptiesIt) {
    Action& action = Action::GetInstance();
    // Stands in for the text, because the msg of the script's line is empty.
    Session::GetInstance().SetSession("Message", std::string("NOTICE"));
    action.RunAction("tell", {"MessageAction|msg=;view=", PostLine("One"), PostLine("Two")});
    Frame();
    auto* message = manager->GetCurrentViewAs<Message>(ViewLayerType::Top);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(Shown(*message), "NOTICE");
    // Showing the text uses it up, but the entry stays as an empty string, so the cast still
    // works.
    EXPECT_EQ(std::any_cast<std::string>(Session::GetInstance().GetSession("Message")), "");
    message->OK();
    // Acknowledged, the script goes on in coroutine mode: a step a frame, two a line.
    Frame();
    Frame();
    // Two frames after OK nothing has been posted yet; the third brings One, and Two follows
    // within the next four.
    EXPECT_TRUE(recorder.names.empty());
    Frame();
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"One"}));
    for (int i = 0; i < 4 && action.IsRun(); ++i)
        Frame();
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"One", "Two"}));
    EXPECT_FALSE(action.IsRun());
}

TEST_F(ActionDialogTest, ViewActionsOpenAndCloseScreensAndBindDataSetsTheirValues) {
    Action& action = Action::GetInstance();
    // All three lines run in one frame, so the pushed screen must already be on its layer when
    // BindData looks for it there.
    action.RunAction("open", {"ViewAction|target=Topmost;action=Push;view=UI/A",
                              "BindData|bindKey=count;value=7;valueType=Number;view=Topmost",
                              "BindData|bindKey=title;value=Hi$Comma you;valueType=String;view=Topmost"});
    Frame();
    View* view = manager->GetCurrentView(ViewLayerType::Topmost);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetViewName(), "A");
    const DataContext* context = view->GetDataBindContext().GetDataContext();
    // The value has the type that valueType names, so 7 is an int32_t and not a text.
    EXPECT_EQ(std::any_cast<int32_t>(*context->Find("count")), 7);
    EXPECT_EQ(std::any_cast<std::string>(*context->Find("title")), "Hi, you");
    action.RunAction("close", {"ViewAction|target=Topmost;action=Pop"});
    Frame();
    EXPECT_EQ(manager->GetCurrentView(ViewLayerType::Topmost), nullptr);
}

TEST_F(ActionDialogTest, AMissingDialogAssetOrAClosedDialogIsAnError) {
    Action& action = Action::GetInstance();
    // The screen does not exist, so the script ends in its first frame instead of waiting for an
    // answer that cannot come.
    action.RunAction("ask", {"QuestionAction|msg=Q;view=UI/Nope/Nope;yes=-1;no=-1", PostLine("After")});
    Frame();
    EXPECT_FALSE(action.IsRun());
    action.RunAction("tell", {"MessageAction|msg=M;view=", PostLine("After")});
    Frame();
    // Closes the dialog without pressing its button; the waiting script has to notice and end.
    manager->PopView(ViewLayerType::Top);
    for (int i = 0; i < 3 && action.IsRun(); ++i)
        Frame();
    EXPECT_FALSE(action.IsRun());
    // A yes-block that fails ends the script rather than leaving it waiting.
    action.RunAction("ask", {"QuestionAction|msg=Q;view=;yes=2;no=-1", PostLine("After"), "{", "Bogus", "}"});
    Frame();
    auto* question = manager->GetCurrentViewAs<Question>(ViewLayerType::Top);
    ASSERT_NE(question, nullptr);
    question->Yes();
    for (int i = 0; i < 3 && action.IsRun(); ++i)
        Frame();
    EXPECT_FALSE(action.IsRun());
    // Also true after a block that failed, so a broken script does not leave it stuck at false.
    EXPECT_TRUE(action.IsBlockEvent());
    // None of the three scripts may reach its After line.
    EXPECT_TRUE(recorder.names.empty());
}

// Buttons that lean on the flow graph: one runs its view's script named after itself, one changes to the screen the
// graph names after it.
struct FlowButtonTest : fixture::ViewFixture {
    // Does not start a manager, because the test makes its own with a flow graph.
    FlowButtonTest() {
        Action::GetInstance();
        EventManager::Instance().RegisterEventReceiver(recorder);
    }
    Recorder recorder;
};

TEST_F(FlowButtonTest, AnActionButtonRunsItsViewsScriptAndAChangeButtonOpensTheScreenTheGraphNames) {
    // Hears the clicks themselves, apart from the events that scripts post, which go to the
    // recorder.
    struct Clicks : IEventReceiver {
        std::vector<std::string> heard;
        bool OnEvent(IEventSender*, UIEventType type, const std::string& name, const EventParams& params) override {
            if (type != UIEventType::ButtonClicked) return false;
            std::string entry = name;
            for (const std::string& p : params)
                entry += ":" + p;
            heard.push_back(entry);
            return false;
        }
    } clicks;
    EventManager::Instance().RegisterEventReceiver(clicks);
    // KeyData gives a button's name the path of a screen, and KeyList gives it the lines of a
    // script. Both belong to the view called Screen_Shop, the name of the screen written below.
    // Nothing is listed for Stay.
    Write("UI/Flow.json", R"({"views": [{"Name": "Screen_Shop", "Path": "UI/Shop",
                                         "KeyData": [{"Key": "Leave", "Value": "UI/B"}],
                                         "KeyList": [{"Key": "Buy", "Value": ["PostEvent|eventName=Bought;eventParam="]}]}]})");
    Write("UI/Shop.xml",
          fixture::ScreenXml("Screen_Shop",
                             R"(<Node name="Buy"><RectTransform/><Button/><ActionButton ButtonEventName="Tap"/></Node>
                                       <Node name="Leave"><RectTransform/><Button/><ChangeViewButton ButtonEventName="Go"/></Node>
                                       <Node name="Stay"><RectTransform/><Button/><ChangeViewButton ButtonEventName="Still"/></Node>)"));
    // The path goes without its extension, and it is set before the first frame runs.
    scene.CreateNode("ViewManager").AddComponent<ViewManager>().FlowData = "UI/Flow";
    Frame();
    manager = ViewManager::Instance();
    View* shop = manager->PushView("UI/Shop", ViewLayerType::Main);
    ASSERT_NE(shop, nullptr);
    Frame();

    // The graph is searched by the node's name, Buy, while ButtonEventName supplies the name of
    // the click event, Tap. The leading :: picks the Button of the global namespace.
    shop->GetNode().Find("Buy")->GetComponent<::Button>()->Press();
    EXPECT_EQ(clicks.heard, (std::vector<std::string>{"Tap:Screen_Shop"})) << "no parameters: its view's name";
    // The click was heard at once, but the script it started needs a frame to post Bought.
    Frame();
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"Bought"})) << "the view's script named after the button";

    shop->GetNode().Find("Stay")->GetComponent<::Button>()->Press();
    EXPECT_EQ(manager->GetCurrentView(ViewLayerType::Main), shop) << "no screen named for it: it only posts";
    shop->GetNode().Find("Leave")->GetComponent<::Button>()->Press();
    // The change buttons post their bare event name, while the action button adds the name of its
    // view.
    EXPECT_EQ(clicks.heard, (std::vector<std::string>{"Tap:Screen_Shop", "Still", "Go"}));
    // No frame has run since the press: the new screen is on the layer at once.
    EXPECT_EQ(manager->GetCurrentView(ViewLayerType::Main)->GetViewName(), "B");
}

} // namespace
