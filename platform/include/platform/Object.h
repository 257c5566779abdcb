#pragma once

// The root of everything that can travel in a Value as an object: engine nodes, client
// objects and views (which are both). Ownership is std::shared_ptr; Object is a virtual base
// so that a class deriving from both a node and a client object holds one root.
//
// Names are data: each class has one static method table (exact name -> member function taking
// the dynamic arguments), inherited from its bases and overridable, at no cost per object.
//
//   class Hero : public platform::Node {
//       PLATFORM_METHODS(Hero)
//   public:
//       platform::Value eventRun(const platform::Args& args);
//   };
//   // Hero.cpp, next to the class:
//   PLATFORM_DEFINE_METHODS(Hero, (platform::Node)) {
//       t.add("eventRun", &Hero::eventRun);
//   }

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/Value.h"

namespace platform {

class Object;

// Raised when a method is called by a name the object's class does not have.
class MethodNotFound : public std::runtime_error {
public:
    MethodNotFound(std::string_view className, std::string_view method);
};

class MethodTable {
public:
    using Thunk = std::function<Value(Object& self, const Args& args)>;

    // Bases are searched in the order given; a name defined by an earlier base wins over a later
    // one, and the class's own names win over every base.
    MethodTable(std::string className, const std::vector<const MethodTable*>& bases);

    const std::string& className() const { return className_; }
    // Nothing when the name is unknown.
    const Thunk* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;

    // Registers a member function of C (or of one of its bases) under an exact name. Accepted
    // shapes: Value f(const Args&), void f(const Args&), Value f(), void f(), const or not.
    template <class C, class M>
    void add(std::string name, M C::*method);
    void addThunk(std::string name, Thunk thunk);

    template <class Self>
    struct Builder {
        MethodTable& table;
        template <class C, class M>
        void add(std::string name, M C::*method) {
            static_assert(std::is_base_of_v<C, Self>, "method of an unrelated class");
            table.addForClass<Self>(std::move(name), method);
        }
        void addThunk(std::string name, Thunk thunk) { table.addThunk(std::move(name), std::move(thunk)); }
    };

    template <class Self, class C, class M>
    void addForClass(std::string name, M C::*method);

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::string className_;
    std::unordered_map<std::string, Thunk, StringHash, std::equal_to<>> methods_;
};

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    static const MethodTable& classMethods();
    virtual const MethodTable& methodTable() const { return Object::classMethods(); }
    const std::string& className() const { return methodTable().className(); }

    bool hasMethod(std::string_view name) const { return methodTable().has(name); }
    // Calls the named method; throws MethodNotFound when the class has no such name.
    Value callMethod(std::string_view name, const Args& args = {});
    // Calls the named method when it exists; nothing otherwise.
    std::optional<Value> tryCallMethod(std::string_view name, const Args& args = {});

    // An owner of the object for the length of a call that may drop its other owners; null
    // while nothing owns it (under construction or destruction). weak_from_this().lock() with
    // half the count traffic: it copies no weak reference.
    std::shared_ptr<Object> keepAlive() noexcept {
        try {
            return shared_from_this();
        } catch (const std::bad_weak_ptr&) {
            return nullptr;
        }
    }

    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }
};

// dynamic_cast<T*> of an object, remembered per most-derived class: the place of a base inside
// an object depends only on the object's class, so after the first cast of a class (per thread)
// the answer is one table probe away. Calls by name cast on every call, and a cast across the
// virtual root walks the whole class tree each time. Sound while Object is the only virtual
// base (then the root's place in the object fixes every base's place); debug builds check.
template <class T>
T* objectCast(Object* object) {
    if (!object) return nullptr;
    struct Memo {
        const std::type_info* type = nullptr;
        std::ptrdiff_t fromTop = 0;  // where `object` sits in the whole object
        std::ptrdiff_t delta = 0;    // from `object` to the T in it
        bool found = false;
    };
    static constexpr std::size_t kMemos = 8;
    thread_local Memo memos[kMemos];
    const std::type_info* type = &typeid(*object);
    const auto* top = static_cast<const char*>(dynamic_cast<const void*>(object));
    const std::ptrdiff_t fromTop = reinterpret_cast<const char*>(object) - top;
    Memo& memo = memos[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kMemos];
    if (memo.type != type || memo.fromTop != fromTop) {
        T* cast = dynamic_cast<T*>(object);
        memo.type = type;
        memo.fromTop = fromTop;
        memo.found = cast != nullptr;
        memo.delta = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(object) : 0;
        return cast;
    }
    T* cast =
        memo.found ? reinterpret_cast<T*>(reinterpret_cast<char*>(object) + memo.delta) : nullptr;
    assert(cast == dynamic_cast<T*>(object));
    return cast;
}

template <class T>
std::shared_ptr<T> objectCast(const std::shared_ptr<Object>& object) {
    T* cast = objectCast<T>(object.get());
    return cast ? std::shared_ptr<T>(object, cast) : nullptr;
}

namespace detail {
template <class... Bases>
std::vector<const MethodTable*> baseTables() {
    return {&Bases::classMethods()...};
}
}  // namespace detail

template <class Self, class C, class M>
void MethodTable::addForClass(std::string name, M C::*method) {
    static_assert(std::is_member_function_pointer_v<M C::*>, "only member functions");
    addThunk(std::move(name), [method](Object& self, const Args& args) -> Value {
        Self* cast = objectCast<Self>(&self);
        if (!cast) throw std::bad_cast();
        Self& object = *cast;
        using Traits = M C::*;
        if constexpr (std::is_invocable_v<Traits, Self&, const Args&>) {
            using R = std::invoke_result_t<Traits, Self&, const Args&>;
            if constexpr (std::is_void_v<R>) {
                std::invoke(method, object, args);
                return Value();
            } else {
                return Value(std::invoke(method, object, args));
            }
        } else {
            static_assert(std::is_invocable_v<Traits, Self&>, "unsupported method shape");
            using R = std::invoke_result_t<Traits, Self&>;
            if constexpr (std::is_void_v<R>) {
                std::invoke(method, object);
                return Value();
            } else {
                return Value(std::invoke(method, object));
            }
        }
    });
}

template <class C, class M>
void MethodTable::add(std::string name, M C::*method) {
    addForClass<C>(std::move(name), method);
}

}  // namespace platform

// Declares the class's method table; put it first in the class body.
#define PLATFORM_METHODS(Class)                                                   \
public:                                                                           \
    static const ::platform::MethodTable& classMethods();                         \
    const ::platform::MethodTable& methodTable() const override {                 \
        return Class::classMethods();                                             \
    }                                                                             \
                                                                                  \
private:

#define PLATFORM_METHODS_UNPAREN(...) __VA_ARGS__
#define PLATFORM_METHODS_BASE_TABLE(Base) &Base::classMethods()

// Defines the class's method table next to the class. Bases in parentheses, in search order;
// the body fills `t` with t.add("name", &Class::member).
#define PLATFORM_DEFINE_METHODS(Class, Bases)                                            \
    static void platformRegisterMethods_##Class(::platform::MethodTable::Builder<Class>& t); \
    const ::platform::MethodTable& Class::classMethods() {                               \
        static const ::platform::MethodTable table = [] {                                \
            ::platform::MethodTable made(#Class, ::platform::detail::baseTables<         \
                                                     PLATFORM_METHODS_UNPAREN Bases>()); \
            ::platform::MethodTable::Builder<Class> builder{made};                       \
            platformRegisterMethods_##Class(builder);                                    \
            return made;                                                                 \
        }();                                                                             \
        return table;                                                                    \
    }                                                                                    \
    static void platformRegisterMethods_##Class([[maybe_unused]] ::platform::MethodTable::Builder<Class>& t)

