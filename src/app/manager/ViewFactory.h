#pragma once

// Where a view entry's module path becomes a view class: a factory keyed by the path
// ("views/login/LoginView"). The built-in classes register in registerViewClasses (one line a
// class, next to the others); tests may register classes of their own in their runtime.
//
//   ViewFactory::current().registerClass<LoginView>("views/login/LoginView");
//   auto view = ViewFactory::current().create(ViewConst::LOGIN_VIEW(), data);

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/const/ViewConst.h"
#include "platform/Value.h"

namespace qorble {

class BaseUI;

// Raised when an entry is opened whose module has no view class (yet), or whose class made no
// view. The message names the module and, for a registered entry, its id.
class ViewClassMissing : public std::runtime_error {
  public:
    ViewClassMissing(const std::string& vpath, const std::string& detail);
    const std::string& vpath() const { return vpath_; }

  private:
    std::string vpath_;
};

class ViewFactory {
  public:
    using Creator = std::function<std::shared_ptr<BaseUI>(const ViewEntryPtr& entry,
                                                          const platform::Value& data)>;

    // The factory of the live runtime, with the built-in classes registered.
    static ViewFactory& current();

    // Registers (or replaces) the class of a module path. A creator can only make its view
    // through BaseUI::create, so whatever it makes comes wired.
    void registerClass(std::string vpath, Creator creator);
    // The class made through BaseUI::create (include its header, which brings BaseUI's).
    template <class View>
    void registerClass(std::string vpath) {
        registerClass(std::move(vpath), [](const ViewEntryPtr& entry, const platform::Value& data) {
            return std::shared_ptr<BaseUI>(View::template create<View>(entry, data));
        });
    }
    bool has(std::string_view vpath) const;

    // A new view of the entry's class with the entry and the data. Throws ViewClassMissing as
    // described above; what the class's constructor throws goes on to the caller.
    std::shared_ptr<BaseUI> create(const ViewEntryPtr& entry, const platform::Value& data) const;

  private:
    std::map<std::string, Creator, std::less<>> creators_;
};

// The view classes of the client, by module path.
void registerViewClasses(ViewFactory& factory);

}  // namespace qorble
