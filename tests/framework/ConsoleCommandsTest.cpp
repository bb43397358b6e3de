/*
 * Feeds text lines to ConsoleCommands and checks how a line is split into items and how those
 * items are matched to a reflected method, converted and passed to it. RegisterCalc describes the
 * test classes to the reflection registry, and SetUpTestSuite then offers one shared Calc as
 * command provider, so the description must come first. The command table belongs to the class and
 * not to a test, so commands that one test adds stay for those after it. A line that cannot be run
 * answers with a text starting with "ERROR:", while an instance of the wrong type throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "framework/ConsoleCommands.h"

using namespace GFramework;

namespace {

// The values leave a gap, so conversion by name (Angry gives 5) can be told from conversion by
// position (which would give 1). A number that names no member, such as 3, is accepted too.
ENGINE_ENUM(Mood, int, Calm = 0, Angry = 5)

struct CalcBase {
    virtual ~CalcBase() = default;
    std::string Hello() const { return "hello from " + who; }
    std::string who = "base";
};

// The target of the commands. Its methods cover different parameter types, and their results show
// which overload ran and what it was given.
struct Calc : CalcBase {
    // Counts runs of Add and Nothing, which lets a test see whether a command was executed or
    // merely found.
    int calls = 0;
    int Add(int a, int b) { return ++calls, a + b; }
    std::string Concat(std::string a, std::string b) { return a + "+" + b; }
    std::string Echo(std::string s) { return s; }
    float Length(engine::Vector2 v) { return v.magnitude(); }
    // Returns the element count. The console has no conversion to a list of ints, so "sum (1 2)"
    // is refused before this body could run.
    int Sum(std::vector<int> v) { return static_cast<int>(v.size()); }
    std::string Join(std::vector<std::string> parts) {
        std::string out;
        for (const auto& p : parts)
            out += "<" + p + ">";
        return out;
    }
    int MoodValue(Mood m) { return static_cast<int>(m); }
    bool Not(bool b) { return !b; }
    void Nothing() { ++calls; }
    static std::string Shout(std::string s) { return s + "!"; }
    int Letter(char c) { return c; }
};

// Registered but unrelated to Calc, so it serves as an instance on which Calc's commands cannot
// run.
struct Other {};

// The flag makes repeated calls harmless: the methods are chained on once per process.
void RegisterCalc() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Reflect<CalcBase>("CalcBase").Method("Hello", &CalcBase::Hello).Describe("Greets");
    // Params and Describe apply to the method named just before them. Add is registered twice, and
    // the int version has to win whenever both fit: "add 2 3" must give 5 and not "2+3". Hello
    // comes in through the base class.
    engine::Reflect<Calc>("Calc")
        .Base<CalcBase>()
        .Method("Add", &Calc::Add)
        .Params({"a", "b"})
        .Describe("Adds two numbers", "Both are whole numbers")
        .Method("Add", &Calc::Concat)
        .Params({"left", "right"})
        .Describe("Joins two texts")
        .Method("Echo", &Calc::Echo)
        .Method("Length", &Calc::Length)
        .Method("Sum", &Calc::Sum)
        .Method("Join", &Calc::Join)
        .Method("MoodValue", &Calc::MoodValue)
        .Method("Not", &Calc::Not)
        .Method("Nothing", &Calc::Nothing)
        .StaticMethod("Shout", &Calc::Shout)
        .Params({"text"});
    engine::Reflect<Other>("Other");
}

class ConsoleCommandsTest : public ::testing::Test {
  protected:
    // Runs once for the whole suite. Adding the provider before each test would pile up overloads,
    // and the counts checked at the end of the warnings test would no longer hold.
    static void SetUpTestSuite() {
        RegisterCalc();
        calc = std::make_shared<Calc>();
        ConsoleCommands::AddCommandProvider(CommandTarget::Of(calc));
    }
    // Shared by the tests, so its call counter keeps growing; compare it with an earlier reading
    // and not with a fixed number.
    static inline std::shared_ptr<Calc> calc;
};

// Writes an item so that its kind stays visible: texts in single quotes, nested commands in square
// brackets, lists in parentheses with their items described in turn.
std::string Describe(const ConsoleItem& item) {
    if (item.IsText()) return "'" + item.Text() + "'";
    if (item.IsCommand()) return "[" + item.Command().command + "]";
    std::string out = "(";
    // A length above 1 means that something already follows the opening parenthesis, so a space is
    // due.
    for (const auto& i : item.List())
        out += (out.size() > 1 ? " " : "") + Describe(i);
    return out + ")";
}

std::string Split(const std::string& line) {
    std::string out;
    for (const auto& item : ConsoleCommands::SplitParams(line))
        out += (out.empty() ? "" : " ") + Describe(item);
    return out;
}

}  // namespace

// An opening quote, bracket or parenthesis with no partner stays an ordinary character of its
// word. A nested command ends at the partner of its own opening sign, whatever other signs stand
// between: "[a {b] c}" gives the command "a {b" and the word "c}". Lists do not nest, so "((1 2)
// 3)" closes at the first ")" and yields '(1' and '2', with '3)' as a separate word.
TEST_F(ConsoleCommandsTest, SplitsLinesIntoItems) {
    struct Case {
        const char* line;
        const char* items;
    } const cases[] = {
        {"   ", ""},
        {"cmd a  b", "'cmd' 'a' 'b'"},
        {"cmd\ta b", "'cmd\ta' 'b'"},  // only a space separates words
        {R"(say "a \"b\" c" d)", R"('say' 'a "b" c' 'd')"},
        {R"(say "open ended)", R"('say' '"open' 'ended')"},
        {R"(say "a\b")", R"('say' 'a\b')"},
        {"x [inner  cmd ] y", "'x' [inner  cmd] 'y'"},
        {"x {a {b} c} y", "'x' [a {b} c] 'y'"},
        {"x [a {b] c}", "'x' [a {b] 'c}'"},
        {"x [never closed", "'x' '[never' 'closed'"},
        {"x (1 2) 3", "'x' ('1' '2') '3'"},
        {"x ((1 2) 3)", "'x' ('(1' '2') '3)'"},
        {"x (a [b] c)", "'x' ('a' [b] 'c')"},
        {"x (open", "'x' '(open'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(c.line), c.items) << c.line;
}

// Command names ignore case, and an overload is taken when its parameters can be converted. A list
// can fill several parameters, so "add (1 2)" gives 3, and so does "add (1 2) 3", where the last
// number does not count. A vector wants a list: "length (3 4)" is the root of 9 + 16, which is 5,
// while "length 3 4" is refused. A failing nested command replaces the whole result with its own
// error.
TEST_F(ConsoleCommandsTest, RunsCommandsAndConvertsParameters) {
    struct Case {
        const char* line;
        const char* result;
    } const cases[] = {
        {"", ""},
        {"  ", ""},
        {"add 2 3", "5"},
        {"ADD 2 3", "5"},
        {"Add two three", "two+three"},
        {"add (1 2)", "3"},
        {"add (1 2) 3", "3"},
        {"add 99999999999 1", "99999999999+1"},  // too big for an int: the text overload takes it
        {"echo [add 20 22]", "42"},
        {"echo {echo [add 1 1]}", "2"},
        {R"(echo "a \"quoted\" word")", R"(a "quoted" word)"},
        {"length (3 4)", "5"},
        {"join (a b c)", "<a><b><c>"},
        {"join (a b [c])",  // a nested command inside a list stays a command, not a text
         "ERROR: Could not find matching parameter list for command \"join\" with parameters [(a b "
         "[c])]."},
        {"moodvalue Angry", "5"},
        {"moodvalue 3", "3"},
        {"not TRUE", "False"},
        {"nothing", ""},
        {"hello", "hello from base"},
        {"shout hi", "hi!"},
        {"calc.shout hey", "hey!"},
        {"CALC.Shout hey", "hey!"},
        {"add 1 2 3",
         "ERROR: Could not find matching parameter list for command \"add\" with parameters [1 2 "
         "3]."},
        {"add (1 2 3)",
         "ERROR: Could not find matching parameter list for command \"add\" with parameters [(1 2 "
         "3)]."},
        {"length 3 4",
         "ERROR: Could not find matching parameter list for command \"length\" with parameters [3 "
         "4]."},
        {"sum (1 2)",
         "ERROR: Could not find matching parameter list for command \"sum\" with parameters [(1 "
         "2)]."},
        {"moodvalue Happy",
         "ERROR: Could not find matching parameter list for command \"moodvalue\" with parameters "
         "[Happy]."},
        {"nosuch 1", "ERROR: Unknown command \"nosuch\""},
        {"calc.nosuch", "ERROR: Unknown command \"calc.nosuch\""},
        {"a.calc.shout x", "ERROR: Unknown command \"a.calc.shout\""},
        {"(1 2)", "ERROR: Unknown command \"(1 2)\""},
        {"echo [nosuch]", "ERROR: Unknown command \"nosuch\""},
    };
    // Streaming the line names the failing case, since the cases share this one expectation.
    for (const auto& c : cases)
        EXPECT_EQ(ConsoleCommands::ExecuteCommand(c.line), c.result) << c.line;
}

// The method is found through the shared Calc but runs on the instance handed in. An instance of
// an unrelated type throws and does not answer with an error text.
TEST_F(ConsoleCommandsTest, GivenInstanceReplacesTheBoundOne) {
    auto mine = std::make_shared<Calc>();
    mine->who = "mine";
    EXPECT_EQ(ConsoleCommands::ExecuteCommand("hello", CommandTarget::Of(mine)), "hello from mine");
    auto other = std::make_shared<Other>();
    EXPECT_THROW(ConsoleCommands::ExecuteCommand("hello", CommandTarget::Of(other)),
                 std::invalid_argument);
}

TEST_F(ConsoleCommandsTest, FindCommandRunsOnlyNestedCommands) {
    const int before = calc->calls;
    // The nested command has to run because its result, 2, is needed as a parameter before an
    // overload can be chosen for "add 2 5".
    auto found = ConsoleCommands::FindCommand("add [add 1 1] 5");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->methodInfo.name, "Add");
    EXPECT_EQ(found->declaration(), "Add (int a, int b)");
    EXPECT_EQ(calc->calls, before + 1);  // the nested one ran, the outer one did not

    // A failed lookup returns nothing and reports its reason in the log, so the capture must be
    // open before the call.
    engine::LogCapture log;
    EXPECT_FALSE(ConsoleCommands::FindCommand("nosuch").has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Unknown command \"nosuch\""));
}

// Overloads appear in registration order with a blank line between them, framed by two rules of 89
// dashes. The name is matched without regard to case, and a method without a second description
// gets no line for it.
TEST_F(ConsoleCommandsTest, HelpTexts) {
    const std::string rule(89, '-');
    EXPECT_EQ(ConsoleCommands::GetCommandHelp("ADD"), rule +
                                                          "\n"
                                                          "> Add (int a, int b)\n"
                                                          "> Adds two numbers\n"
                                                          "> Both are whole numbers\n"
                                                          "\n"
                                                          "> Add (string left, string right)\n"
                                                          "> Joins two texts\n" +
                                                          rule + "\n");
    EXPECT_EQ(ConsoleCommands::GetCommandHelp("Nope"), "Command \"Nope\" not found.");

    const std::string all = ConsoleCommands::GetAllCommandHelps();
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(
        all.rfind(rule + "\n> Add (int a, int b)\n> Adds two numbers\n\n> Add (string left", 0),
        0u);
    // A method without description still gets its "> " line, and one without parameters prints
    // "()" with no space before it.
    EXPECT_NE(all.find("\n\n> Nothing()\n> \n"), std::string::npos);
    EXPECT_NE(all.find("> Shout (string text)\n"), std::string::npos);

    // An entry holds the overloads of one name. Comparing neighbours is enough to show that the
    // names are sorted.
    const auto lists = ConsoleCommands::GetAllCommands();
    for (std::size_t i = 1; i < lists.size(); ++i)
        EXPECT_LE(lists[i - 1].front().methodInfo.name, lists[i].front().methodInfo.name);
}

TEST_F(ConsoleCommandsTest, WarnsOfParametersWithNoConversion) {
    // Registered under names of its own, because the command table is shared and a plain "Sum"
    // would add an overload to Calc's command.
    struct Odd {
        int Letter(char c) { return c; }
        int Sum(std::vector<int> v) { return static_cast<int>(v.size()); }
    };
    engine::Reflect<Odd>("Odd").Method("OddLetter", &Odd::Letter).Method("OddSum", &Odd::Sum);
    // The warning is written while the provider is being added, so the capture has to exist by
    // then.
    engine::LogCapture log;
    ConsoleCommands::AddCommandProvider(CommandTarget::Of(std::make_shared<Odd>()));
    const auto warnings = log.Messages(engine::LogLevel::Warning);
    // One message lists the methods concerned. OddSum is not among them, although the console
    // cannot convert a list of ints either.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "WARNING!\n\nThe following console methods contain parameters with no supported "
              "conversion:\n\n"
              "OddLetter\n");
    EXPECT_NE(ConsoleCommands::GetCommand("oddletter"), nullptr);  // registered all the same

    // Static only: the type-only form binds nothing and takes no instance operations.
    const std::size_t before = ConsoleCommands::GetCommand("shout")->size();
    ConsoleCommands::AddCommandProvider(std::type_index(typeid(Calc)));
    EXPECT_EQ(ConsoleCommands::GetCommand("shout")->size(), before + 1);
    EXPECT_EQ(ConsoleCommands::GetCommand("echo")->size(), 1u);
}

TEST_F(ConsoleCommandsTest, DeepNestingIsRefused) {
    std::string line = "echo x";
    // Wraps the line a hundred times, giving "echo [echo [... echo x]]". The test does not pin the
    // exact limit, just that this depth ends in an error text.
    for (int i = 0; i < 100; ++i)
        line = "echo [" + line + "]";
    EXPECT_EQ(ConsoleCommands::ExecuteCommand(line), "ERROR: Commands nest too deeply");
}
