/*
 * Looks up a creator by the entry's module path and runs it, turning each way of ending up without
 * a view into ViewClassMissing, so callers of create never get a null pointer.
 */
#include "app/manager/ViewFactory.h"

#include "app/Runtime.h"

namespace qorble {

ViewClassMissing::ViewClassMissing(const std::string& vpath, const std::string& detail)
    : std::runtime_error(detail), vpath_(vpath) {}

namespace {
// Registration happens in the constructor, so the runtime's factory already knows the built-in
// classes when current first hands it out.
struct FactorySlot {
    ViewFactory factory;
    FactorySlot() { registerViewClasses(factory); }
};

std::string describe(const ViewEntryPtr& entry) {
    // The id is added only for entries that have a key; others are named by path alone.
    auto id = ViewConst::keyOf(entry);
    return "module \"" + entry->vpath + "\"" + (id ? " (" + *id + ")" : std::string());
}
}  // namespace

ViewFactory& ViewFactory::current() { return Runtime::current().slot<FactorySlot>().factory; }

void ViewFactory::registerClass(std::string vpath, Creator creator) {
    // A second registration for the same path replaces the first.
    creators_[std::move(vpath)] = std::move(creator);
}

bool ViewFactory::has(std::string_view vpath) const { return creators_.contains(vpath); }

std::shared_ptr<BaseUI> ViewFactory::create(const ViewEntryPtr& entry,
                                            const platform::Value& data) const {
    if (!entry) throw ViewClassMissing("", "no view entry to create a view from");
    auto it = creators_.find(entry->vpath);
    if (it == creators_.end())
        throw ViewClassMissing(entry->vpath, "no view class is built for " + describe(entry));
    auto view = it->second(entry, data);
    if (!view)
        throw ViewClassMissing(entry->vpath,
                               "the view class of " + describe(entry) + " made no view");
    return view;
}

}  // namespace qorble
