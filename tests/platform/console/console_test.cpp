/*
 * Reads, sets and calls members of components by text path, and checks the exact error texts when
 * that fails. Counter publishes its fields and operations through Reflect, and Console finds them
 * in the scene by type, by type and index, or by object name and type. The fixture puts one
 * Counter on Room and one on its child Shelf, so index 0 is first and index 1 is second.
 */
#include <gtest/gtest.h>

#include "platform/console/Console.h"
#include "platform/scene/TestEngine.h"

using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

// A component with an int, float, string and vector field, and operations that take a whole
// number, a float, nothing or raw text arguments.
class Counter : public Component {
    WUMPLE_COMPONENT(Counter)
public:
    int count = 0;
    float rate = 1.5f;
    std::string label = "a";
    Vec3 spot{1, 2, 3};
    void Add(int n) { count += n; }
    void Scale(float f) { rate *= f; }
    int Twice() const { return count * 2; }
    // Reflect registers this non-const front under the plain name Twice.
    int TwiceOp() { return Twice(); }
    void Reflect(Reflector& r) override {
        // The base adds its own fields, among them "enabled", which the tests read and set though
        // Counter does not list it.
        Component::Reflect(r);
        r.Field("count", count);
        r.Field("rate", rate);
        r.Field("label", label);
        r.Field("spot", spot);
        r.Op("Add", this, &Counter::Add);
        r.Op("Twice", this, &Counter::TwiceOp);
        r.Op("Scale", this, &Counter::Scale);
        // Written inline and reading its arguments unchecked, as the engine's own ones do.
        r.Op("Label", 2, [this](const OpArgs& a, std::string&) -> std::string {
            // Relies on the count of 2 given at registration being checked before the call; with
            // fewer arguments these reads would run past the end.
            label = a[0] + a[1];
            return {};
        });
    }
};

struct ConsoleTest : ::testing::Test {
    TestEngine t;
    Counter *first = nullptr, *second = nullptr;
    void SetUp() override {
        t.Build([&](Scene& s) {
            first = s.CreateObject("Room")->AddComponent<Counter>();
            // Room has to exist already, since Find looks it up as the parent.
            second = s.CreateObject("Shelf", s.Find("Room"))->AddComponent<Counter>();
        });
    }
    // Uses a new Console for each read. A failed read is reported as a test failure with the
    // console's message, and the text is returned as it stands.
    std::string Get(const std::string& path) {
        std::string v, err;
        EXPECT_TRUE(Console(t.scene()).Get(path, v, err)) << err;
        return v;
    }
};

TEST_F(ConsoleTest, TargetsByTypeIndexAndPath) {
    second->count = 7;
    EXPECT_EQ(Get("Counter.count"), "0");
    EXPECT_EQ(Get("Counter#0.count"), "0");
    EXPECT_EQ(Get("Counter#1.count"), "7");
    EXPECT_EQ(Get("Room/Shelf:Counter.count"), "7");
    EXPECT_EQ(Get("Counter.rate"), "1.5");
    EXPECT_EQ(Get("Counter.spot"), "1,2,3");
    EXPECT_EQ(Get("Counter.enabled"), "1");
}

// Two objects named alike (a store button and the piece it sells): the name reaches the first
// one that has the type asked for.
TEST_F(ConsoleTest, ANameReachesTheFirstObjectOfItWithTheType) {
    Counter* named = nullptr;
    t.Build([&](Scene& s) {
        // The first TV carries no Counter, so the search must go past it to the second.
        s.CreateObject("TV");
        named = s.CreateObject("TV")->AddComponent<Counter>();
    });
    named->count = 4;
    EXPECT_EQ(Get("TV:Counter.count"), "4");
    std::string v, err;
    // The name exists but not with this type, which gives a different message from an unknown
    // object.
    EXPECT_FALSE(Console(t.scene()).Get("TV:Wumple.count", v, err));
    EXPECT_EQ(err, "object 'TV' has no Wumple");
}

TEST_F(ConsoleTest, SetAndCallChangeTheComponent) {
    Console c(t.scene());
    std::string err, result;
    ASSERT_TRUE(c.Set("Counter#1.label", "hello there", err)) << err;
    EXPECT_EQ(second->label, "hello there");
    // Spaces after the commas are accepted.
    ASSERT_TRUE(c.Set("Counter.spot", "4, 5, 6", err)) << err;
    EXPECT_EQ(first->spot, (Vec3{4, 5, 6}));
    // Without an index the path means the first Counter, whose count goes from 0 to 5, so Twice
    // answers 10.
    ASSERT_TRUE(c.Call("Counter.Add", {"5"}, result, err)) << err;
    ASSERT_TRUE(c.Call("Counter.Twice", {}, result, err)) << err;
    EXPECT_EQ(result, "10");
    ASSERT_TRUE(c.Set("Counter.enabled", "0", err));
    EXPECT_FALSE(first->enabled());
}

TEST_F(ConsoleTest, BadNamesAndValuesAreReportedAndChangeNothing) {
    struct Case {
        std::string path, value, error;
    };
    // The cases fail at different stages: finding the type, index or object, finding the field,
    // reading the value, and splitting the path. "nan" is refused even though it is a
    // floating-point word.
    const Case cases[] = {
        {"Nothing.count", "1", "no component of type 'Nothing'"},
        {"Counter#5.count", "1", "no component 'Counter#5'"},
        {"Counter#x.count", "1", "bad index in 'Counter#x'"},
        {"Nowhere:Counter.count", "1", "no object 'Nowhere'"},
        {"Counter.missing", "1", "Counter has no field 'missing'"},
        {"Counter.count", "seven", "bad value 'seven' for count"},
        {"Counter.rate", "nan", "bad value 'nan' for rate"},
        {"Counter", "1", "expected Type.name, got 'Counter'"},
    };
    Console c(t.scene());
    for (const Case& k : cases) {
        std::string err;
        EXPECT_FALSE(c.Set(k.path, k.value, err)) << k.path;
        EXPECT_EQ(err, k.error) << k.path;
    }
    EXPECT_EQ(first->count, 0);
    EXPECT_EQ(first->rate, 1.5f);
}

TEST_F(ConsoleTest, WrongCallsAreErrorsThatChangeNothing) {
    struct Case {
        std::string path;
        std::vector<std::string> args;
        std::string error;
    };
    // 2147483648 is one more than a 32-bit int holds and 1e99 is beyond the float range, so both
    // must be refused rather than wrapped or turned into infinity. Too many arguments are as wrong
    // as too few.
    const Case cases[] = {
        {"Counter.Label", {}, "Counter.Label: expects 2 argument(s), got 0"},
        {"Counter.Label", {"a"}, "Counter.Label: expects 2 argument(s), got 1"},
        {"Counter.Label", {"a", "b", "c"}, "Counter.Label: expects 2 argument(s), got 3"},
        {"Counter.Add", {}, "Counter.Add: expects 1 argument(s), got 0"},
        {"Counter.Add", {"x"}, "Counter.Add: argument 1 expects a whole number, got 'x'"},
        {"Counter.Add", {"2147483648"}, "Counter.Add: argument 1 expects a whole number, got '2147483648'"},
        {"Counter.Scale", {"nan"}, "Counter.Scale: argument 1 expects a finite number, got 'nan'"},
        {"Counter.Scale", {"1e99"}, "Counter.Scale: argument 1 expects a finite number, got '1e99'"},
        {"Counter.Twice", {"1"}, "Counter.Twice: expects 0 argument(s), got 1"},
        {"Counter.Fly", {}, "Counter has no operation 'Fly'"},
    };
    Console c(t.scene());
    for (const Case& k : cases) {
        std::string err, result;
        EXPECT_FALSE(c.Call(k.path, k.args, result, err)) << k.path;
        EXPECT_EQ(err, k.error);
    }
    // Add, Scale and Label would each have changed one of these fields had a refused call got
    // through.
    EXPECT_EQ(first->count, 0);
    EXPECT_EQ(first->rate, 1.5f);
    EXPECT_EQ(first->label, "a");
}

TEST_F(ConsoleTest, OperationsOnATemplateAreRefusedItsFieldsStayOpen) {
    GameObject* mould = t.scene().CreateObject("Mould");
    auto* onTemplate = mould->AddComponent<Counter>();
    // The inactive object is still found by name and still takes up an index.
    mould->SetActive(false);
    mould->MarkTemplate();
    Console c(t.scene());
    std::string err, result;
    EXPECT_FALSE(c.Call("Mould:Counter.Add", {"1"}, result, err));
    EXPECT_EQ(err, "Counter on 'Mould' is a template");
    // Room and Shelf hold indexes 0 and 1, so the template's Counter is number 2 and the copy made
    // below is number 3.
    EXPECT_FALSE(c.Call("Counter#2.Add", {"1"}, result, err)) << "reached by type and index too";
    ASSERT_TRUE(c.Set("Mould:Counter.count", "4", err)) << err;
    EXPECT_EQ(Get("Mould:Counter.count"), "4");
    EXPECT_EQ(onTemplate->count, 4);
    // Its copies are ordinary objects.
    t.scene().Instantiate(*mould);
    EXPECT_TRUE(c.Call("Counter#3.Add", {"1"}, result, err)) << err;
}

}  // namespace
