/*
 * Builds objects from JSON templates and checks both the copies and the error messages. Counter
 * describes its fields and one operation by name, which lets a template set them and bind events
 * to them. The first test proves that copies share no state with each other or with the template,
 * the second that a bad template fails with a message naming the place.
 */
#include "engine/fields/Fields.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

// Sweet is 5 but second in the list, so a reader that took the position for the value would be
// caught.
enum class Flavour { Plain, Sweet = 5 };

class Counter : public Component {
public:
    int count = 0;
    Flavour flavour = Flavour::Plain;
    Ref<Object> lamp;
    Event onPress;

    void Describe(Fields& f) override {
        f.Add("count", count);
        f.Add("flavour", flavour);
        // Unlike the fields given to Add, this one must be set, or making the template fails.
        f.Require("lamp", lamp);
        f.Add("onPress", onPress);
        f.Operation("Increase", this, &Counter::Increase);
    }

    void Increase(int amount) { count += amount; }
};
VX_REGISTER(Counter);

using TemplateTest = EngineTest;

TEST_F(TemplateTest, EachCopyHasItsOwnReferencesAndBindings) {
    const Template<Counter> original(MakeTemplate(R"({
        "Counter": {"count": 1, "flavour": "Sweet", "lamp": "Lamp", "onPress": [
            {"call": "Increase", "arg": 2}, {"target": "Lamp", "call": "SetActive", "arg": false}]},
        "children": [{"name": "Stand", "children": [{"name": "Lamp"}]}]})"));
    Counter& pressed = original.Instantiate();
    Counter& untouched = original.Instantiate();

    // Runs both bindings: count goes from 1 to 3 and the lamp of this copy goes out. The other
    // copy and the template stay as they were.
    pressed.onPress.Raise();

    EXPECT_EQ(pressed.count, 3);
    EXPECT_EQ(pressed.flavour, Flavour::Sweet);
    EXPECT_EQ(pressed.lamp, pressed.GetObject().Find("Stand/Lamp"));
    EXPECT_FALSE(pressed.lamp->IsActive());
    EXPECT_EQ(untouched.count, 1);
    EXPECT_TRUE(untouched.lamp->IsActive());
    EXPECT_EQ(original->count, 1);
}

TEST_F(TemplateTest, AMistakeNamesItsPlaceAndCause) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Countr": {})", "Top: unknown component 'Countr'"},
        {R"("colour": 1)", "Top: unknown field 'colour'"},
        {R"("Counter": {})", "Top: Counter: the required field 'lamp' is not set"},
        {R"("Counter": {"lamp": ".", "cont": 1})", "unknown field 'cont'"},
        {R"("Counter": {"lamp": ".", "count": "two"})", "count: expected a whole number"},
        {R"("Counter": {"lamp": ".", "flavour": "Sour"})", "is none of Plain, Sweet"},
        {R"("Counter": {"lamp": "Moon"})", "lamp: no object 'Moon'"},
        {R"("Counter": {"lamp": "A"}, "children": [{"name": "A"}, {"name": "A"}])", "'A' could be"},
        {R"("Counter": {"lamp": ".", "onPress": "Explode"})", "has the operation 'Explode'"},
        {R"("Counter": {"lamp": ".", "onPress": "Increase"})", "takes one argument"},
    };
    for (const auto& [members, cause] : cases) {
        // Doubled braces are plain ones to fmt, so the first case becomes {"name": "Top",
        // "Countr": {}}.
        const std::string json = fmt::format(R"({{"name": "Top", {}}})", members);
        EXPECT_THAT([&] { MakeTemplate(json); }, FailsWith(cause));
    }
}

}  // namespace
}  // namespace vx
