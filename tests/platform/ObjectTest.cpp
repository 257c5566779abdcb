/*
 * Checks that methods can be called by name through per-class method tables, and that objects can
 * be found by id through a registry. Three small classes form a diamond over Object, and each
 * registers its methods in a table that names its bases. The first tests look names up through
 * those tables, covering overrides, clashes between bases and missing names. The last one follows
 * a single object through shared pointers, a Value and the registry until its last owner is gone.
 */
#include "platform/Object.h"

#include <gtest/gtest.h>

#include "platform/ObjectRegistry.h"

namespace platform {
namespace {

// A stand-in for an engine node and a client object, and a class that is both, as a view is.
class FakeNode : public virtual Object {
    PLATFORM_METHODS(FakeNode)
public:
    std::vector<std::string> log;
    void onEnter() { log.push_back("node enter"); }
    Value describe(const Args&) { return Value("node"); }
};

// Object is a virtual base here and in FakeNode, so a FakeView contains a single Object. With two,
// converting a FakeView pointer to Object* would be ambiguous and the lookups below would not
// compile.
class FakeClientObject : public virtual Object {
    PLATFORM_METHODS(FakeClientObject)
public:
    explicit FakeClientObject(std::int64_t id = 0) : id(id) {}
    std::int64_t id;
    Value describe(const Args&) { return Value("client"); }
    // Virtual, unlike describe: the table holds a pointer to this member, and a call through it
    // reaches the override of the object's real class.
    virtual Value eventRun(const Args& args) { return Value("base run " + args.at(0).toText()); }
    Value getId() const { return Value(id); }
};

// Inherits a describe from both bases, so the plain call view.describe(...) would be ambiguous; by
// name, the table settles it.
class FakeView : public FakeNode, public FakeClientObject {
    PLATFORM_METHODS(FakeView)
public:
    explicit FakeView(std::int64_t id) : FakeClientObject(id) {}
    // Not registered in FakeView's own table; it is reached through the entry of FakeClientObject.
    Value eventRun(const Args& args) override { return Value("view run " + args.at(0).toText()); }
    void OnClick_ui_btn_close(const Args&) { ++clicks; }
    int clicks = 0;
};

PLATFORM_DEFINE_METHODS(FakeNode, (Object)) {
    t.add("onEnter", &FakeNode::onEnter);
    t.add("describe", &FakeNode::describe);
}

PLATFORM_DEFINE_METHODS(FakeClientObject, (Object)) {
    t.add("describe", &FakeClientObject::describe);
    t.add("eventRun", &FakeClientObject::eventRun);
    t.add("getId", &FakeClientObject::getId);
}

// The order of the bases matters: FakeNode comes first, so its describe is the one found.
PLATFORM_DEFINE_METHODS(FakeView, (FakeNode, FakeClientObject)) {
    t.add("OnClick_ui_btn_close", &FakeView::OnClick_ui_btn_close);
}

TEST(MethodTable, LookupWithInheritanceOverridesAndMissingNames) {
    auto view = std::make_shared<FakeView>(7);
    auto client = std::make_shared<FakeClientObject>(3);
    struct Case {
        Object* object;
        const char* name;
        bool has;
    };
    const Case cases[] = {
        {view.get(), "onEnter", true},             // from the first base
        {view.get(), "getId", true},               // from the second base
        {view.get(), "OnClick_ui_btn_close", true},
        {client.get(), "OnClick_ui_btn_close", false},  // derived names do not leak upward
        {view.get(), "onenter", false},            // exact names only
        {view.get(), "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.object->hasMethod(c.name), c.has) << c.name;

    EXPECT_EQ(view->callMethod("eventRun", {Value(1)}).asText(), "view run 1") << "virtual override wins";
    EXPECT_EQ(client->callMethod("eventRun", {Value(1)}).asText(), "base run 1");
    EXPECT_EQ(view->callMethod("describe").asText(), "node") << "the earlier base wins a clash";
    EXPECT_EQ(view->callMethod("getId").asInt(), 7);
    view->callMethod("OnClick_ui_btn_close");
    EXPECT_EQ(view->clicks, 1);
    view->callMethod("onEnter");
    EXPECT_EQ(view->log.size(), 1u);
    EXPECT_THROW(view->callMethod("eventMissing"), MethodNotFound);
    // The same missing name gives an empty result here, where callMethod throws.
    EXPECT_FALSE(view->tryCallMethod("eventMissing").has_value());
    EXPECT_EQ(view->className(), "FakeView");
}

TEST(MethodTable, TablesArePerClassNotPerObject) {
    auto a = std::make_shared<FakeView>(1);
    auto b = std::make_shared<FakeView>(2);
    // Compares addresses, not contents: two objects of one class must share the very same table.
    EXPECT_EQ(&a->methodTable(), &b->methodTable());
}

TEST(ObjectRegistry, ResolvesNodesClientObjectsAndViewsUntilTheLastOwnerLetsGo) {
    ObjectRegistry registry;
    auto view = std::make_shared<FakeView>(10);
    registry.add(10, view);
    // A view travels in a Value as an object and comes back as either of its roles.
    Value carried(view);
    // The role pointers differ in type and may differ in address within the view, so the expected
    // one is made by casting.
    EXPECT_EQ(carried.asObjectOf<FakeNode>().get(), static_cast<FakeNode*>(view.get()));
    EXPECT_EQ(carried.asObjectOf<FakeClientObject>()->id, 10);
    EXPECT_EQ(registry.findAs<FakeView>(10), view);

    // Watches the object without owning it, so it does not delay the destruction checked below.
    std::weak_ptr<FakeView> weak = view;
    view.reset();
    EXPECT_NE(registry.find(10), nullptr) << "the Value still owns it";
    carried = Value();
    // The registry does not keep objects alive: once the last owner lets go, the id finds nothing.
    // The dead entry itself stays until purgeExpired removes and counts it.
    EXPECT_EQ(registry.find(10), nullptr);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(registry.purgeExpired(), 1u);
    EXPECT_EQ(registry.find(99), nullptr);
}

}  // namespace
}  // namespace platform
