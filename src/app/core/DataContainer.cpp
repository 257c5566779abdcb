/*
 * Keeps named values in declaration order and reports each write to listeners and to one view. The
 * constructor builds attributes_ and the name index; after that the set of names is fixed.
 * setBaseAttribute is the common write path: it stores, builds the change record, dispatches it
 * and then calls the view. The constructor, both refreshData forms, the setter thunks and
 * myRelease go through it, so the final emptying is reported like other changes.
 */
#include "app/core/DataContainer.h"

#include "app/Config.h"
#include "app/utils/Misc.h"

namespace qorble {

using platform::Args;
using platform::Value;

PLATFORM_DEFINE_METHODS(DataContainer, (GameObject)) {}

namespace {
void logUndeclared(const DataContainer& self, std::string_view attributeName) {
    if (debugEnabled())
        Misc::print(PRINT_ERROR,
                    self.getPrintTitle() + "未初始化属性=" + std::string(attributeName));
}
}  // namespace

DataContainer::DataContainer(Declarations declarations) : m_DataContainer(std::move(declarations)) {
    for (const auto& [name, value] : m_DataContainer) {
        // A name declared twice keeps its first slot and takes the last default: {"HP", 0}, {"HP",
        // 5} gives one attribute, set to 0 and then to 5.
        if (!index_.count(name)) {
            index_.emplace(name, attributes_.size());
            attributes_.push_back({name, Value()});
        }
        setBaseAttribute(name, value);
    }
}

DataContainer::Attribute* DataContainer::find(std::string_view attributeName) {
    auto it = index_.find(attributeName);
    return it == index_.end() ? nullptr : &attributes_[it->second];
}

const DataContainer::Attribute* DataContainer::find(std::string_view attributeName) const {
    auto it = index_.find(attributeName);
    return it == index_.end() ? nullptr : &attributes_[it->second];
}

bool DataContainer::hasAttribute(std::string_view attributeName) const {
    return find(attributeName) != nullptr;
}

Value DataContainer::getBaseAttribute(std::string_view attributeName,
                                      const Value& defaultValue) const {
    if (const Attribute* attribute = find(attributeName)) return attribute->value;
    logUndeclared(*this, attributeName);
    return defaultValue;
}

void DataContainer::setBaseAttribute(std::string_view attributeName, Value value,
                                     const Value& extraData) {
    Attribute* attribute = find(attributeName);
    if (attribute == nullptr) {
        logUndeclared(*this, attributeName);
        return;
    }
    const std::string name = attribute->name;  // listeners may change the container
    const Value oldValue = std::exchange(attribute->value, std::move(value));
    const Value newValue = attribute->value;
    Value change = getAtrributeChangeData(name, oldValue, newValue);
    // Extra fields win over standard ones of the same name, in the record alone: HP set from 100
    // to 80 with extra {oldValue: 90} reports 90 to 80, though 100 was held.
    if (extraData.isTable() && !extraData.asTable()->empty())
        for (const auto& [key, field] : extraData.asTable()->entries()) change.set(key, field);
    // A listener may drop the last outside reference to this object, and the view is still read
    // after the dispatch. lock() gives null where no shared_ptr owns the object yet, as in the
    // constructor, where shared_from_this() would throw.
    auto keepAlive = weak_from_this().lock();
    dispatchEvent("warrior_attribute_change", {change});
    if (auto view = getAgentView()) view->tryCallMethod("agentRefresh" + name, {change});
}

void DataContainer::refreshData(const Declarations& rData, const Value& extraData) {
    for (const auto& [name, value] : rData) setBaseAttribute(name, value, extraData);
}

void DataContainer::refreshData(const Value& rData, const Value& extraData) {
    if (!rData.isTable()) return;
    // Each entry is itself a list read at positions 1 and 2: {{"HP", 80}, {"Anger", 5}} sets HP
    // and then Anger.
    for (const auto& [key, pair] : rData.asTable()->entries()) {
        const Value name = pair.get(1);
        if (name.isText()) setBaseAttribute(name.asText(), pair.get(2), extraData);
    }
}

void DataContainer::setAgentView(const platform::ObjectPtr& view) { m_AgentView = view; }

platform::ObjectPtr DataContainer::getAgentView() {
    auto view = m_AgentView.lock();
    auto* object = dynamic_cast<ClientObjectID*>(view.get());
    // The cast gives null for a view that is gone and for one that is not a ClientObjectID, so
    // both are forgotten along with a released one.
    if (object != nullptr && !object->isRelease()) return view;
    m_AgentView.reset();
    return nullptr;
}

std::string DataContainer::getGetFuncName(std::string_view attributeName) {
    return "getBase" + std::string(attributeName);
}

std::string DataContainer::getSetFuncName(std::string_view attributeName) {
    return "setBase" + std::string(attributeName);
}

std::string DataContainer::getAttributeStr(std::string_view attributeName) {
    return "__" + std::string(attributeName);
}

Value DataContainer::getAtrributeChangeData(std::string_view attributeName, const Value& oldValue,
                                            const Value& newValue) const {
    // Every change has these fields in this order: the records share one key list and each
    // comes in one block (a unit's start sets dozens of attributes).
    static const platform::SharedKey objectID("objectID"), name("attributeName"),
        oldKey("oldValue"), newKey("newValue");
    // One builder per thread serves nested sets too, since no listener runs between the first add
    // and buildValue().
    thread_local platform::RecordBuilder builder;
    builder.add(objectID, Value(getObjectID()));
    builder.add(name, Value(attributeName));
    builder.add(oldKey, oldValue);
    builder.add(newKey, newValue);
    return builder.buildValue();
}

void DataContainer::myRelease() {
    if (isRelease()) return;
    auto keepAlive = weak_from_this().lock();
    // Runs before the base release, so that the change events can still find their listeners: an
    // HP of 80 is reported as going from 80 to nothing.
    for (std::size_t i = 0; i < attributes_.size(); ++i) {
        const Value held = attributes_[i].value;
        if (auto* object = dynamic_cast<ClientObjectID*>(held.asObject().get()))
            object->myRelease();
        setBaseAttribute(attributes_[i].name, Value());
    }
    GameObject::myRelease();
}

platform::MethodTable::Thunk DataContainer::getterThunk(std::string name) {
    // The closure owns its copy of the name, as the method table outlives the call that filled it.
    return [name = std::move(name)](platform::Object& self, const Args&) {
        return dynamic_cast<DataContainer&>(self).getBaseAttribute(name);
    };
}

platform::MethodTable::Thunk DataContainer::setterThunk(std::string name) {
    return [name = std::move(name)](platform::Object& self, const Args& args) {
        dynamic_cast<DataContainer&>(self).setBaseAttribute(name, args.empty() ? Value() : args[0],
                                                            args.size() > 1 ? args[1] : Value());
        return Value();
    };
}

}  // namespace qorble
