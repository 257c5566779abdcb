#pragma once

// A game object with declared attributes. Every set of an attribute, changed or not, raises the
// object's event "warrior_attribute_change" with the change record {objectID, attributeName,
// oldValue, newValue} and then calls the bound view's "agentRefresh" + attribute name with it,
// when the view has that method (a unit view has agentRefreshHP, ...).
//
//   class WarriorData : public DataContainer {
//       PLATFORM_METHODS(WarriorData)
//     public:
//       WarriorData() : DataContainer({{"HP", 0}, {"Anger", 0}, {"IsDead", false}}) {}
//   };
//   PLATFORM_DEFINE_METHODS(WarriorData, (DataContainer)) {
//       DataContainer::addAttributeAccessors(t, {"HP", "Anger", "IsDead"});  // getBaseHP,
//       setBaseHP, ...
//   }
//
// The accessors "getBase" + name and "setBase" + name (setBase takes the value and the extra
// data) are entries of the class's method table, made once per class and shared by all its
// objects; getBaseAttribute and setBaseAttribute reach every declared attribute directly.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/order/GameObject.h"

namespace qorble {

class DataContainer : public GameObject {
    PLATFORM_METHODS(DataContainer)
  public:
    // Attribute name and default value, in declaration order.
    using Declarations = std::vector<std::pair<std::string, platform::Value>>;

    // Sets each attribute to its default, in order (raising the change event).
    explicit DataContainer(Declarations declarations = {});

    // The value; for an undeclared attribute the default (and a debug line). A declared
    // attribute that holds nothing gives nothing.
    platform::Value getBaseAttribute(std::string_view attributeName,
                                     const platform::Value& defaultValue = {}) const;
    // Stores the value, raises the change event with the change record (the fields of a
    // non-empty extra record copied over it), then refreshes the bound view. An undeclared
    // attribute changes nothing.
    void setBaseAttribute(std::string_view attributeName, platform::Value value,
                          const platform::Value& extraData = {});
    bool hasAttribute(std::string_view attributeName) const;

    // setBaseAttribute for each pair in order, all with the same extra data.
    void refreshData(const Declarations& rData, const platform::Value& extraData = {});
    // The same from a list of {name, value} lists; other entries are skipped.
    void refreshData(const platform::Value& rData, const platform::Value& extraData = {});

    // The view is held weakly; getAgentView forgets it once it is gone or released.
    void setAgentView(const platform::ObjectPtr& view);
    platform::ObjectPtr getAgentView();

    static std::string getGetFuncName(std::string_view attributeName);
    static std::string getSetFuncName(std::string_view attributeName);
    static std::string getAttributeStr(std::string_view attributeName);
    platform::Value getAtrributeChangeData(std::string_view attributeName,
                                           const platform::Value& oldValue,
                                           const platform::Value& newValue) const;
    const Declarations& getDataContainer() const { return m_DataContainer; }

    // Releases every attribute value that is a client object, sets every attribute to nothing
    // (raising the change events), then the game object's release.
    void myRelease() override;

    // Adds "getBase" + name and "setBase" + name for each name to a class's method table.
    template <class Self>
    static void addAttributeAccessors(platform::MethodTable::Builder<Self>& t,
                                      std::initializer_list<std::string_view> names) {
        static_assert(std::is_base_of_v<DataContainer, Self>);
        for (std::string_view name : names) {
            t.addThunk(getGetFuncName(name), getterThunk(std::string(name)));
            t.addThunk(getSetFuncName(name), setterThunk(std::string(name)));
        }
    }

  private:
    struct Attribute {
        std::string name;
        platform::Value value;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    static platform::MethodTable::Thunk getterThunk(std::string name);
    static platform::MethodTable::Thunk setterThunk(std::string name);
    Attribute* find(std::string_view attributeName);
    const Attribute* find(std::string_view attributeName) const;

    Declarations m_DataContainer;
    std::vector<Attribute> attributes_;
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> index_;
    std::weak_ptr<platform::Object> m_AgentView;
};

}  // namespace qorble
